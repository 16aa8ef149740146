// Adders for solids. Every solid takes its colour value from w_SlCol.
#include "exchange/JwwBuildTol.h"
#include "exchange/JwwGaibu.h"

using jwwtol::SamePt;

// The coincidence test comes before AddEntity because that call already appends an entry and
// raises EntSld2N; a refused segment must leave the store untouched.
void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (SamePt(ax1, ay1, ax2, ay2)) return;
    TJwwEntSld2& e = AddEntity(kKindSolid2, EntSld2, EntSld2N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

// All three sides are tested, the closing one from corner 3 to corner 1 included, so one
// coinciding pair drops the whole triangle. A_Solid4 relies on this when it hands over what is
// left of a quad.
void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    if (SamePt(ax1, ay1, ax2, ay2) || SamePt(ax2, ay2, ax3, ay3) || SamePt(ax3, ay3, ax1, ay1))
        return;
    TJwwEntSld3& e = AddEntity(kKindSolid3, EntSld3, EntSld3N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    // One coinciding pair of neighbours leaves a triangle; coinciding
    // opposite corners leave nothing.
    if (SamePt(ax1, ay1, ax2, ay2)) return A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
    // Corners 1 and 3 are opposite, so the outline folds onto itself and no triangle can be taken
    // from it.
    if (SamePt(ax1, ay1, ax3, ay3)) return;
    // Corner 4 is the neighbour of corner 1 across the closing side. A second coincidence is
    // caught by A_Solid3's own tests: with corners (0,0) (1,0) (1,0) (0,0) this passes on (0,0)
    // (1,0) (1,0), which is dropped there.
    if (SamePt(ax1, ay1, ax4, ay4)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    if (SamePt(ax2, ay2, ax3, ay3)) return A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
    if (SamePt(ax2, ay2, ax4, ay4)) return;
    if (SamePt(ax3, ay3, ax4, ay4)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    TJwwEntSld4& e = AddEntity(kKindSolid4, EntSld4, EntSld4N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    e.x4 = ax4;
    e.y4 = ay4;
}

namespace {
// A template because it fills both TJwwEntSldC and TJwwEntSldD. It leaves out the last field, fl
// or ri, which the caller must set itself.
template <class T>
void FillCircular(T& e, int32_t color, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada) {
    e.Color = color;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
}
// A vanishing ah refuses the solid, whereas A_Arc replaces such a value by 1.
bool CircularRefused(double ar, double ah) {
    return jwwtol::RadiusVanishes(ar) || jwwtol::Vanishes(ah);
}
// The inner radius must neither vanish nor be too large for the outer one; a ring with ari 0 is
// refused, not stored as a full solid.
bool RingRefused(double ar, double ah, double ari) {
    return CircularRefused(ar, ah) || jwwtol::RadiusVanishes(ari) ||
           jwwtol::InnerTooLarge(ari, ar);
}
}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
    if (CircularRefused(ar, ah)) return;
    // An unlisted code drops the figure silently; no default is put in its place, as A_Mark does.
    if (acod != 100 && acod != 5 && acod != 0 && acod != -1) return;
    TJwwEntSldC& e = AddEntity(kKindSolidC, EntSldC, EntSldCN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
    if (CircularRefused(ar, ah)) return;
    if (acod != 100 && acod != 0) return;
    // Stored with the same entry type as A_SolidC, but under its own kind, array and count.
    TJwwEntSldC& e = AddEntity(kKindSolidE, EntSldE, EntSldEN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (RingRefused(ar, ah, ari)) return;
    TJwwEntSldD& e = AddEntity(kKindSolidO, EntSldO, EntSldON);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (RingRefused(ar, ah, ari)) return;
    TJwwEntSldD& e = AddEntity(kKindSolidG, EntSldG, EntSldGN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
}

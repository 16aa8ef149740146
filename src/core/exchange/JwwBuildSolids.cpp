// Adders for solids, each in both forms: with the pending attributes, and
// with attributes of its own. Every solid takes its colour value from
// w_SlCol.
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

// Returns without a trace when the two points coincide. Callers that need to know whether
// something was stored compare EntSld2N before and after, as the form with its own attributes
// does.
void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (PointsCoincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntSld2& e = AddEntity(kKindSolid2, EntSld2, EntSld2N);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

// Any coinciding pair among the three corners refuses the triangle. The test also covers triangles
// that A_Solid4 passes on, so a quad with two coinciding pairs may end up storing nothing.
void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    if (PointsCoincide(ax1, ay1, ax2, ay2) || PointsCoincide(ax2, ay2, ax3, ay3) || PointsCoincide(ax3, ay3, ax1, ay1))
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
    // Corners go into arrays so that the reduction can name them by index, 0 to 3 for corners 1 to
    // 4.
    const double x[4] = {ax1, ax2, ax3, ax4}, y[4] = {ay1, ay2, ay3, ay4};
    const QuadReduction r = ReduceQuad(x, y);
    if (r.corners == 0) return;
    // keep holds the indices of the three corners that remain, in the order they are passed on.
    // With keep 0, 2, 3 the triangle is made of corners 1, 3 and 4. It is stored as a three-point
    // solid, so EntSld3N grows and EntSld4N does not.
    if (r.corners == 3) {
        const int* k = r.keep;
        return A_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
    }
    // Reached when the reduction gives neither 0 nor 3 corners; the corners are then stored as
    // they were given, not as reduced.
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
// Shared by the four circular adders, whose entries are of two types with the same leading fields.
// The arguments follow the adders' order, with ah and aka ahead of the angles; all are doubles, so
// a swapped pair would compile unnoticed.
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
}  // namespace

// Both tests must pass before anything is appended: the shape must not vanish and acod must be
// 100, 5, 0 or -1. A code such as 1 stores nothing.
void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
    if (CircleVanishes(ar, ah)) return;
    if (acod != 100 && acod != 5 && acod != 0 && acod != -1) return;
    TJwwEntSldC& e = AddEntity(kKindSolidC, EntSldC, EntSldCN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
}

// Takes fewer codes than A_SolidC: 5 and -1 are refused here. The entry type is the same, but the
// figure goes to EntSldE.
void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
    if (CircleVanishes(ar, ah)) return;
    if (acod != 100 && acod != 0) return;
    TJwwEntSldC& e = AddEntity(kKindSolidE, EntSldE, EntSldEN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
}

// The inner radius ari is tested together with the outer one and the flatness, then kept in ri,
// the one field FillCircular does not set for this type.
void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (RingVanishes(ar, ah, ari)) return;
    TJwwEntSldD& e = AddEntity(kKindSolidO, EntSldO, EntSldON);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
}

// Same tests and entry type as A_SolidO; only the kind, array and count differ, and these tell the
// two apart later.
void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
    if (RingVanishes(ar, ah, ari)) return;
    TJwwEntSldD& e = AddEntity(kKindSolidG, EntSldG, EntSldGN);
    FillCircular(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    // The count has to be read before the add. If it is 4 before and 4 after, the figure was
    // refused and there is no new entry to take `at`.
    const int32_t n = EntSld2N;
    // Picks the overload without attributes, which also sets Color from w_SlCol; `at` plays no
    // part in that value.
    A_Solid2(ax1, ay1, ax2, ay2);
    StampAdded(EntSld2, n, EntSld2N, at);
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    const int32_t n = EntSld3N;
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    StampAdded(EntSld3, n, EntSld3N, at);
}

void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    // Only the four-point count is watched: a triangle left by coinciding
    // corners keeps the pending attributes.
    const int32_t n = EntSld4N;
    A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    StampAdded(EntSld4, n, EntSld4N, at);
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
    const int32_t n = EntSldCN;
    A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod);
    StampAdded(EntSldC, n, EntSldCN, at);
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
    // The count watched must be that of the array A_SolidD appends to, EntSldE, not the one its
    // entry type's name suggests.
    const int32_t n = EntSldEN;
    A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod);
    StampAdded(EntSldE, n, EntSldEN, at);
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
    const int32_t n = EntSldON;
    A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari);
    StampAdded(EntSldO, n, EntSldON, at);
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
    const int32_t n = EntSldGN;
    A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari);
    StampAdded(EntSldG, n, EntSldGN, at);
}

// The store itself: initial values, release, the order list and the lookups
// from dialog list positions and colour codes.
#include "exchange/JwwGaibu.h"

#include "helpers/MyFunc.h"

const std::u16string kDefaultFont = u"<ＭＳ ゴシック>";

TJGdata::TJGdata() { DataInit(); }

TJGdata::~TJGdata() { DataFree(); }

void TJGdata::DataInit() {
    // The pending attributes start as the writer's reset leaves them.
    S_Init();
    // SetEntAttr copies w_IPNo and w_Attr into new records, so zero here means no indicated point
    // and no attribute bits until something sets them.
    w_IPNo = 0;
    w_Attr = 0;
    w_CrvNo = 0;
    w_CrvFl = false;
    w_DimFl = false;

    MojiCode = false;
    Jikukaku = 0.0;
    ZumenFile.clear();
    LGrpScale.fill(1.0);
    ZumenXsize = 1189.0;
    ZumenYsize = 841.0;
    // Every entry becomes 3 by 3 with colour 2, which differs from the current text settings
    // below: 2 by 2 with colour 1.
    Mojisyu.fill(TJwwMojisyu{});
    // RGB is left as it is.
    Zusun = false;
    AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;
    CurLGrp = CurLay = 0;
    CurCol = 1;
    CurLtp = 1;
    CurWid = 0;
    CurMjs = 1;
    CurMjsW = 2.0;
    CurMjsH = 2.0;
    CurMjsD = 0.0;
    CurMjsC = 1;
    CurFont.clear();
    // All 100 slots exist from the start with flg false, while IPointN stays 0.
    IPoints.assign(100, TJwwIndPoint{});
    IPointN = 0;
    WidF = false;
    LGrpStat.assign(16, 0);
    LGrpName.assign(16, std::u16string());
    // 256 is 16 layer groups times 16 layers.
    LayStat.assign(256, 0);
    LayName.assign(256, std::u16string());

    // Each count is reset together with its array. The re-emission methods check an index against
    // the count and not the array size, so a stale count would let them read past the end.
    EntN = 0;
    EntNo = {};
    EntLineN = 0;
    EntLine = {};
    // The default becomes a unit segment from (0,0) to (1,0) in colour 1 and line type 1.
    EntSunLine = TJwwEntLine{};
    EntSunLine.att.Col = 1;
    EntSunLine.att.Ltp = 1;
    EntSunLine.x2 = 1.0;
    EntCircN = 0;
    EntCirc = {};
    EntArcN = 0;
    EntArc = {};
    EntTextN = 0;
    EntText = {};
    EntPntN = 0;
    EntPnt = {};
    EntMarkN = 0;
    EntMark = {};
    EntDimN = 0;
    EntDim = {};
    EntBlkN = 0;
    EntBlk = {};
    EntSld2N = 0;
    EntSld2 = {};
    EntSld3N = 0;
    EntSld3 = {};
    EntSld4N = 0;
    EntSld4 = {};
    EntSldCN = 0;
    EntSldC = {};
    EntSldEN = 0;
    EntSldE = {};
    EntSldON = 0;
    EntSldO = {};
    EntSldGN = 0;
    EntSldG = {};

    t_MemN = 0;
    t_Mem = {};
    t_PLineN = 0;
    t_PLine = {};
    aCol = 0;
    aSCol = 0;
}

// Afterwards a nonzero count can stand beside an empty array, so nothing that bounds an index by a
// count may run until DataInit has reset both.
void TJGdata::DataFree() {
    // Counts are left as they are: this is the destructor's half.
    LGrpStat = {};
    LGrpName = {};
    LayStat = {};
    LayName = {};
    IPoints = {};
    EntNo = {};
    EntLine = {};
    EntCirc = {};
    EntArc = {};
    EntText = {};
    EntPnt = {};
    EntMark = {};
    EntDim = {};
    EntBlk = {};
    EntSld2 = {};
    EntSld3 = {};
    EntSld4 = {};
    EntSldC = {};
    EntSldE = {};
    EntSldO = {};
    EntSldG = {};
    t_Mem = {};
    t_PLine = {};
}

// Drops the figures and the order list together, since order entries index into the figure arrays.
// Settings, layer tables and commands already in t_Mem stay.
void TJGdata::ClearFigures() {
    auto clear = [](int32_t& count, auto& arr) {
        count = 0;
        arr.clear();  // the growth rule zero-fills the next entries again
    };
    clear(EntN, EntNo);
    clear(EntLineN, EntLine);
    clear(EntCircN, EntCirc);
    clear(EntArcN, EntArc);
    clear(EntTextN, EntText);
    clear(EntPntN, EntPnt);
    clear(EntMarkN, EntMark);
    clear(EntDimN, EntDim);
    clear(EntBlkN, EntBlk);
    clear(EntSld2N, EntSld2);
    clear(EntSld3N, EntSld3);
    clear(EntSld4N, EntSld4);
    clear(EntSldCN, EntSldC);
    clear(EntSldEN, EntSldE);
    clear(EntSldON, EntSldO);
    clear(EntSldGN, EntSldG);
}

// Discards the commands gathered so far but keeps the figures. The walkers call it before their
// closing S_LGrp and S_Lay, so what those write lands in the emptied buffer.
void TJGdata::StopJwwGaibu() {
    t_MemN = 0;
    t_Mem = {};
}

// The order of these calls becomes the order in which S_EntAll emits figures. a_no must be the
// figure's index within the array of kind a_yn.
void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
    TJwwEntNo& e = AppendGrown(EntNo, EntN);
    e.yn = a_yn;
    e.no = a_no;
}

// Takes a snapshot of the pending attributes, so later changes to them do not touch records
// already filled.
void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
    at.IPNo = w_IPNo;
    at.LGrp = w_LGrp;
    at.Lay = w_Lay;
    at.Col = w_Col;
    at.Ltp = w_Ltp;
    at.Wid = w_Wid;
    at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const { a1 = a2; }

int32_t TJGdata::GetColorItems(int32_t col) const {
    if (col <= 0) return CurCol;  // the list's first item is the host's current colour
    if (col <= 9) return col;
    // Position 10 gives 101 and position 25 gives 116, the last code that kDispColours lists.
    return col + 91;  // positions 10..265 are SXF colours 101..356
}

// Code 10 is skipped: position 9 gives 9, 10 gives 11, 18 gives 19, and 19 jumps to 31.
int32_t TJGdata::GetLtypeItems(int32_t ltp) const {
    if (ltp <= 0) return CurLtp;
    if (ltp <= 9) return ltp;
    if (ltp <= 18) return ltp + 1;  // random and double-length types 11..19
    return ltp + 12;                // SXF types 31..
}

namespace {
struct DispColour {
    int32_t code, r, g, b;
};
// Looked up by code and not by index, because the codes jump from 9 to 101.
constexpr DispColour kDispColours[] = {
    {1, 0, 192, 192},     {2, 0, 0, 0},         {3, 0, 192, 0},       {4, 192, 192, 0},
    {5, 192, 0, 192},     {6, 0, 0, 255},       {7, 0, 128, 128},     {8, 255, 0, 128},
    {9, 255, 128, 255},   {101, 0, 0, 0},       {102, 255, 0, 0},     {103, 0, 255, 0},
    {104, 0, 0, 255},     {105, 255, 255, 0},   {106, 255, 0, 255},   {107, 0, 255, 255},
    {108, 0, 0, 0},       {109, 192, 0, 128},   {110, 192, 128, 64},  {111, 255, 128, 0},
    {112, 128, 192, 128}, {113, 0, 128, 255},   {114, 128, 64, 255},  {115, 192, 192, 192},
    {116, 128, 128, 128},
};
}  // namespace

int32_t TJGdata::GetColorDisp(int32_t col) const {
    for (const DispColour& c : kDispColours)
        if (c.code == col) return MakeRGB(c.r, c.g, c.b);
    // A code without an entry gives 0; list position 26, for example, becomes code 117 and ends
    // here.
    return 0;
}

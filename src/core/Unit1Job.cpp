// The rectangle job: a rectangle at every distinct crossing of the stored
// segments, written back into the exchange file.
#include "CrossingSearch.h"
#include "LargeBlock.h"
#include "RepaintThrottle.h"
#include "Unit1.h"

void TForm1::RunGaibuProc() {
    // Width and height into the unit of the coordinates. Copies: the settings
    // keep the sizes as the user typed them, in the units the user chose.
    const int32_t g = JG->CurLGrp;
    const double s = (g >= 0 && g < static_cast<int32_t>(JG->LGrpScale.size())) ? JG->LGrpScale[g] : 1.0;
    jobW_ = sx;
    jobH_ = sy;
    if (JG->Zusun) {
        JG->SendMem(u"bz");
        if (un1 == 1) jobW_ = jobW_ / s;
        if (un2 == 1) jobH_ = jobH_ / s;
    } else {
        if (un1 == 0) jobW_ = jobW_ * s;
        if (un2 == 0) jobH_ = jobH_ * s;
    }

    // The new lines go to the host's writing layer.
    JG->S_LGrp(JG->CurLGrp);
    JG->S_Lay(JG->CurLay);
    JG->S_Col(col, 1);
    JG->S_Ltp(ltp, 1);
    JG->S_Wid(wid);

    pnt.clear();
    pnn = 0;
    pntIndex_.Clear();
    SetStatus(u"線分データ参照中です");

    // One text per segment, but no more repaints than the screen shows; the
    // last one always.
    const int32_t n = JG->EntLineN;
    const std::u16string total = IToStr(n);
    TRepaintThrottle throttle;
    SearchCrossings(
        JG->EntLine.data(), n,
        [&](int32_t i) {
            if (i + 2 == n || throttle.Due())
                SetStatus(u"線分データ交点計算中(" + IToStr(i + 1) + u"／" + total + u")");
        },
        [&](double px, double py) { PutRect(px, py); });

    pnt.clear();
    pnn = 0;
    pntIndex_.Clear();
    SetStatus(u"ファイル生成中です");
    JG->SaveTempFile(ExeFolder + u"JWC_TEMP.TXT");
}

void TForm1::PutRect(double x, double y) {
    if (pntIndex_.Contains(pnt, x, y)) return;
    ++pnn;
    if (pnn % 100 == 1) ResizeAdvised(pnt, static_cast<size_t>(pnn) + 99);
    pnt[pnn - 1] = T1pField{x, y, 0};
    pntIndex_.Add(pnt, pnn - 1);

    double x0, y0, x2, y2, x8, y8, x6, y6;
    RefCorner(kt, 0, x, y, jobW_, jobH_, an, x0, y0);
    RefCorner(kt, 2, x, y, jobW_, jobH_, an, x2, y2);
    RefCorner(kt, 8, x, y, jobW_, jobH_, an, x8, y8);
    RefCorner(kt, 6, x, y, jobW_, jobH_, an, x6, y6);
    JG->S_Line(x0, y0, x2, y2);
    JG->S_Line(x2, y2, x8, y8);
    JG->S_Line(x8, y8, x6, y6);
    JG->S_Line(x6, y6, x0, y0);
}

// The form's side of the rectangle job: the confirmed entries in, the
// exchange file out.
#include "tool/RectangleJob.h"
#include "tool/Unit1.h"

void TForm1::RunGaibuProc() {
    // Copies: the settings keep the sizes as the user typed them, in the
    // units the user chose.
    const TRectangleJob job{col, ltp, wid, sx, sy, un1, un2, an, kt, Launch.points, Launch.mark, Launch.curves};
    JobCounts = BufferRectangles(*JG, job, pnt, pnn, [this](const std::u16string& text) { SetStatus(text); });
    SetStatus(u"ファイル生成中です");
    TempFileError.clear();
    if (!JG->SaveTempFile(ExeFolder + u"JWC_TEMP.TXT", &TempFileError) && !TempFileError)
        TempFileError = std::make_error_code(std::errc::io_error);
}

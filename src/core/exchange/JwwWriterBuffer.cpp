// The output buffer, the reset of the change tracking and the two header
// commands.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

// The growth rule of the figure arrays, on the line buffer.
void TJGdata::SendMem(std::u16string_view s) {
    ++t_MemN;
    if (t_MemN % 1000 == 1) t_Mem.Resize(static_cast<size_t>(t_MemN) + 999);
    t_Mem.Set(static_cast<size_t>(t_MemN) - 1, s);
}

void TJGdata::S_Init() {
    // w_IPNo, w_Attr, the curve and dimension state and both buffers belong
    // to the reader and the callers; they are left alone.
    w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
    w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
    w_LGrp = 0;
    w_Lay = 0;
    w_Col = 1;
    w_Ltp = 1;
    w_Wid = 0;
    w_Mjs = 1;
    w_MjsW = 2.0;
    w_MjsH = 2.0;
    w_MjsD = 0.0;
    w_MjsC = 1;
    w_Mbs = 0;
    w_Font = kDefaultFont;
    w_PtCol = 1;
    w_SlCol = 0;
}

void TJGdata::S_Comment(const std::u16string& s) { SendMem(u"h#" + CommandText(s)); }

void TJGdata::S_Area() {
    std::u16string line = u"hn";
    AppendReal(line, AreaX1);
    AppendReal(line, AreaY1);
    AppendReal(line, AreaX2);
    AppendReal(line, AreaY2);
    SendMem(std::move(line));
}

// TJGdata: the exchange-data store, its reader, its command writer, the
// re-emission of stored figures and the building of figures in memory.
//
// Everything is public: the pending attributes (w_*) are shared by the
// reader, the writer and the A_ methods, and callers inspect them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "exchange/FigureSink.h"
#include "exchange/JwwRecords.h"
#include "exchange/LineBuffer.h"
#include "helpers/LargeBlock.h"

// Appends by the growth rule: the count is raised first and, when the new
// count leaves remainder 1 on division by 1000, the length becomes
// count + 999 (new entries zero-filled). Returns the new entry.
template <class T>
T& AppendGrown(std::vector<T>& arr, int32_t& count) {
    ++count;
    if (count % 1000 == 1) ResizeAdvised(arr, static_cast<size_t>(count) + 999);
    return arr[static_cast<size_t>(count) - 1];
}

// The reset font "<ＭＳ ゴシック>" (U+0020 inside).
extern const std::u16string kDefaultFont;

class TJGdata {
public:
    // ---- pending attributes and flags ------------------------------------------
    bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true,
         w_FlgWid = true, w_FlgMjs = true, w_FlgMbs = true, w_FlgFont = true,
         w_FlgPCol = true, w_FlgSCol = true;
    int32_t w_IPNo = 0;
    int32_t w_LGrp = 0;
    int32_t w_Lay = 0;
    int32_t w_Col = 1;
    int32_t w_Ltp = 1;
    int32_t w_Wid = 0;
    int32_t w_Mjs = 1;
    double w_MjsW = 2.0, w_MjsH = 2.0, w_MjsD = 0.0;
    int32_t w_MjsC = 1;
    int32_t w_Mbs = 0;
    std::u16string w_Font;
    int32_t w_Attr = 0;
    int32_t w_CrvNo = 0;
    bool w_CrvFl = false;
    bool w_DimFl = false;
    int32_t w_PtCol = 1;
    int32_t w_SlCol = 0;

    // ---- drawing state from the exchange file ------------------------------------
    bool MojiCode = false;
    double Jikukaku = 0.0;
    std::u16string ZumenFile;
    std::array<double, 16> LGrpScale{};
    double ZumenXsize = 1189.0, ZumenYsize = 841.0;
    std::array<TJwwMojisyu, 11> Mojisyu{};  // entries 1..10; entry 0 unused
    std::array<int32_t, 356> RGB{};         // k-th "hrgb" value in RGB[k - 1]
    bool Zusun = false;
    double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0;
    int32_t CurLGrp = 0, CurLay = 0;
    int32_t CurCol = 1, CurLtp = 1, CurWid = 0;
    int32_t CurMjs = 1;
    double CurMjsW = 2.0, CurMjsH = 2.0, CurMjsD = 0.0;
    int32_t CurMjsC = 1;
    std::u16string CurFont;
    std::vector<TJwwIndPoint> IPoints;  // 100 entries; entry n = point n (1..99)
    int32_t IPointN = 0;
    bool WidF = false;
    std::vector<int32_t> LGrpStat;         // 16
    std::vector<std::u16string> LGrpName;  // 16
    std::vector<int32_t> LayStat;          // 256, group * 16 + layer
    std::vector<std::u16string> LayName;   // 256

    // ---- figures -------------------------------------------------------------------
    int32_t EntN = 0;
    std::vector<TJwwEntNo> EntNo;
    int32_t EntLineN = 0;
    std::vector<TJwwEntLine> EntLine;
    TJwwEntLine EntSunLine;  // pending dimension line
    int32_t EntCircN = 0;
    std::vector<TJwwEntCircle> EntCirc;
    int32_t EntArcN = 0;
    std::vector<TJwwEntArc> EntArc;
    int32_t EntTextN = 0;
    std::vector<TJwwEntText> EntText;
    int32_t EntPntN = 0;
    std::vector<TJwwEntPnt> EntPnt;
    int32_t EntMarkN = 0;
    std::vector<TJwwEntMark> EntMark;
    int32_t EntDimN = 0;
    std::vector<TJwwEntDim> EntDim;
    int32_t EntBlkN = 0;
    std::vector<TJwwEntBlk> EntBlk;
    int32_t EntSld2N = 0;
    std::vector<TJwwEntSld2> EntSld2;
    int32_t EntSld3N = 0;
    std::vector<TJwwEntSld3> EntSld3;
    int32_t EntSld4N = 0;
    std::vector<TJwwEntSld4> EntSld4;
    int32_t EntSldCN = 0;
    std::vector<TJwwEntSldC> EntSldC;
    int32_t EntSldEN = 0;
    std::vector<TJwwEntSldC> EntSldE;
    int32_t EntSldON = 0;
    std::vector<TJwwEntSldD> EntSldO;
    int32_t EntSldGN = 0;
    std::vector<TJwwEntSldD> EntSldG;

    // ---- output ----------------------------------------------------------------------
    int32_t t_MemN = 0;
    TLineBuffer t_Mem;
    int32_t t_PLineN = 0;
    std::vector<TJwwPLine> t_PLine;
    int32_t aCol = 0;
    int32_t aSCol = 0;
    // When set, the figure commands hand their geometry here instead of
    // buffering lines (FigureSink.h); not owned.
    TFigureSink* t_Sink = nullptr;

    // ---- store (JwwStore.cpp) ------------------------------------------------------------
    TJGdata();   // Create: zero-filled, then DataInit
    ~TJGdata();  // Destroy: DataFree
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    void DataInit();
    void DataFree();
    // Empties the order list and the figure arrays but keeps their memory
    // and all drawing state: the next piece of a file read in pieces.
    void ClearFigures();
    void StopJwwGaibu();
    void SetEntNo(int32_t a_yn, int32_t a_no);
    void SetEntAttr(TJwwEntAttr& at) const;
    void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const;
    int32_t GetColorItems(int32_t col) const;
    int32_t GetLtypeItems(int32_t ltp) const;
    int32_t GetColorDisp(int32_t col) const;
    // Adds one figure the way every figure enters the store: order-list
    // entry, array growth, pending attributes. The caller fills the rest.
    template <class T>
    T& AddEntity(int32_t kind, std::vector<T>& arr, int32_t& count) {
        SetEntNo(kind, count);
        T& e = AppendGrown(arr, count);
        SetEntAttr(e.att);
        return e;
    }

    // The adders' explicit-attribute forms: `at` replaces the attributes of
    // the figure just added, whatever the kind's own colour rule gave, when
    // the count grew past `before`.
    template <class T>
    static void StampAdded(std::vector<T>& arr, int32_t before, int32_t count, const TJwwEntAttr& at) {
        if (count > before) arr[static_cast<size_t>(count) - 1].att = at;
    }

    // ---- reader (JwwReader*.cpp) ----------------------------------------------------------
    // True when the file was read; otherwise the system's reason goes to
    // `why` when given.
    bool OpenTempFile(const std::u16string& fn, std::error_code* why = nullptr);
    void ReadTempLine(const std::u16string& line);

    // ---- command buffer and writer (JwwWriter*.cpp) ------------------------------------------
    void S_Init();
    void SendMem(std::u16string_view s);
    void S_Comment(const std::u16string& s);
    void S_Area();
    void S_LGrp(int32_t lgrp);
    void S_Lay(int32_t lay);
    void S_Col(int32_t col, int32_t mode);
    void S_Ltp(int32_t ltp, int32_t mode);
    void S_Wid(int32_t wid);
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void S_Mbs(int32_t mbs);
    void S_Font(const std::u16string& fnt);
    void S_PCol(int32_t col, int32_t mode);
    void S_SCol(int32_t col);
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    void S_Attr(int32_t att);
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);
    // True when the file was written; otherwise the system's reason goes to
    // `why` when given.
    bool SaveTempFile(const std::u16string& fn, std::error_code* why = nullptr);

    // ---- figure commands (JwwFigure*.cpp) -------------------------------------------------------
    void S_Line(double x1, double y1, double x2, double y2);
    void S_PLineStart();
    void S_PLineEnd();
    void S_PLine();
    void S_PLineReset();
    void S_PLineSet(double px1, double py1, double px2, double py2);
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Dim(double lx1, double ly1, double lx2, double ly2,
               double tx1, double ty1, double tx2, double ty2, const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int32_t cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

    // ---- re-emission of stored figures (JwwReemit*.cpp) ---------------------------------------
    void S_EntLine(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntLine(int32_t i, int32_t j, int32_t& cn,
                   int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntTen(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntMark(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5);
    void S_EntText(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntDim(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                  int32_t a6, int32_t a7);
    void S_EntSolid2(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntSolid3(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolid4(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidC(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidD(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5);
    void S_EntSolidO(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntSolidG(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4);
    void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8);
    void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8);

    // ---- building figures in memory (JwwBuild*.cpp) -------------------------------------------
    void A_LGrp(int32_t lgrp);
    void A_Lay(int32_t lay);
    void A_Col(int32_t col, int32_t mode);
    void A_Ltp(int32_t ltp, int32_t mode);
    void A_PCol(int32_t col, int32_t mode);
    void A_Wid(int32_t wid);
    void A_Mbs(int32_t mbs);
    void A_Attr(int32_t att);
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void A_Font(const std::u16string& fnt);
    void A_SCol(int32_t col);
    void A_SColRGB(int32_t r, int32_t g, int32_t b);

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Ten(double ax, double ay);
    void A_Ten(TJwwEntAttr at, double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
    void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int32_t acod);
    void A_Circle(double ax, double ay, double ar);
    void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea,
               double ah, double aka);
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Dim(double lx1, double ly1, double lx2, double ly2,
               double tx1, double ty1, double tx2, double ty2, const std::u16string& m);
    void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
               double tx1, double ty1, double tx2, double ty2, const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                  double ax3, double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2,
                  double ax3, double ay3, double ax4, double ay4);
    void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                  double ax3, double ay3, double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                  double ada, int32_t acod);
    void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                  double ada, int32_t acod);
    void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                  double ada, double ari);
    void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                  double ada, double ari);
    void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
};

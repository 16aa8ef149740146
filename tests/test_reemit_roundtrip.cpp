// Round trip: a store read from a file, re-emitted and read again holds the
// same figures. Random stores are built with the adders, written once to get
// a store "as read from a file" (A), re-emitted and read again (B).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace fs = std::filesystem;

namespace {

// Random source for the stores. Ranges are made with a plain modulo, so the numbers drawn follow
// from the seed, which the failure messages print.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_(seed) {}
    // Both ends are included, and lo must not exceed hi. Int(-2, 40) takes the remainder by 43, 0
    // to 42, and adds it to -2.
    int32_t Int(int32_t lo, int32_t hi) {
        return lo + static_cast<int32_t>(m_() % static_cast<uint32_t>(hi - lo + 1));
    }
    // True for pct of the hundred values 0 to 99: Chance(30) holds for 0 to 29.
    bool Chance(int pct) { return Int(0, 99) < pct; }
    // Grid values, decimals, large values and values at the 1e-10 tolerance.
    double Coord() {
        switch (Int(0, 5)) {
            case 0: return 0.0;
            case 1: return Int(-1000, 1000);
            // Multiples of 1/64 are exact in binary and need at most six decimals, whereas the
            // thousandths of case 4 mostly have no exact binary form.
            case 2: return Int(-64000, 64000) / 64.0;
            case 3: {
                // Values just inside, on and just outside the tolerance, in both signs for the
                // limit itself.
                static const double kTiny[] = {5e-11, 1e-10, -1e-10, 2e-10, 1.5e-10};
                return kTiny[Int(0, 4)];
            }
            case 4: return Int(-999999, 999999) / 1000.0;
            default: return Int(-99999, 99999) * 1e6;
        }
    }
    std::u16string Text() {
        // Includes characters that mean something in the file: the quote that introduces a text
        // and the "#" that closes a curve block. Blanks, a full-width space and half-width kana
        // test whether the text is kept as it is.
        static const std::u16string kPieces[] = {u"a", u"Z", u" ", u"\"", u"=", u"12.5", u"寸法",
                                                 u"\u3000", u"ｶﾅ", u"#", u"x y"};
        std::u16string s;
        // At least one piece, so the result is not empty; AddFigure passes an empty dimension text
        // on purpose instead.
        for (int n = Int(1, 5); n > 0; --n) s += kPieces[Int(0, 10)];
        return s;
    }

private:
    std::mt19937 m_;
};

// Pending attributes, sometimes out of the host's ranges. Fonts are never
// empty: an empty font is re-emitted as the host's current font.
void ChangeAttributes(TJGdata& g, Rng& r) {
    // One time in ten the number is drawn from -2 to 40, which reaches beyond the sixteen layers 0
    // to 15 on both sides.
    if (r.Chance(30)) g.A_LGrp(r.Chance(90) ? r.Int(0, 15) : r.Int(-2, 40));
    if (r.Chance(30)) g.A_Lay(r.Chance(90) ? r.Int(0, 15) : r.Int(-2, 40));
    if (r.Chance(30)) g.A_Col(r.Int(-3, 270), r.Int(0, 1));
    if (r.Chance(30)) g.A_Ltp(r.Int(-3, 60), r.Int(0, 1));
    if (r.Chance(30)) g.A_Wid(r.Int(-2, 30002));
    if (r.Chance(30)) g.A_PCol(r.Int(-3, 270), r.Int(0, 1));
    // The upper end is 2^24, one more than three colour bytes can hold; the components on the next
    // line likewise reach 256.
    if (r.Chance(20)) g.A_SCol(r.Int(-5, 16777216));
    if (r.Chance(20)) g.A_SColRGB(r.Int(-1, 256), r.Int(0, 255), r.Int(0, 256));
    if (r.Chance(30)) g.A_Attr(r.Int(-1, 40));
    if (r.Chance(30))
        g.A_Mjs(r.Int(-1, 11), r.Int(1, 80) / 8.0, r.Int(1, 80) / 8.0, r.Int(0, 8) / 4.0,
                r.Int(-1, 120), r.Int(0, 1));
    if (r.Chance(20)) g.A_Mbs(r.Int(-1, 9));
    if (r.Chance(10)) {
        // The third name contains quotes itself, although a quote also separates the "cn" command
        // from the font name.
        static const std::u16string kFonts[] = {u"Arial", u"<ＭＳ 明朝>", u"a \"b\" c"};
        g.A_Font(kFonts[r.Int(0, 2)]);
    }
}

// Adds one figure of a random kind, half of them with explicit attributes.
void AddFigure(TJGdata& g, Rng& r) {
    const bool expl = r.Chance(50);
    // Explicit attributes, with group, colour, line type and width reaching outside the usual
    // ranges too. When expl is false the figure takes the pending attributes that ChangeAttributes
    // left.
    const TJwwEntAttr at{0, r.Int(-1, 16), r.Int(0, 15), r.Int(-2, 120), r.Int(-1, 40),
                         r.Int(-1, 30001), r.Int(0, 31)};
    // A fresh value for each argument. Nothing keeps radii positive or end points apart, so an
    // adder may refuse the figure, and the store then holds fewer figures than were tried.
    auto c = [&r] { return r.Coord(); };
    switch (r.Int(0, 13)) {
        case 0: expl ? g.A_Line(at, c(), c(), c(), c()) : g.A_Line(c(), c(), c(), c()); break;
        case 1: expl ? g.A_Circle(at, c(), c(), c()) : g.A_Circle(c(), c(), c()); break;
        case 2:
            expl ? g.A_Arc(at, c(), c(), c(), c(), c(), c(), c())
                 : g.A_Arc(c(), c(), c(), c(), c(), c(), c());
            break;
        case 3: {
            const int32_t no = r.Int(-1, 10);
            expl ? g.A_Text(at, no, c(), c(), c(), c(), r.Text())
                 : g.A_Text(no, c(), c(), c(), c(), r.Text());
            break;
        }
        case 4: expl ? g.A_Ten(at, c(), c()) : g.A_Ten(c(), c()); break;
        case 5: {
            const int32_t cod = r.Int(-9, 13);
            expl ? g.A_Mark(at, c(), c(), c(), c(), cod) : g.A_Mark(c(), c(), c(), c(), cod);
            break;
        }
        case 6: {
            // Half of the dimensions get an empty text, which the writer replaces by the measured
            // length.
            const std::u16string m = r.Chance(50) ? std::u16string() : r.Text();
            expl ? g.A_Dim(at, c(), c(), c(), c(), c(), c(), c(), c(), m)
                 : g.A_Dim(c(), c(), c(), c(), c(), c(), c(), c(), m);
            break;
        }
        case 7: expl ? g.A_Solid2(at, c(), c(), c(), c()) : g.A_Solid2(c(), c(), c(), c()); break;
        case 8:
            expl ? g.A_Solid3(at, c(), c(), c(), c(), c(), c())
                 : g.A_Solid3(c(), c(), c(), c(), c(), c());
            break;
        case 9:
            expl ? g.A_Solid4(at, c(), c(), c(), c(), c(), c(), c(), c())
                 : g.A_Solid4(c(), c(), c(), c(), c(), c(), c(), c());
            break;
        case 10: {
            static const int32_t kCodes[] = {-1, 0, 5, 100, 3};
            const int32_t cod = kCodes[r.Int(0, 4)];
            expl ? g.A_SolidC(at, c(), c(), c(), c(), c(), c(), c(), cod)
                 : g.A_SolidC(c(), c(), c(), c(), c(), c(), c(), cod);
            break;
        }
        case 11: {
            // Four times in five one of the codes 0 and 100, in equal shares; otherwise 5.
            const int32_t cod = r.Chance(80) ? (r.Chance(50) ? 0 : 100) : 5;
            expl ? g.A_SolidD(at, c(), c(), c(), c(), c(), c(), c(), cod)
                 : g.A_SolidD(c(), c(), c(), c(), c(), c(), c(), cod);
            break;
        }
        case 12:
            expl ? g.A_SolidO(at, c(), c(), c(), c(), c(), c(), c(), c())
                 : g.A_SolidO(c(), c(), c(), c(), c(), c(), c(), c());
            break;
        default:
            expl ? g.A_SolidG(at, c(), c(), c(), c(), c(), c(), c(), c())
                 : g.A_SolidG(c(), c(), c(), c(), c(), c(), c(), c());
            break;
    }
}

// What a figure keeps through the exchange file: its kind, geometry and the
// attributes that its kind's commands carry.
struct Carried {
    // The three lists are filled in a fixed order for each kind, so two figures of one kind
    // compare position by position.
    int32_t kind = 0;
    std::vector<int32_t> ints;
    std::vector<double> reals;
    std::vector<std::u16string> texts;
    // Compares the reals exactly, without a tolerance. That is possible because both stores
    // compared were read from files, so the rounding of the first write is already behind them.
    bool operator==(const Carried&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a figure when ASSERT_EQ
// fails, so it has to stay in the namespace of Carried.
void PrintTo(const Carried& c, std::ostream* os) {
    *os << "kind " << c.kind << " ints";
    for (int32_t v : c.ints) *os << ' ' << v;
    *os << " reals";
    for (double v : c.reals) *os << ' ' << ToUtf8(FToStr(v));
    for (const auto& t : c.texts) *os << " \"" << ToUtf8(t) << '"';
}

// Appends to what is there, so callers must assign their own ints and reals first. Layer and bits
// are left to the caller, because a dimension takes its layer from itself and not from its text.
void AddText(Carried& c, const TJwwEntText& t) {
    c.ints.insert(c.ints.end(), {t.att.Col, t.no, t.cc, t.cn});
    c.reals.insert(c.reals.end(), {t.mw, t.mh, t.md, t.x1, t.y1, t.x2, t.y2});
    c.texts.insert(c.texts.end(), {t.fo, t.st});
}

// Solid colour value only where colour 10 selects it; width only where written.
template <class S>
void AddSolid(Carried& c, const S& s, bool width, bool widF) {
    // What the file does not carry is set to 0 on both sides. A solid of colour 4 with a leftover
    // colour value of 7 thus equals one whose value is 0.
    c.ints.insert(c.ints.end(), {s.att.LGrp, s.att.Lay, s.att.Col, s.att.Attr,
                                 s.att.Col == 10 ? s.Color : 0, width && widF ? s.att.Wid : 0});
}

std::vector<Carried> Figures(const TJGdata& g) {
    std::vector<Carried> out;
    const bool w = g.WidF;
    // Layer, pen and bits of a figure drawn with a line pen. The width counts as 0 when WidF is
    // off, since no "lw" is written then.
    auto pen = [w](Carried& c, const TJwwEntAttr& a) {
        c.ints.insert(c.ints.end(), {a.LGrp, a.Lay, a.Col, a.Ltp, w ? a.Wid : 0, a.Attr});
    };
    // Goes by the order list, so the result holds the figures of all kinds in their common order,
    // and a change of order shows as a difference.
    for (int32_t p = 0; p < g.EntN; ++p) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(p)];
        const auto i = static_cast<size_t>(e.no);
        Carried c;
        c.kind = e.yn;
        switch (e.yn) {
            case kKindLine: {
                const auto& f = g.EntLine[i];
                pen(c, f.att);
                // The curve number is compared too, so a line that left its curve or joined
                // another is found.
                c.ints.push_back(f.CrvNo);
                c.reals = {f.x1, f.y1, f.x2, f.y2};
                break;
            }
            case kKindCircle: {
                const auto& f = g.EntCirc[i];
                pen(c, f.att);
                c.reals = {f.cx, f.cy, f.cr};
                break;
            }
            case kKindArc: {
                const auto& f = g.EntArc[i];
                pen(c, f.att);
                c.reals = {f.cx, f.cy, f.cr, f.sa, f.ea, f.he, f.ka};
                break;
            }
            case kKindText: {
                const auto& f = g.EntText[i];
                c.ints = {f.att.LGrp, f.att.Lay, f.att.Attr};
                AddText(c, f);
                break;
            }
            case kKindPoint: {
                const auto& f = g.EntPnt[i];
                // No line type here or for marks: their commands are "pn" and "lw", so the stored
                // type does not reach the file.
                c.ints = {f.att.LGrp, f.att.Lay, f.att.Col, w ? f.att.Wid : 0, f.att.Attr};
                c.reals = {f.px, f.py};
                break;
            }
            case kKindMark: {
                const auto& f = g.EntMark[i];
                c.ints = {f.att.LGrp, f.att.Lay, f.att.Col, w ? f.att.Wid : 0, f.att.Attr, f.cod};
                c.reals = {f.px, f.py, f.bai, f.ang};
                break;
            }
            case kKindDim: {
                // The dimension's attribute bits are written before "msg", so
                // the reader gives them to the dimension line, not to the
                // dimension: bits are left out here.
                const auto& f = g.EntDim[i];
                // Works on a copy of the line's attributes, so clearing the bits leaves the store
                // alone.
                TJwwEntAttr lin = f.lin.att;
                lin.Attr = 0;
                c.ints = {f.att.LGrp, f.att.Lay};
                pen(c, lin);
                c.reals = {f.lin.x1, f.lin.y1, f.lin.x2, f.lin.y2};
                AddText(c, f.txt);
                break;
            }
            case kKindSolid2: {
                const auto& f = g.EntSld2[i];
                AddSolid(c, f, true, w);
                c.reals = {f.x1, f.y1, f.x2, f.y2};
                break;
            }
            case kKindSolid3: {
                const auto& f = g.EntSld3[i];
                AddSolid(c, f, false, w);
                c.reals = {f.x1, f.y1, f.x2, f.y2, f.x3, f.y3};
                break;
            }
            case kKindSolid4: {
                const auto& f = g.EntSld4[i];
                AddSolid(c, f, false, w);
                c.reals = {f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4, f.y4};
                break;
            }
            case kKindSolidC:
            case kKindSolidE: {
                // Both kinds have the same fields and differ here in the width, which goes out for
                // kKindSolidE and not for kKindSolidC.
                const auto& f = e.yn == kKindSolidC ? g.EntSldC[i] : g.EntSldE[i];
                AddSolid(c, f, e.yn == kKindSolidE, w);
                c.ints.push_back(f.fl);
                c.reals = {f.cx, f.cy, f.cr, f.he, f.ka, f.sa, f.da};
                break;
            }
            case kKindSolidO:
            case kKindSolidG: {
                const auto& f = e.yn == kKindSolidO ? g.EntSldO[i] : g.EntSldG[i];
                AddSolid(c, f, false, w);
                c.reals = {f.cx, f.cy, f.cr, f.he, f.ka, f.sa, f.da, f.ri};
                break;
            }
            // Other kinds still give an entry with their kind number, so the list keeps one entry
            // per position.
            default: break;
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Holds the scratch folder and the step both tests repeat: write one store, read it into another.
// A test calls Pass twice, from the built store to A and from A to B.
class ReemitRoundTrip : public ::testing::Test {
protected:
    // Re-emits `from` (after S_Init) into a file and reads it into `to`.
    void Pass(TJGdata& from, TJGdata& to, bool polyline) {
        // Both passes use the same file name. The second may overwrite the file because A was read
        // into memory before.
        const std::u16string fn = FromUtf8(scratch_.Path("JWC_TEMP.TXT").string());
        from.S_Init();
        if (polyline)
            from.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        else
            from.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(from.SaveTempFile(fn));
        ASSERT_TRUE(to.OpenTempFile(fn));
    }
    ScratchFolder scratch_;
};

void ExpectSameFigures(const TJGdata& a, const TJGdata& b, uint32_t seed) {
    const auto fa = Figures(a);
    const auto fb = Figures(b);
    // Must come first and end the function on a mismatch, as the loop indexes fb by the length of
    // fa.
    ASSERT_EQ(fa.size(), fb.size()) << " seed " << seed;
    for (size_t k = 0; k < fa.size(); ++k)
        ASSERT_EQ(fa[k], fb[k]) << " seed " << seed << " figure " << k << " kind " << fa[k].kind;
}

}  // namespace

TEST_F(ReemitRoundTrip, ReadReemitReadKeepsEveryFigure) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Rng r(seed);
        TJGdata o;
        // WidF, MojiCode and Zusun vary from store to store, so files with and without widths and
        // with either text setting are written.
        o.WidF = r.Chance(80);
        o.MojiCode = r.Chance(50);
        o.Zusun = r.Chance(20);
        o.CurLGrp = r.Int(0, 15);
        o.CurLay = r.Int(0, 15);
        // May be zero, so an empty store takes the trip as well.
        for (int n = r.Int(0, 80); n > 0; --n) {
            ChangeAttributes(o, r);
            AddFigure(o, r);
        }
        TJGdata a, b;
        Pass(o, a, false);
        // The adders refuse exactly what the figure commands drop: nothing
        // is lost on the way from the built store to the file.
        ASSERT_EQ(a.EntN, o.EntN) << " seed " << seed;
        Pass(a, b, false);
        // A is compared with B, not with the built store: that one may hold values the file does
        // not carry, such as a solid's colour value that its colour does not select.
        ExpectSameFigures(a, b, seed);
        // The ASSERTs inside Pass and ExpectSameFigures return from those functions alone, so the
        // test has to stop itself here.
        if (HasFatalFailure()) return;
        EXPECT_EQ(b.Zusun, o.Zusun) << " seed " << seed;
        EXPECT_EQ(b.MojiCode, o.MojiCode) << " seed " << seed;
    }
}

TEST_F(ReemitRoundTrip, CurvesSurviveThePolylineWalk) {
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        Rng r(seed);
        TJGdata o;
        o.WidF = true;
        // Members of one curve share layer and pen, wherever they lie in the
        // order list: a layer or pen command inside a block would end the
        // curve in the reader. Their bits may differ ("z" records do not).
        std::vector<TJwwEntAttr> pens;
        for (int n = r.Int(0, 40); n > 0; --n) {
            ChangeAttributes(o, r);
            if (!r.Chance(40)) {
                AddFigure(o, r);
                continue;
            }
            // A new curve, a gap left in the numbering, or more of an earlier curve.
            const int32_t crv = r.Int(1, static_cast<int32_t>(pens.size()) + 2);
            // Fills up the pens of skipped numbers as well, so index crv - 1 exists below and a
            // curve that gets its first member later has its pen ready.
            while (static_cast<int32_t>(pens.size()) < crv)
                pens.push_back(TJwwEntAttr{0, r.Int(0, 15), r.Int(0, 15), r.Int(1, 9), r.Int(1, 9),
                                           r.Int(0, 50), 0});
            for (int m = r.Int(1, 4); m > 0; --m) {
                // A copy, so the bits drawn for this member do not spread to the rest of the
                // curve.
                TJwwEntAttr at = pens[static_cast<size_t>(crv) - 1];
                at.Attr = r.Int(0, 31);
                const int32_t before = o.EntLineN;
                // The first x lies in -50 to 50 and the second in 51 to 99, so the line has a
                // length. That matters because the next line relies on a new entry at index
                // before.
                o.A_Line(at, r.Int(-50, 50), r.Int(-50, 50), r.Int(51, 99), r.Int(-50, 50));
                o.EntLine[static_cast<size_t>(before)].CrvNo = crv;
            }
        }
        TJGdata a, b;
        // This pass also sorts: the polyline walk writes figures outside curves first and then the
        // curves by number. A is therefore already in walk order and can be compared with B
        // position by position, while the built store is compared by its count alone.
        Pass(o, a, true);
        ASSERT_EQ(a.EntN, o.EntN) << " seed " << seed;
        Pass(a, b, true);
        ExpectSameFigures(a, b, seed);
        if (HasFatalFailure()) return;
        // The store's curve counter must not lie below a number in use. Lines outside a curve
        // carry a lower number and pass as well.
        for (int32_t k = 0; k < b.EntLineN; ++k)
            ASSERT_LE(b.EntLine[static_cast<size_t>(k)].CrvNo, b.w_CrvNo) << " seed " << seed;
    }
}

// Internal to the exchange-file reader: one line's fields and the record
// groups that consume them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TJGdata;
class TextLineReader;

// Fields F0..F(n-1) of one line. The strings are reused from line to line so
// that their buffers are allocated once, not per line.
struct TJwwFields {
    static constexpr int32_t kMax = 400;
    std::array<std::u16string, kMax> f;
    int32_t n = 0;
};

// Field k of the line (k below n).
inline const std::u16string& F(const TJwwFields& fl, int32_t k) { return fl.f[static_cast<size_t>(k)]; }

// Head: blanks and tabs separate (runs like one), a double quote is dropped
// and starts the tail, '=' is kept and starts the tail, other control
// characters are dropped. Tail: everything but control characters joins the
// current field. A separator that would start a 401st field ends the line
// there, so n never exceeds 400. An empty line gives n 1 with F0 empty.
//   SplitFields(u"  1\t2  3 ", fl)  ->  n 4: "1", "2", "3", ""
void SplitFields(const std::u16string& line, TJwwFields& fl);

// The records that set drawing state and pending attributes: file name,
// header ("h..."), layer, colour, type, width, text settings, attribute
// bits ("z1".."z5"), the curve and dimension modes and the indicated points.
// False when none of them takes the line.
bool ReadStateRecord(TJGdata& g, const TJwwFields& fl);

// The figure records other than the segment: "pt", "ci", texts ("ch" and
// its kinds), solids ("sl", "sc", "se", "so", "sg") and block insertions
// ("BL"). False when none of them takes the line.
bool ReadFigureRecord(TJGdata& g, const TJwwFields& fl);

// What no keyword took: a line of four fields is a segment, or the
// dimension line in dimension mode.
void ReadSegmentRecord(TJGdata& g, const TJwwFields& fl);
void ReadSegment(TJGdata& g, double x1, double y1, double x2, double y2);

// Whether the line is four numbers (digits, signs, points, exponent
// letters) between blanks or tabs, as SplitFields would cut them: such a
// line is a segment and no other record. Its fields go into f.
bool FourNumbers(std::u16string_view line, std::u16string_view (&f)[4]);
// The same on a line's bytes (UTF-8 or the legacy code page): the characters
// it takes are ASCII, the same bytes in both.
bool FourNumbers(std::string_view line, std::string_view (&f)[4]);

// ReadTempLine for every line the reader gives; segment lines of the byte
// encodings are read from their bytes without being decoded.
void ReadTempLines(TJGdata& g, TextLineReader& lines);

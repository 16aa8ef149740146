// Text files at the edge of the tool: bytes <-> UTF-16 lines.
// The legacy code page is the active ANSI code page on Windows and CP932
// elsewhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TextEncoding { Legacy, Utf8, Utf16LE, Utf16BE };

struct DecodedText {
    TextEncoding encoding = TextEncoding::Legacy;
    std::vector<std::u16string> lines;
};

// Chooses the encoding by byte-order mark (EF BB BF, FF FE, FE FF, none =
// legacy) and splits at CR LF, lone CR or lone LF; a last line without an
// ending counts, a final break starts no line. Invalid bytes never stop it.
DecodedText DecodeText(std::string_view bytes);

// The lines of DecodeText one at a time, into one reused buffer, so that a
// large file never exists as a list of lines. `bytes` must outlive it.
//   TextLineReader r(bytes);
//   for (std::u16string line; r.Next(line);) Use(line);
class TextLineReader {
public:
    explicit TextLineReader(std::string_view bytes);
    // Bytes without a mark, in an encoding already known (the rest of a
    // file read in pieces).
    TextLineReader(std::string_view bytes, TextEncoding encoding) : encoding_(encoding), rest_(bytes) {}
    TextEncoding Encoding() const { return encoding_; }
    // False at the end; otherwise `line` holds the next line.
    bool Next(std::u16string& line);

    // UTF-8 and the legacy code page: a line's bytes can be looked at
    // before they are decoded (ASCII is the same in both).
    bool ByteEncoding() const { return encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Legacy; }
    // ByteEncoding() only: the next line's bytes as they stand; false at the end.
    bool NextBytes(std::string_view& bytes);
    // Bytes from NextBytes as the line Next would have given.
    void Decode(std::string_view bytes, std::u16string& line) const;

private:
    TextEncoding encoding_ = TextEncoding::Legacy;
    std::string_view rest_;  // after the mark; UTF-16 is consumed by pairs
};

// Every line followed by CR LF; UTF-8 with the mark, or the legacy code page
// (characters it cannot hold become its default character).
std::string EncodeLines(const std::vector<std::u16string>& lines, bool utf8WithMark);

// Receives a file's bytes piece by piece; false stops the writing.
using PieceSink = std::function<bool(std::string_view piece)>;

// EncodeLines of the first `n` lines, handed to `sink` in pieces of about a
// megabyte instead of as one image. False when the sink refused a piece.
bool EncodeLinesInPieces(const std::vector<std::u16string>& lines, size_t n, bool utf8WithMark,
                         const PieceSink& sink);

// The encoding of EncodeLines one line at a time, into pieces of about a
// megabyte for a sink. After a refused piece every call returns false.
//   PieceEncoder out(true, sink);
//   out.Line(u"lg0") && out.AsciiLine("0 0 1 1") && out.Finish();
class PieceEncoder {
public:
    PieceEncoder(bool utf8WithMark, PieceSink sink);
    bool Line(std::u16string_view line);
    // A line of ASCII characters only: the same bytes in every encoding the
    // tool writes, so they are copied as they stand.
    bool AsciiLine(std::string_view line);
    // Hands over the last piece.
    bool Finish();

private:
    bool EndLine();

    PieceSink sink_;
    bool utf8_;
    bool ok_ = true;
    std::string piece_;
};

// UTF-16 <-> UTF-8 (lone surrogates become U+FFFD) for paths and messages.
std::string ToUtf8(const std::u16string& s);
std::u16string FromUtf8(std::string_view s);

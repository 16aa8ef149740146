/*
 * Translates between text keywords and their record numbers, and completes a text record from the
 * store's pending text settings.
 */
#include "exchange/JwwTextKinds.h"

#include <string_view>

namespace {
constexpr std::u16string_view kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                             u"cp", u"ct", u"ck", u"cz", u"c2"};
constexpr int32_t kKinds = static_cast<int32_t>(std::size(kKeywords));
}  // namespace

// Numbers outside 1..9 give "ch", including the -1 that TextKindCode returns for an unknown
// keyword.
const char16_t* TextKeyword(int32_t no) { return kKeywords[(no >= 1 && no < kKinds) ? no : 0].data(); }

int32_t TextKindCode(const std::u16string& f0) {
    for (int32_t k = 0; k < kKinds; ++k)
        if (f0 == kKeywords[k]) return k;
    return -1;
}

void FillTextKind(const TJGdata& g, TJwwEntText& t) {
    t.cc = g.w_Mbs;
    t.cn = g.w_Mjs;
    // For kinds 1..10 the table entry wins over the pending sizes and colour, which apply to kind
    // 0.
    if (t.cn >= 1 && t.cn <= 10) {
        const TJwwMojisyu& k = g.Mojisyu[static_cast<size_t>(t.cn)];
        t.mw = k.MjsW;
        t.mh = k.MjsH;
        t.md = k.MjsD;
        t.att.Col = k.MjsC;
    } else {
        t.mw = g.w_MjsW;
        t.mh = g.w_MjsH;
        t.md = g.w_MjsD;
        t.att.Col = g.w_MjsC;
    }
    t.fo = g.w_Font;
}

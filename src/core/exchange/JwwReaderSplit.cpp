// Splitting one exchange-file line into fields.
#include "exchange/JwwReaderFields.h"

namespace {
// Only ASCII is special; everything from U+0080 up (full-width letters,
// U+3000, surrogates, paired or not) joins the field as it stands.
inline bool PlainHead(char16_t c) { return c > u' ' && c != u'"' && c != u'='; }
}  // namespace

void SplitFields(const std::u16string& line, TJwwFields& fl) {
    const char16_t* p = line.data();
    const size_t len = line.size();
    int32_t cur = 0;
    fl.f[0].clear();
    size_t i = 0;
    bool tail = false;

    while (i < len) {
        const char16_t c = p[i];
        if (PlainHead(c)) {
            size_t j = i + 1;
            while (j < len && PlainHead(p[j])) ++j;
            fl.f[static_cast<size_t>(cur)].append(p + i, j - i);
            i = j;
            continue;
        }
        ++i;
        if (c == u'"') {
            tail = true;
            break;
        }
        if (c == u'=') {
            fl.f[static_cast<size_t>(cur)].push_back(c);
            tail = true;
            break;
        }
        if (c == u' ' || c == u'\t') {
            if (fl.f[static_cast<size_t>(cur)].empty()) continue;
            if (cur + 1 == TJwwFields::kMax) break;  // no room for more fields
            ++cur;
            fl.f[static_cast<size_t>(cur)].clear();
        }
        // other control characters are dropped
    }

    if (tail) {
        std::u16string& f = fl.f[static_cast<size_t>(cur)];
        while (i < len) {
            size_t j = i;
            while (j < len && p[j] >= u' ') ++j;
            f.append(p + i, j - i);
            i = j + 1;  // skip the control character, if any
        }
    }
    fl.n = cur + 1;
}

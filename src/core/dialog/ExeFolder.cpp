/*
 * Cuts a path just after its last separator, so a file name can be appended directly.
 */
#include "dialog/ExeFolder.h"

std::u16string FolderOf(const std::u16string& path) {
#ifdef _WIN32
    constexpr char16_t kSeparators[] = u"\\/:";
#else
    constexpr char16_t kSeparators[] = u"/";
#endif
    const size_t p = path.find_last_of(kSeparators);
    return p == std::u16string::npos ? std::u16string() : path.substr(0, p + 1);
}

// The fixed contents of the dialog: list entries and the note in the memo.
#include "dialog/Unit1.h"

namespace {
// Appends the stem followed by 1 up to and including `last`; a `last` below 1 appends nothing.
void AddNumbered(std::vector<std::u16string>& items, const std::u16string& stem, int32_t last) {
    for (int32_t k = 1; k <= last; ++k) items.push_back(stem + IToStr(k));
}
}  // namespace

// An index outside the list becomes -1, nothing selected, so on an empty list even 0 gives -1.
// Code that indexes Items by ItemIndex must rule out -1 first.
void TComboModel::Select(int32_t index) {
    ItemIndex = (index >= 0 && static_cast<size_t>(index) < Items.size()) ? index : -1;
}

// Built on the first call and then shared by reference. The position follows from the order of the
// calls: 0 is the current colour, 1 to 9 are 線色1 to 線色9, and SXF-n stands at 9 + n, so SXF-256 is
// at 265.
const std::vector<std::u16string>& TForm1::ColorEntries() {
    static const std::vector<std::u16string> items = [] {
        std::vector<std::u16string> v{u"現在線色"};
        AddNumbered(v, u"線色", 9);
        AddNumbered(v, u"SXF-", 256);
        return v;
    }();
    return items;
}

// The same scheme with more groups: ランダム線 starts at 10, 倍長線種 at 15 and SXF-n stands at 18 + n, so
// SXF-32 is at 50. Inserting an entry shifts all those after it.
const std::vector<std::u16string>& TForm1::LtypeEntries() {
    static const std::vector<std::u16string> items = [] {
        std::vector<std::u16string> v{u"現在線種"};
        AddNumbered(v, u"線種", 9);
        AddNumbered(v, u"ランダム線", 5);
        AddNumbered(v, u"倍長線種", 4);
        AddNumbered(v, u"SXF-", 32);
        return v;
    }();
    return items;
}

const std::vector<std::u16string>& TForm1::OrderEntries() {
    static const std::vector<std::u16string> items{u"左上から", u"左下から"};
    return items;
}

const std::vector<std::u16string>& TForm1::UnitEntries() {
    static const std::vector<std::u16string> items{u"図寸mm", u"実寸mm"};
    return items;
}

// The tenth, empty entry is placed like the first and not restored on the
// next show.
const std::vector<std::u16string>& TForm1::RefEntries() {
    // The named points run left to right in rows from the bottom up, so an index is 3 * row +
    // column: 中中 is 3 * 1 + 1 = 4.
    static const std::vector<std::u16string> items{
        u"左下", u"中下", u"右下", u"左中", u"中中", u"右中", u"左上", u"中上", u"右上", u""};
    return items;
}

const std::vector<std::u16string>& TForm1::MemoLines() {
    // Sentences are broken by hand over several entries; an entry of one full-width space is the
    // gap between paragraphs.
    static const std::vector<std::u16string> lines{
        u"○現在のレイヤ",
        u"（書込みレイヤ）に",
        u"　作図します",
        u"○寸法図形・寸法属性は",
        u"　処理対象外です",
        u"○曲線属性が同じ場合",
        u"　交点が線分端点となる",
        u"　場合は作図を行いません",
        u"　",
        u"作図する矩形の",
        u"横幅・縦高・角度[°]",
        u"を入力して下さい。",
        u"角度入力は小数点入力です",
        u"矩形の基準点を",
        u"指示して下さい。　",
        u"線に沿う：角度に近い線へ",
        u"　",
        u"◆ブロック図形内のもの",
        u"　は処理出来ませんので",
        u"　御注意下さい。",
        u"　ブロック編集内で行う",
        u"　場合には、本ソフトを",
        u"　Jw_cadのインストール・",
        u"　フォルダに配置して",
        u"　実行を行う必要がある",
        u"　場合があります。",
    };
    return lines;
}

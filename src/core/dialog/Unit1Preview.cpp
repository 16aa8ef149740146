// The dialog's side of the preview: the entries as typed, and the job's
// figure commands into a sink instead of the output.
#include <cmath>

#include "exchange/SinkScope.h"
#include "dialog/Unit1.h"

bool TForm1::EntriesTyped(TMarkJob& job) const {
    if (!JG) return false;
    TMarkJob typed = EntriesShown();
    typed.col = ComboBox1.ItemIndex;
    typed.ltp = ComboBox2.ItemIndex;
    typed.wid = StrToI(Edit1);
    typed.un1 = ComboBox3.ItemIndex;
    typed.un2 = ComboBox4.ItemIndex;
    if (!AcceptSize(typed.sx, Edit2, typed.un1) || !AcceptSize(typed.sy, Edit3, typed.un2)) return false;
    typed.an = StrToF(Edit4);
    typed.kt = ComboBox5.ItemIndex;
    if (Launch.number && !NumberingTyped(typed)) return false;
    job = typed;
    return true;
}

const TKnownMarks& TForm1::PreviewKnown(const TMarkJob& job) {
    static const TKnownMarks none;
    return JG ? KnownFor(MarkFormOf(*JG, job)) : none;
}

const TKnownMarks& TForm1::KnownFor(const TMarkForm& form) {
    // A form names its symbol by the one place the symbol read is kept:
    // the name tells another symbol read there since.
    const std::u16string symbolName = symbol_ ? symbol_->name : u"";
    if (form == knownForm_ && symbolName == knownSymbol_) return known_;
    if (!previewKnownSet_ || !(form == previewForm_) || symbolName != previewSymbol_) {
        previewKnown_ = FindKnownMarks(*JG, form);
        previewForm_ = form;
        previewSymbol_ = symbolName;
        previewKnownSet_ = true;
    }
    return previewKnown_;
}

const TFoundPoints& TForm1::PointsFor(const TMarkJob& job, const TKnownMarks& known) {
    if (!points_ || !SameKnownMarks(pointsKnown_, known)) {
        points_ = std::make_unique<TFoundPoints>(FindJobPoints(*JG, job, known, [](const std::u16string&) {}));
        pointsKnown_ = known;
    }
    return *points_;
}


TJobCounts TForm1::PreviewJob(const TMarkJob& job, TFigureSink& sink) {
    if (!JG) return {};
    const TKnownMarks& known = KnownFor(MarkFormOf(*JG, job));
    const TFoundPoints& found = PointsFor(job, known);
    const TSinkScope look(*JG, sink);
    std::vector<T1pField> scratch;
    int32_t scratchN = 0;
    return BufferMarks(*JG, job, scratch, scratchN, [](const std::u16string&) {}, nullptr, &known, &found, true);
}

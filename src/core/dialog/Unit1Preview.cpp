// The dialog's side of the preview: the job's figure commands into a sink
// instead of the output, and the marks it recognises.

#include "exchange/SinkScope.h"
#include "dialog/Unit1.h"

const TKnownMarks& TForm1::PreviewKnown(const TMarkJob& job) {
    static const TKnownMarks none;
    return JG ? lookup_.Known(*JG, job, SymbolRead()) : none;
}

TJobCounts TForm1::PreviewJob(const TMarkJob& job, TFigureSink& sink) {
    if (!JG) return {};
    const TKnownMarks& known = lookup_.Known(*JG, job, SymbolRead());
    const TFoundPoints& found = lookup_.Points(*JG, job, known);
    const TSinkScope look(*JG, sink);
    std::vector<T1pField> scratch;
    int32_t scratchN = 0;
    return BufferMarks(*JG, job, scratch, scratchN, [](const std::u16string&) {}, nullptr, &known, &found, true);
}

// The dialog's side of the preview: the entries as typed, and the job's
// figure commands into a sink instead of the output.
#include <cmath>

#include "tool/Unit1.h"

// Turns the dialog's present entries into a job and runs that job into a sink, leaving the
// writer's state as it was. PreviewJob first asks KnownFor for the marks already known for the
// form, then PointsFor for the points that go with them, and hands both to BufferRectangles. Each
// of the two keeps its latest result, so a repeated preview need not search again. The references
// they return point into the form and show new contents after the next search.
bool TForm1::EntriesTyped(TRectangleJob& job) const {
    if (!JG) return false;
    TRectangleJob typed = EntriesShown();
    typed.col = ComboBox1.ItemIndex;
    typed.ltp = ComboBox2.ItemIndex;
    typed.wid = StrToI(Edit1);
    typed.un1 = ComboBox3.ItemIndex;
    typed.un2 = ComboBox4.ItemIndex;
    // The unit lists are read above because each size is checked together with its unit.
    if (!AcceptSize(typed.sx, Edit2, typed.un1) || !AcceptSize(typed.sy, Edit3, typed.un2)) return false;
    typed.an = StrToF(Edit4);
    typed.kt = ComboBox5.ItemIndex;
    if (Launch.number) {
        const int32_t no = StrToI(Edit6);
        // The text is tested besides the number; 0 and kFirstNoMax themselves are accepted.
        if (!IsIntegerText(Edit6) || no < 0 || no > kFirstNoMax) return false;
        typed.firstNo = no;
        typed.prefix = CleanPrefix(Edit5);
        typed.order = ComboBox6.ItemIndex == 1 ? TNumberOrder::FromBottom : TNumberOrder::FromTop;
    }
    // Assigned only here, so a refused entry leaves the caller's job untouched.
    job = typed;
    return true;
}

const TKnownMarks& TForm1::PreviewKnown(const TRectangleJob& job) {
    // Static because a reference to it is returned and must outlive the call.
    static const TKnownMarks none;
    return JG ? KnownFor(MarkFormOf(*JG, job)) : none;
}

const TKnownMarks& TForm1::KnownFor(const TMarkForm& form) {
    if (form == knownForm_) return known_;
    // The flag tells an unfilled cache from a form whose members all have their default values.
    // Forms compare exactly, so the slightest change of size or angle searches again.
    if (!previewKnownSet_ || !(form == previewForm_)) {
        previewKnown_ = FindKnownMarks(*JG, form);
        previewForm_ = form;
        previewKnownSet_ = true;
    }
    return previewKnown_;
}

const TFoundPoints& TForm1::PointsFor(const TRectangleJob& job, const TKnownMarks& known,
                                      const std::function<void(const std::u16string&)>& status) {
    // Compared by the known marks, not the form: a new width that leads to the same marks reuses
    // the points.
    if (!points_ || !SameKnownMarks(pointsKnown_, known)) {
        const auto quiet = [](const std::u16string&) {};
        points_ = std::make_unique<TFoundPoints>(FindJobPoints(*JG, job, known, status ? status : quiet));
        pointsKnown_ = known;
    }
    return *points_;
}

namespace {
// What the job's state commands change in the writer: kept and put back,
// so that the job after OK writes its state as if no preview had run.
class TWriterSnapshot {
public:
    // The order here must match the pointer lists in the destructor, which pair values by position
    // alone.
    explicit TWriterSnapshot(TJGdata& g)
        : g_(g),
          flags_{g.w_FlgLGrp, g.w_FlgLay, g.w_FlgCol, g.w_FlgLtp, g.w_FlgWid,
                 g.w_FlgMjs,  g.w_FlgMbs, g.w_FlgFont, g.w_FlgPCol, g.w_FlgSCol},
          ints_{g.w_LGrp, g.w_Lay, g.w_Col, g.w_Ltp, g.w_Wid, g.w_Mjs, g.w_MjsC, g.w_Mbs,
                g.w_PtCol, g.w_SlCol, g.aCol, g.aSCol, g.t_MemN, g.t_PLineN},
          reals_{g.w_MjsW, g.w_MjsH, g.w_MjsD},
          font_(g.w_Font) {}
    ~TWriterSnapshot() {
        bool* flags[] = {&g_.w_FlgLGrp, &g_.w_FlgLay, &g_.w_FlgCol,  &g_.w_FlgLtp,  &g_.w_FlgWid,
                         &g_.w_FlgMjs,  &g_.w_FlgMbs, &g_.w_FlgFont, &g_.w_FlgPCol, &g_.w_FlgSCol};
        int32_t* ints[] = {&g_.w_LGrp,  &g_.w_Lay,   &g_.w_Col, &g_.w_Ltp,  &g_.w_Wid,   &g_.w_Mjs, &g_.w_MjsC,
                           &g_.w_Mbs,   &g_.w_PtCol, &g_.w_SlCol, &g_.aCol, &g_.aSCol, &g_.t_MemN, &g_.t_PLineN};
        double* reals[] = {&g_.w_MjsW, &g_.w_MjsH, &g_.w_MjsD};
        for (size_t k = 0; k < std::size(flags); ++k) *flags[k] = flags_[k];
        for (size_t k = 0; k < std::size(ints); ++k) *ints[k] = ints_[k];
        for (size_t k = 0; k < std::size(reals); ++k) *reals[k] = reals_[k];
        g_.w_Font = font_;
        // Cleared rather than put back: a sink set before the snapshot does not survive it.
        g_.t_Sink = nullptr;
    }
    TWriterSnapshot(const TWriterSnapshot&) = delete;
    TWriterSnapshot& operator=(const TWriterSnapshot&) = delete;

private:
    TJGdata& g_;
    bool flags_[10];
    int32_t ints_[14];
    double reals_[3];
    std::u16string font_;
};
}  // namespace

TJobCounts TForm1::PreviewJob(const TRectangleJob& job, TFigureSink& sink) {
    if (!JG) return {};
    const TKnownMarks& known = KnownFor(MarkFormOf(*JG, job));
    const TFoundPoints& found = PointsFor(job, known);
    // Taken before the sink is set and the job runs; its destructor undoes both on every way out,
    // an exception included.
    const TWriterSnapshot keep(*JG);
    JG->t_Sink = &sink;
    // Lists of its own, so the preview leaves the form's pnt and pnn alone.
    std::vector<T1pField> scratch;
    int32_t scratchN = 0;
    return BufferRectangles(*JG, job, scratch, scratchN, [](const std::u16string&) {}, nullptr, &known, &found);
}

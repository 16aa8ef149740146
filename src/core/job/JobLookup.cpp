/*
 * Keeps two recognitions and one point search, so that a repeated question costs comparisons
 * instead of another pass over the figures.
 */
#include "job/JobLookup.h"

const TKnownMarks& TJobLookup::Open(const TJGdata& store, const TMarkJob& job, const std::u16string& symbol) {
    opened_ = {MarkFormOf(store, job), job.follow, symbol, KnownMarksOf(store, job), true};
    return opened_.known;
}

const TKnownMarks& TJobLookup::Known(const TJGdata& store, const TMarkJob& job, const std::u16string& symbol) {
    const TMarkForm form = MarkFormOf(store, job);
    if (opened_.Holds(form, job.follow, symbol)) return opened_.known;
    // Overwrites last_ in place: a reference returned earlier for other entries then shows the new
    // marks.
    if (!last_.Holds(form, job.follow, symbol))
        last_ = {form, job.follow, symbol, KnownMarksOf(store, job), true};
    return last_.known;
}

const TFoundPoints& TJobLookup::Points(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known) {
    // Only the marks are compared, so the store, job.points and job.curves must stay as they were
    // at the first search.
    if (!FoundWithout(known)) {
        points_ = std::make_unique<TFoundPoints>(FindJobPoints(store, job, known, [](const std::u16string&) {}));
        // A copy, since `known` may refer to last_, which changes later.
        pointsKnown_ = known;
    }
    // Points found without their directions get them once the marks follow.
    if (job.follow && !points_->directed) AddDirections(store, job.curves, known, *points_);
    return *points_;
}

const TFoundPoints* TJobLookup::FoundWithout(const TKnownMarks& known) const {
    return points_ && SameKnownMarks(pointsKnown_, known) ? points_.get() : nullptr;
}

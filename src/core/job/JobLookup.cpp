#include "job/JobLookup.h"

const TKnownMarks& TJobLookup::Open(const TJGdata& store, const TMarkForm& form, const std::u16string& symbol) {
    opened_ = {form, symbol, FindKnownMarks(store, form), true};
    return opened_.known;
}

const TKnownMarks& TJobLookup::Known(const TJGdata& store, const TMarkForm& form, const std::u16string& symbol) {
    if (opened_.Holds(form, symbol)) return opened_.known;
    if (!last_.Holds(form, symbol)) last_ = {form, symbol, FindKnownMarks(store, form), true};
    return last_.known;
}

const TFoundPoints& TJobLookup::Points(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known) {
    if (!FoundWithout(known)) {
        points_ = std::make_unique<TFoundPoints>(FindJobPoints(store, job, known, [](const std::u16string&) {}));
        pointsKnown_ = known;
    }
    return *points_;
}

const TFoundPoints* TJobLookup::FoundWithout(const TKnownMarks& known) const {
    return points_ && SameKnownMarks(pointsKnown_, known) ? points_.get() : nullptr;
}

// What the dialog works out for its entries and keeps while they stay: the
// marks an earlier run drew that they recognise, and the points the job
// then draws at. The preview asks at every change of the entries; the job
// after OK takes what was found for its own.
#pragma once

#include <memory>
#include <string>

#include "exchange/JwwGaibu.h"
#include "job/MarkJob.h"
#include "marks/KnownMarks.h"

class TJobLookup {
public:
    // The marks `job` recognises among `store`'s figures (KnownMarksOf).
    // `symbol` names the symbol the job's figures are (one pointer holds
    // each symbol read in turn). Two are kept: those of the entries the
    // dialog opened with (Open) and those of the last others asked for.
    const TKnownMarks& Open(const TJGdata& store, const TMarkJob& job, const std::u16string& symbol);
    const TKnownMarks& Known(const TJGdata& store, const TMarkJob& job, const std::u16string& symbol);

    // The points `job` draws at apart from the marks of `known`: searched
    // again only when `known` holds other figures or points than the last;
    // for marks that follow the lines with the directions there.
    const TFoundPoints& Points(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known);
    // Those points when they were searched without exactly `known`, else null.
    const TFoundPoints* FoundWithout(const TKnownMarks& known) const;

private:
    struct TKnownFor {
        TMarkForm form;
        bool follow = false;
        std::u16string symbol;
        TKnownMarks known;
        bool set = false;
        bool Holds(const TMarkForm& f, bool fl, const std::u16string& s) const {
            return set && f == form && fl == follow && s == symbol;
        }
    };
    TKnownFor opened_, last_;
    TKnownMarks pointsKnown_;  // the marks `points_` was found without
    std::unique_ptr<TFoundPoints> points_;
};

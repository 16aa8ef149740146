/*
 * Copies the writer's scalar fields out through a table of pointers on construction and back
 * through the same table on destruction, with font and sink handled separately.
 */
#include "exchange/SinkScope.h"

#include <iterator>

namespace {
// The writer's fields a scope keeps, in one order for keeping and putting back.
struct TWriterFields {
    bool* flags[10];
    int32_t* ints[14];
    double* reals[3];
};

// Each list must fill its array: a missing entry would be a null pointer, which both loops
// dereference.
TWriterFields FieldsOf(TJGdata& g) {
    return {{&g.w_FlgLGrp, &g.w_FlgLay, &g.w_FlgCol, &g.w_FlgLtp, &g.w_FlgWid, &g.w_FlgMjs, &g.w_FlgMbs, &g.w_FlgFont,
             &g.w_FlgPCol, &g.w_FlgSCol},
            {&g.w_LGrp, &g.w_Lay, &g.w_Col, &g.w_Ltp, &g.w_Wid, &g.w_Mjs, &g.w_MjsC, &g.w_Mbs, &g.w_PtCol, &g.w_SlCol,
             &g.aCol, &g.aSCol, &g.t_MemN, &g.t_PLineN},
            {&g.w_MjsW, &g.w_MjsH, &g.w_MjsD}};
}
}  // namespace

TSinkScope::TSinkScope(TJGdata& g, TFigureSink& sink) : g_(g), outer_(g.t_Sink), font_(g.w_Font) {
    const TWriterFields f = FieldsOf(g_);
    for (size_t k = 0; k < std::size(f.flags); ++k) flags_[k] = *f.flags[k];
    for (size_t k = 0; k < std::size(f.ints); ++k) ints_[k] = *f.ints[k];
    for (size_t k = 0; k < std::size(f.reals); ++k) reals_[k] = *f.reals[k];
    g_.t_Sink = &sink;
}

TSinkScope::~TSinkScope() {
    const TWriterFields f = FieldsOf(g_);
    for (size_t k = 0; k < std::size(f.flags); ++k) *f.flags[k] = flags_[k];
    // If t_MemN goes back from 7 to 5, the next SendMem overwrites entry 5, the first line
    // buffered inside.
    for (size_t k = 0; k < std::size(f.ints); ++k) *f.ints[k] = ints_[k];
    for (size_t k = 0; k < std::size(f.reals); ++k) *f.reals[k] = reals_[k];
    g_.w_Font = font_;
    // Nested scopes must end innermost first, or an ended scope's sink is reinstated.
    g_.t_Sink = outer_;
}

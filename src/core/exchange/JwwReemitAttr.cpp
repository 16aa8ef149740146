/*
 * Settles each attribute as either the override or the stored value and hands it to the store's
 * setters; the figure methods call these helpers before their figure command.
 */
#include "exchange/JwwReemitAttr.h"

namespace jwwreemit {

void SendLayer(TJGdata& g, const TJwwEntAttr& att, int32_t a1, int32_t a2) {
    g.S_LGrp(LayerOr(a1, att.LGrp));
    g.S_Lay(LayerOr(a2, att.Lay));
}

void SendPen(TJGdata& g, const TJwwEntAttr& att, int32_t a3, int32_t a4, int32_t a5) {
    g.S_Col(Or(a3, att.Col), 0);
    g.S_Ltp(Or(a4, att.Ltp), 0);
    g.S_Wid(Or(a5, att.Wid));
}

void SendTextKind(TJGdata& g, const TJwwEntText& t, int32_t over) {
    // A forced colour goes with kind 0, because FillTextKind takes the colour of kinds 1..10 from
    // the Mojisyu table.
    if (over == -1)
        g.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
    else
        g.S_Mjs(0, t.mw, t.mh, t.md, over, 0);  // own sizes, forced colour
}

// With sel -1 and att.Col 3, color is ignored and colour 3 is sent.
void SendSolidColour(TJGdata& g, const TJwwEntAttr& att, int32_t color, int32_t sel,
                     int32_t val) {
    if (sel == -1) {
        if (att.Col == 10)
            g.S_SCol(color);
        else
            g.S_Col(att.Col, 0);
    } else if (sel == 10) {
        g.S_SCol(val);
    } else {
        g.S_Col(sel, 0);
    }
}

}  // namespace jwwreemit

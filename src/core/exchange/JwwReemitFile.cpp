/*
 * Runs load, reset, re-emission and save on one local store, which holds both the figures read and
 * the commands to be written.
 */
#include "exchange/JwwReemitFile.h"

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

TReemitResult ReemitFile(const std::u16string& in, const std::u16string& out, bool polyline,
                         const std::array<int32_t, 8>& a, std::error_code* why) {
    TJGdata g;
    if (!g.OpenTempFile(in, why)) return TReemitResult::CannotRead;
    // Must precede the first figure, so that re-emission starts from the writer's reset
    // attributes.
    g.S_Init();
    if (polyline)
        g.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    else
        g.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    return g.SaveTempFile(out, why) ? TReemitResult::Done : TReemitResult::CannotWrite;
}

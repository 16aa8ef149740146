// The exchange file of a second selection: run the tool, then select again
// over the same area, and the host hands over what it had selected together
// with what the run drew. Built from the two files, so that "run, then run
// again on the result" is one step for tests and users.
#pragma once

#include <string>
#include <string_view>

// The exchange file the host writes for a selection of the figures of
// `before` (the file the host wrote for a run) and of those `after` (the
// file that run wrote back) draws:
// - `before` byte for byte: its header, state records and figures;
// - then the host's current state as `before` gives it (layer group, layer,
//   colour, line type, width where it has one, text kind, font, base point
//   and point colour), under which the host applies a run's commands; a curve or dimension `before`
//   leaves open is closed first;
// - then every line of `after` but its header records ("bz", "hn", names,
//   scales, comments, "hq"): its state commands followed by its figures,
//   which thus read back with the attributes the run gave them.
// In `before`'s encoding (UTF-8 with its mark, the legacy code page, or
// UTF-16 either way round), lines ended by CR LF; `after` may be in any
// encoding the reader takes. Coordinates are as written: a run writes in
// the unit of the file it read ("bz" there means "bz" here).
std::string SecondSelection(std::string_view before, std::string_view after);

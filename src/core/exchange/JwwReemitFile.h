// Re-emitting a whole exchange file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <system_error>

enum class TReemitResult { Done, CannotRead, CannotWrite };

// Reads `in` into a fresh store, re-emits every figure with the overrides
// and writes the commands to `out` (which may be `in`). Nothing is written
// when `in` cannot be read. The system's reason for a failure goes to `why`.
TReemitResult ReemitFile(const std::u16string& in, const std::u16string& out, bool polyline,
                         const std::array<int32_t, 8>& a, std::error_code* why = nullptr);

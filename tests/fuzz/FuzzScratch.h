// A per-process scratch folder for fuzz targets that need real files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes `data` to NAME inside the scratch folder and returns its full path.
std::u16string FuzzScratchFile(const std::u16string& name, const uint8_t* data, size_t size);
// The scratch folder, with a trailing separator.
std::u16string FuzzScratchFolder();
// The scratch folder emptied: an input that runs the dialog starts from no
// settings and no symbols, whatever the input before it left, so that a
// finding reproduces alone.
std::u16string FuzzFreshScratch();

// The folder of the running executable, where the tool keeps every file of
// its own (the exchange file, its settings, its symbols).
#pragma once

#include <string>

// The folder part of a path, with its trailing separator ("" for a bare
// name): on Windows "\", "/" and a drive's ":" end a folder, elsewhere "/".
std::u16string FolderOf(const std::u16string& path);

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes. Every failure is a std::system_error that names the file.

namespace ironwake {

// The file's contents, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::string& path);

// Writes through a temporary file, so that a crash or a full disk leaves the old contents whole.
void WriteFileAtomically(const std::string& path, std::string_view contents);

// The project's assets/ folder, found from the running program whatever the working folder is.
const std::string& AssetsFolder();

}  // namespace ironwake

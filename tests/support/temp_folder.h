#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files.h"

namespace ironwake {

// A fresh folder that is removed, with all it holds, at the end of a test.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "ironwake-XXXXXX") {
        if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::string& Path() const { return _path; }
    std::string Path(std::string_view name) const { return _path + "/" + std::string(name); }

    void Write(std::string_view name, std::string_view contents) const {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        WriteFileAtomically(Path(name), contents);
    }

private:
    std::string _path;
};

}  // namespace ironwake

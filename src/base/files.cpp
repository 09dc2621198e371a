/*
 * Reads whole files into strings, replaces files by way of a temporary beside them, and looks for
 * the assets folder from the running program upwards. Failed C calls report through errno, which
 * becomes a std::system_error. Open files are held by a unique_ptr, so they are closed on throwing
 * paths too.
 */
#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace ironwake {

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Reads errno at the moment of the call, so it must come before any cleanup that could overwrite
// it.
std::system_error LastError(const std::string& what) {
    return std::system_error(errno, std::generic_category(), what);
}

std::string FindAssetsFolder() {
    namespace fs = std::filesystem;
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /opt/game/bin/app this tries /opt/game/bin, /opt/game and /opt; the root has no relative
    // path and ends the loop.
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "assets/Theme.json")) return folder / "assets";
    }
    throw std::system_error(ENOENT, std::generic_category(), "No assets folder beside or above " + program.string());
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        if (errno == ENOENT) return std::nullopt;
        throw LastError("Cannot open " + path);
    }

    std::string contents;
    // Grown block by block, a large file would take up to twice its size for a moment.
    if (struct stat status; fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        contents.reserve(static_cast<size_t>(status.st_size));
    }
    char block[1 << 16];
    while (const size_t size = std::fread(block, 1, sizeof block, file.get())) contents.append(block, size);
    // fread returns zero both at the end of the file and on failure, and ferror tells them apart.
    if (std::ferror(file.get())) throw LastError("Cannot read " + path);
    return contents;
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    const File file(std::fopen(temporary.c_str(), "wb"), std::fclose);
    if (!file) throw LastError("Cannot write " + path);

    // fwrite reports zero items for an empty block, so empty contents count as written without a
    // call.
    const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    const bool stored = written && std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
    if (!stored || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before the removal, which may change errno.
        const std::system_error error = LastError("Cannot write " + path);
        std::remove(temporary.c_str());
        throw error;
    }
}

const std::string& AssetsFolder() {
    static const std::string folder = FindAssetsFolder();
    return folder;
}

}  // namespace ironwake

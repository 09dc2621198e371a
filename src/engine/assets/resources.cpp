#include "engine/assets/resources.h"

#include <fmt/format.h>
#include <malloc.h>

#include <filesystem>
#include <set>
#include <vector>

#include "base/files.h"
#include "serialization/json.h"

namespace ironwake::Resources {

namespace {

namespace fs = std::filesystem;

struct SearchPath {
    std::vector<std::string> Folders{AssetsFolder()};
};

// Definition tables name resources, and a server can send those tables.
bool StaysInside(std::string_view name) {
    return !name.starts_with('/') && name.find("..") == std::string_view::npos;
}

struct CacheList {
    std::vector<size_t (*)()> ReleaseUnused;
};

}  // namespace

void detail::TrackCache(size_t (*releaseUnused)()) {
    Global<CacheList>().ReleaseUnused.push_back(releaseUnused);
}

// An asset may hold others, as a model holds its meshes, so this goes on until a round frees nothing. Without the
// trim, a long game would keep the most memory that it ever needed at once, such as two sea areas' scenery.
void ReleaseUnused() {
    size_t released = 1;
    while (released > 0) {
        released = 0;
        for (const auto release : Global<CacheList>().ReleaseUnused) released += release();
    }
    malloc_trim(0);
}

void AddFolder(std::string folder) {
    std::vector<std::string>& folders = Global<SearchPath>().Folders;
    folders.insert(folders.begin(), std::move(folder));
}

std::optional<std::string> Locate(std::string_view fileName) {
    if (!StaysInside(fileName)) return std::nullopt;
    for (const std::string& folder : Global<SearchPath>().Folders) {
        std::string file = fmt::format("{}/{}", folder, fileName);
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view fileName) {
    const std::optional<std::string> file = Locate(fileName);
    return file ? ReadFile(*file) : std::nullopt;
}

Json ReadJson(std::string_view path) {
    const std::string fileName = fmt::format("{}.json", path);
    const std::optional<std::string> text = Read(fileName);
    if (!text) ThrowMissing("file", fileName);
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path root : Global<SearchPath>().Folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            if (file.extension() == extension) paths.insert(file.lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void ThrowMissing(std::string_view kind, std::string_view path) {
    throw AssetError(fmt::format("there is no {} \"{}\" among the assets", kind, path));
}

}  // namespace ironwake::Resources

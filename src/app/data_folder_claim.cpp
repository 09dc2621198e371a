#include "app/data_folder_claim.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/platform/application.h"

namespace ironwake {

namespace {

// Room for a save and the journal of its replacement.
constexpr size_t kProbeBytes = 64 * 1024;

// Better to learn of a full or read-only disk now than after an evening's play.
std::error_code TryWriting(const std::string& folder) {
    const std::string path = folder + "/write-probe.tmp";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return {errno, std::generic_category()};
    const int error = posix_fallocate(file, 0, kProbeBytes);
    close(file);
    unlink(path.c_str());
    return {error, std::generic_category()};
}

}  // namespace

DataFolderClaim::DataFolderClaim() : _folder(open(App().DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const std::string& folder = App().DataFolder();
    std::string refusal;
    // A file system that has no locks is no reason not to play.
    if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refusal = fmt::format("Ironwake is already running with the saves in {}. Close that game first", folder);
    } else if (const std::error_code error = TryWriting(folder)) {
        refusal = fmt::format("Nothing can be saved in {}: {}. Put that right", folder, error.message());
    }
    if (refusal.empty()) return;
    close(_folder);
    throw std::runtime_error(refusal + ", or name another folder with --data-dir.");
}

DataFolderClaim::~DataFolderClaim() {
    close(_folder);
}

}  // namespace ironwake

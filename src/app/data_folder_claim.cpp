#include "app/data_folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/save_trouble.h"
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

// The application makes the folder when it can; this learns why it could not.
std::error_code TryMaking(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return error;
}

// What the player can do about it, which depends on what is wrong.
std::string ExplainUnwritable(const std::string& folder, std::error_code error) {
    using SaveTrouble::RefusalText;
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT) {
        return RefusalText("Startup/FolderFull", folder);
    }
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted) {
        return RefusalText("Startup/FolderReadOnly", folder, error.message());
    }
    return RefusalText("Startup/FolderUnwritable", folder, error.message());
}

}  // namespace

DataFolderClaim::DataFolderClaim() {
    const std::string& folder = App().DataFolder();
    std::error_code error = TryMaking(folder);
    if (!error) {
        _folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A file system that has no locks is no reason not to play.
        if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(_folder);
            throw std::runtime_error(SaveTrouble::RefusalText("Startup/AlreadyRunning", folder));
        }
        error = TryWriting(folder);
    }
    if (!error) return;
    if (_folder >= 0) close(_folder);
    throw std::runtime_error(ExplainUnwritable(folder, error));
}

DataFolderClaim::~DataFolderClaim() {
    close(_folder);
}

}  // namespace ironwake

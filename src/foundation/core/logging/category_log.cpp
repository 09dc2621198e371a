/*
 * Writes the buffered text of a category to a time-stamped file and empties the buffer once that
 * has succeeded. An empty buffer leaves neither folder nor file behind.
 */
#include "foundation/core/logging/category_log.h"

#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/log.h"

namespace ironwake {

CategoryLog::CategoryLog(std::string dataFolder, std::string logCategory)
    : _dataFolder(std::move(dataFolder)), _logCategory(std::move(logCategory)) {}

std::string CategoryLog::GetPathToLogFolder() const {
    return fmt::format("{}/Logs/{}/", _dataFolder, _logCategory);
}

void CategoryLog::Dump() {
    if (Data.IsEmpty()) return;

    const std::string folder = GetPathToLogFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("Can't dump log: {}", error.message());
        return;
    }

    // The header goes on a copy, so after a failed write the buffer has none and the next try
    // doesn't add a second.
    LogData page = Data;
    page.AddHeader(fmt::format("{:<10} | {:<10} | {}\n{}", "Frame", "Time", "Message", kSeparator));
    try {
        const std::tm now = fmt::localtime(std::time(nullptr));
        WriteFileAtomically(fmt::format("{}{}_{:%y%m%d_%H%M%S}.txt", folder, _logCategory, now), page.GetData());
        // Reached only when the write didn't throw, so unwritten lines stay in the buffer.
        Data.Clear();
    } catch (const std::system_error& failure) {
        Log::Error("Failed to write log info: {}", failure.what());
    }
}

}  // namespace ironwake

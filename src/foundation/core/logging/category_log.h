#pragma once

#include <string>
#include <string_view>

namespace ironwake {

// The buffered text of a `CategoryLog`.
class LogData {
public:
    void AddHeader(std::string_view header) { _data.insert(0, std::string(header) + '\n'); }
    void Write(std::string_view message) { _data += message; }
    void WriteLine(std::string_view message) { _data.append(message).push_back('\n'); }
    void Clear() { _data.clear(); }

    const std::string& GetData() const { return _data; }
    bool IsEmpty() const { return _data.empty(); }

private:
    std::string _data;
};

// Gathers the lines of one category and dumps them into a dated file under the data folder's "Logs".
class CategoryLog {
public:
    static constexpr std::string_view kSeparator = "-----------|------------|------------";

    CategoryLog(std::string dataFolder, std::string logCategory);

    LogData Data;

    // Records nothing: tracing is switched off in the game, and only what is written to `Data` is kept.
    void Message(std::string_view) {}

    std::string GetPathToLogFolder() const;

    // A failure is reported on the console and leaves the buffer as it was, for another try.
    void Dump();

private:
    std::string _dataFolder;
    std::string _logCategory;
};

}  // namespace ironwake

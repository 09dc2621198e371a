#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ironwake {

// Local settings and counters that outlast a run but are no part of the saved game. They live in memory, so
// writing one is cheap, and reach the disk when flushed. A key that is absent or holds another kind of value
// reads as the fallback.
class Preferences {
public:
    // Reads the file. With an empty path nothing is ever stored.
    explicit Preferences(std::string path = {});
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // Waits for a write that is still under way.
    ~Preferences();

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);

    // Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    void Flush();
    // The same, on another thread, so that a slow disk costs no frame. While the last write is still under way, this
    // one waits for the next call.
    void FlushInBackground();

private:
    using Value = std::variant<int32_t, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Parse(std::string_view text);
    std::string Serialized() const;
    // Waits for the write on the other thread, if there is one, and logs its failure.
    void FinishBackgroundWrite();

    std::string _path;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
    // What went wrong, or an empty text.
    std::future<std::string> _writing;
};

}  // namespace ironwake

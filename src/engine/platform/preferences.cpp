/*
 * Keeps typed values in a map and stores them as one JSON file. The constructor loads the file,
 * setters touch only memory and raise _isChanged, and the two flushes write a full snapshot.
 * Flags, map and future belong to the calling thread; the writing thread gets copies and reports
 * back only through the future. A failed write raises _isChanged again or leaves it raised, so a
 * later flush retries.
 */
#include "engine/platform/preferences.h"

#include <chrono>
#include <cstdio>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "serialization/json.h"

namespace ironwake {
namespace {

// The file has an object for each kind of value, in the order of Preferences::Value.
constexpr std::string_view kSections[] = {"ints", "floats", "strings"};

// A section that is missing reads as empty, since Serialized leaves out kinds that have no values.
// Returning by value keeps the members alive throughout the caller's loop.
Json::Object Section(const Json& root, std::string_view name) {
    const Json* section = root.Find(name);
    return section ? section->Members() : Json::Object{};
}

// Infinity and NaN are written as text.
float ReadFloat(const Json& value) {
    // std::stof understands "inf" and "nan"; text that is no number throws, and the whole file
    // then counts as damaged.
    return value.IsString() ? std::stof(value.AsString()) : static_cast<float>(value.AsDouble());
}

}  // namespace

Preferences::Preferences(std::string path) : _path(std::move(path)) {
    if (_path.empty()) return;
    try {
        if (const auto text = ReadFile(_path)) Parse(*text);
    } catch (const std::exception& error) {
        // Parse fills the map as it goes, so a failure halfway would otherwise leave some of the
        // values behind.
        _values.clear();
        Log::Warning("The preferences in {} cannot be read, so the defaults apply: {}", _path, error.what());
        // Moved aside, because the next flush would overwrite it.
        std::rename(_path.c_str(), (_path + ".damaged").c_str());
    }
}

void Preferences::Parse(std::string_view text) {
    const Json root = Json::Parse(text);
    if (!root.IsObject()) throw JsonError("expected an object");
    for (const auto& [key, value] : Section(root, "ints")) {
        // Checked before the cast, which would wrap silently: 2147483647 passes, 2147483648
        // rejects the file.
        if (!std::in_range<int32_t>(value.AsInteger())) throw JsonError(key + " is out of range");
        _values[key] = static_cast<int32_t>(value.AsInteger());
    }
    for (const auto& [key, value] : Section(root, "floats")) _values[key] = ReadFloat(value);
    for (const auto& [key, value] : Section(root, "strings")) _values[key] = value.AsString();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    // No conversion between kinds: an int 5 read with GetFloat gives the fallback, though HasKey
    // says true.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = _values.find(key);
    // Setting the same value again causes no write. The kind counts too, so int 1 and float 1
    // differ.
    if (entry != _values.end() && entry->second == value) return;
    _values[std::string(key)] = std::move(value);
    _isChanged = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _isChanged = true;
}

Preferences::~Preferences() {
    // Only waits; changes made since the last flush are not saved here.
    if (_writing.valid()) _writing.wait();
}

std::string Preferences::Serialized() const {
    Json root = Json::Object{};
    for (const auto& [key, value] : _values) {
        // index() is 0 for int32_t, 1 for float and 2 for string, so kSections and Value must keep
        // the same order.
        root[kSections[value.index()]][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return root.Dump(2);
}

void Preferences::Flush() {
    // Must come first: an older snapshot could otherwise land on top of this one, and a failed one
    // must raise _isChanged before it is tested.
    FinishBackgroundWrite();
    if (!_isChanged || _path.empty()) return;
    try {
        WriteFileAtomically(_path, Serialized());
        _isChanged = false;
    } catch (const std::exception& error) {
        Log::Error("The preferences cannot be saved: {}", error.what());
    }
}

void Preferences::FlushInBackground() {
    // A zero wait merely asks whether the thread is done. _isChanged stays raised, so a later call
    // picks the changes up.
    if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FinishBackgroundWrite();
    if (!_isChanged || _path.empty()) return;

    // Copies of the path and the text let the game go on changing values during the write.
    const auto write = [path = _path, text = Serialized()] {
        try {
            WriteFileAtomically(path, text);
            return std::string();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    };
    try {
        _writing = std::async(std::launch::async, write);
        // Lowered only once the thread has started; a Set from here on raises it for the next
        // flush.
        _isChanged = false;
    } catch (const std::system_error&) {
        Flush();  // No thread to be had: on this one, then.
    }
}

void Preferences::FinishBackgroundWrite() {
    if (!_writing.valid()) return;
    // get() leaves the future invalid, so each result is handled once.
    const std::string error = _writing.get();
    if (error.empty()) return;
    _isChanged = true;
    Log::Error("The preferences cannot be saved: {}", error);
}

}  // namespace ironwake

/*
 * Splits a text into characters, each with the style that the tags around it ask for. At every
 * position OpenTags first tries to take a tag off the front; when it refuses, one character is
 * taken instead and given the current style. A tag that is not understood therefore comes out as
 * ordinary characters, starting with its bracket.
 */
#include "engine/canvas/text/rich_text.h"

#include <charconv>

#include "engine/canvas/text/utf8.h"

namespace ironwake {

namespace {

constexpr float kLargestSize = 400;

// Softer than the pure colours, which are hard to read on a dark panel.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"},  {"black", "#000000"},  {"grey", "#8FA6BA"}, {"red", "#F0564A"},  {"green", "#5BD67A"},
    {"yellow", "#FFE15A"}, {"orange", "#FFB938"}, {"cyan", "#3CC8E8"}, {"blue", "#4C8DFF"}, {"purple", "#B07CFF"}};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (name == value) return ParseColor(hex);
    }
    return ParseColor(value);
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value has to be a number above zero: "40px" is refused, and 900 becomes 400.
    const bool isValid = error == std::errc() && end == value.data() + value.size() && size > 0;
    return isValid ? std::optional(std::min(size, kLargestSize)) : std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    // Takes a tag off the front of the text, if one is there.
    bool Take(std::string_view& text) {
        // The text must not be empty. On refusal it is left untouched, so the caller still finds
        // the bracket there.
        if (text.front() != '<') return false;
        const size_t end = text.find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Markup Current() const {
        Markup markup{.IsBold = _boldDepth > 0, .Size = {}, .Tint = {}};
        if (!_sizes.empty()) markup.Size = _sizes.back();
        if (!_colors.empty()) markup.Tint = _colors.back();
        return markup;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Two opening tags need two closing ones, and a stray closing tag cannot push the
            // depth below zero, where it would cancel a later opening one.
            _boldDepth = std::max(0, _boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (tag.starts_with("size=")) return Open(_sizes, ReadSize(ValueOf(tag)));
        if (tag.starts_with("color=")) return Open(_colors, ReadColor(ValueOf(tag)));
        return false;
    }

    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& values, std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& values) {
        if (!values.empty()) values.pop_back();
        // A closing tag with nothing to close is still a tag, so it vanishes from the text.
        return true;
    }

    int _boldDepth = 0;
    // Sizes and colours are kept apart, so tags of different kinds may close in any order. With
    // size 40 and then 20 open, closing one brings back 40.
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<MarkedCharacter> ParseRichText(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (!tags.Take(text)) characters.push_back({TakeCodePoint(text), tags.Current()});
    }
    return characters;
}

std::vector<MarkedCharacter> ParsePlainText(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    while (!text.empty()) characters.push_back({TakeCodePoint(text), {}});
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copying single bytes cannot split a character at a false tag, since a bracket's byte
        // never occurs inside a longer UTF-8 sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace ironwake

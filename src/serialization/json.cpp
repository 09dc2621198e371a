/*
 * Parses, prints and reads JSON values while keeping numbers as text. Parse feeds the parser's
 * events to a Builder, which keeps unfinished containers on a stack and hands each finished value
 * to its parent or to Root. Dump walks the value with a Printer that appends to one string. The
 * typed accessors go through As, which throws JsonError for a wrong kind, and digits turn into a
 * machine number only in AsInteger and AsDouble.
 */
#include "serialization/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ironwake {

namespace {

// Builds a Json from the parser's stream of events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json Root;

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    // The parsed double is dropped and the text kept, so 0.10 stays 0.10, and an integer beyond 64
    // bits, which also arrives here, keeps its digits.
    bool number_float(double, const std::string& text) override {
        // The parser writes the process locale's decimal separator into the text.
        Json::Number number{text};
        std::ranges::replace(number.Text, ',', '.');
        return Add(std::move(number));
    }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The null is a placeholder that Add overwrites when the member's value arrives. Repeated
        // names are all kept, and Find returns the first.
        _open.back().Members().emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // Values are copied and destroyed recursively, so hostile nesting must not reach the stack's limit.
    static constexpr size_t kMaxDepth = 128;

    // An empty stack means the value is the whole document. Otherwise it joins the innermost open
    // container: appended to a list, or stored in the member that key added last.
    bool Add(Json value) {
        if (_open.empty()) {
            Root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Items().push_back(std::move(value));
        } else {
            _open.back().Members().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Tested before the push, so 128 open containers are accepted and the 129th is refused.
        if (_open.size() == kMaxDepth) throw JsonError("values are nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container leaves the stack before Add runs, so Add sees its parent, or an empty
        // stack for the outermost one.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
};

class Printer {
public:
    std::string Text;

    explicit Printer(int indent) : _indent(indent) {}

    void Print(const Json& value) {
        if (value.IsNull()) {
            Text += "null";
        } else if (value.IsBool()) {
            Text += value.AsBool() ? "true" : "false";
        } else if (value.IsNumber()) {
            Text += value.NumberText();
        } else if (value.IsString()) {
            PrintString(value.AsString());
        } else if (value.IsArray()) {
            PrintList('[', value.Items(), ']');
        } else {
            PrintList('{', value.Members(), '}');
        }
    }

private:
    void Print(const Json::Object::value_type& member) {
        PrintString(member.first);
        Text += _indent > 0 ? ": " : ":";
        Print(member.second);
    }

    void PrintString(const std::string& text) {
        // The library does the escaping; bytes that are not valid UTF-8 are replaced instead of
        // making it throw.
        Text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void PrintList(char open, const auto& entries, char close) {
        Text += open;
        ++_depth;
        for (const auto& entry : entries) {
            if (&entry != &entries.front()) Text += ',';
            BreakLine();
            Print(entry);
        }
        // The depth drops before the last break, so the closing bracket lines up with the line
        // that opened it. An empty list gets no breaks and stays [].
        --_depth;
        if (!entries.empty()) BreakLine();
        Text += close;
    }

    void BreakLine() {
        if (_indent > 0) Text.append(1, '\n').append(_depth * _indent, ' ');
    }

    int _indent;
    int _depth = 0;
};

// JSON has no numbers for the values that are not finite, so those become texts.
Json FromReal(std::floating_point auto value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = fmt::to_string(value);
    // Keeps a whole real recognizable as a real: 5 becomes 5.0, while 1e+20 already has its e.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return Json::Number{text};
}

template <class T>
T ParseNumber(const std::string& text, std::string_view expected) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, and the string's terminator shows
    // whether that was the end. Read as a whole number, 42 passes, but 5.0 stops at the point and
    // throws.
    if (error != std::errc() || *end != '\0') throw JsonError(fmt::format("expected {}, found {}", expected, text));
    return value;
}

}  // namespace

Json::Json(int64_t value) : Json(Number{std::to_string(value)}) {}
Json::Json(uint64_t value) : Json(Number{std::to_string(value)}) {}
// Formatted as a float, not widened, so 0.1f gives 0.1 rather than 0.10000000149011612.
Json::Json(float value) : Json(FromReal(value)) {}
Json::Json(double value) : Json(FromReal(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string Json::Dump(int indent) const {
    Printer printer(indent);
    printer.Print(*this);
    return std::move(printer.Text);
}

template <class T>
const T& Json::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    // Indexed by the variant's alternative, so the order must match that of _value.
    constexpr std::string_view kKinds[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", expected, kKinds[_value.index()]));
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}

int64_t Json::AsInteger() const {
    return ParseNumber<int64_t>(NumberText(), "a whole number");
}

double Json::AsDouble() const {
    return ParseNumber<double>(NumberText(), "a number in range");
}

const std::string& Json::NumberText() const {
    return As<Number>("a number").Text;
}

const std::string& Json::AsString() const {
    return As<std::string>("a text");
}

const Json::Array& Json::Items() const {
    return As<Array>("a list");
}

Json::Array& Json::Items() {
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Object& Json::Members() const {
    return As<Object>("an object");
}

Json::Object& Json::Members() {
    return const_cast<Object&>(std::as_const(*this).Members());
}

const Json* Json::Find(std::string_view name) const {
    for (const auto& [key, value] : Members()) {
        if (key == name) return &value;
    }
    return nullptr;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) _value = Object();
    if (const Json* member = Find(name)) return const_cast<Json&>(*member);
    // Members sit in a vector, so adding one may move the others and invalidate references
    // returned earlier.
    return Members().emplace_back(name, Json()).second;
}

bool Json::operator==(const Json& other) const {
    // Numbers compare as text and members in order, so 5 and 5.0 differ.
    return _value == other._value;
}

}  // namespace ironwake

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "serialization/serialization_error.h"

namespace ironwake {

class JsonError : public SerializationError {
public:
    using SerializationError::SerializationError;
};

// A JSON value. Members keep their order, and numbers their digits, so that no amount is rounded on the way in.
// Reading a value as a kind that it is not throws JsonError.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    struct Number {
        std::string Text;
        bool operator==(const Number&) const = default;
    };

    Json() = default;
    Json(std::same_as<bool> auto value) : _value(value) {}
    Json(int32_t value) : Json(int64_t{value}) {}
    Json(uint32_t value) : Json(int64_t{value}) {}
    Json(int64_t value);
    Json(uint64_t value);
    Json(float value);
    Json(double value);
    Json(Number value) : _value(std::move(value)) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    Json(Array items) : _value(std::move(items)) {}
    Json(Object members) : _value(std::move(members)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws JsonError with the line and column of the fault.
    static Json Parse(std::string_view text);

    // On one line, or with each level indented by so many blanks.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsNumber() const { return std::holds_alternative<Number>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& NumberText() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    // The member of an object with this name, or null.
    const Json* Find(std::string_view name) const;

    // The member with this name, added when missing; a null value becomes an object first.
    Json& operator[](std::string_view name);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, Number, std::string, Array, Object> _value;
};

}  // namespace ironwake

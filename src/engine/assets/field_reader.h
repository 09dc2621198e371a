#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "base/enum_names.h"
#include "base/fields.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_object.h"

// How templates and data assets write each type of field; docs/templates.md has the table. To teach them a new
// type, declare a `void ReadField(const FieldSource&, Type&)` beside it.

namespace ironwake {

class Json;
struct Binding;
struct Color;
struct Curve;
struct Gradient;
struct Rect;

// One value in a content file, and the objects that references in it are relative to.
struct FieldSource {
    const Json& Raw;
    SceneObject* Owner = nullptr;
    SceneObject* TemplateRoot = nullptr;

    // The value, or what the theme has under its "$name".
    const Json& Value() const;
    FieldSource At(const Json& inner) const { return {inner, Owner, TemplateRoot}; }

    bool IsNull() const;
    bool IsText() const;
    const std::string& Text() const;

    // The items of a list. Any other value is a list of one.
    std::vector<FieldSource> Items() const;

    // Gives each member of an object to `read`, which returns false for a name that it does not know.
    // The members of a "style" come first.
    void ForEachMember(const std::function<bool(const std::string&, const FieldSource&)>& read) const;

    // The object that the value names: a path in the template, or "@" and the path of another template.
    Ref<SceneObject> FindObject() const;

    [[noreturn]] void Fail(const std::string& problem) const;
};

// Runs `read`, putting the place before the message of whatever it throws.
void ReadingAt(std::string_view place, const std::function<void()>& read);

// Gives the contents of "<path>.json" to `read`. Returns false when there is no such file.
bool ReadDataFile(const std::string& path, const std::function<void(const FieldSource&)>& read);

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int32_t& value);
void ReadField(const FieldSource& source, uint32_t& value);
void ReadField(const FieldSource& source, int64_t& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, double& value);
void ReadField(const FieldSource& source, std::string& value);
void ReadField(const FieldSource& source, Json& value);
void ReadField(const FieldSource& source, Vec2& value);
void ReadField(const FieldSource& source, Vec3& value);
void ReadField(const FieldSource& source, Vec4& value);
void ReadField(const FieldSource& source, Quat& value);
void ReadField(const FieldSource& source, Rect& value);
void ReadField(const FieldSource& source, Color& value);
void ReadField(const FieldSource& source, Curve& value);
void ReadField(const FieldSource& source, Gradient& value);
void ReadField(const FieldSource& source, LayerMask& value);
void ReadField(const FieldSource& source, Binding& value);
void ReadField(const FieldSource& source, Ref<SceneObject>& value);

int ReadEnumValue(const FieldSource& source, std::span<const EnumEntry> entries);

template <class E>
requires std::is_enum_v<E>
void ReadField(const FieldSource& source, E& value) {
    value = static_cast<E>(ReadEnumValue(source, EnumEntries<E>()));
}

// Returns whether the object has a field of this name.
template <HasFields T>
bool ReadNamedField(const FieldSource& source, T& object, std::string_view name) {
    bool isKnown = false;
    ForEachField(object, [&](std::string_view fieldName, auto& field) {
        if (fieldName != name) return;
        ReadField(source, field);
        isKnown = true;
    });
    return isKnown;
}

// Fields that the file leaves out keep their values.
template <HasFields T>
void ReadField(const FieldSource& source, T& object) {
    source.ForEachMember(
        [&](const std::string& name, const FieldSource& member) { return ReadNamedField(member, object, name); });
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& value) {
    if (source.IsNull()) return value.reset();
    ReadField(source, value ? *value : value.emplace());
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& values) {
    values.clear();
    for (const FieldSource& item : source.Items()) ReadField(item, values.emplace_back());
}

template <class T, size_t Size>
void ReadField(const FieldSource& source, std::array<T, Size>& values) {
    const std::vector<FieldSource> items = source.Items();
    if (items.size() != Size) source.Fail("expected a list of " + std::to_string(Size));
    for (size_t i = 0; i < Size; ++i) ReadField(items[i], values[i]);
}

template <class Key, class T, class Order>
void ReadField(const FieldSource& source, std::map<Key, T, Order>& values) {
    source.ForEachMember([&](const std::string& name, const FieldSource& member) {
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<Key> key = ParseEnum<Key>(name);
            if (key) ReadField(member, values[*key]);
            return key.has_value();
        } else {
            ReadField(member, values[name]);
            return true;
        }
    });
}

template <class T>
void ReadField(const FieldSource& source, Ref<T>& value) {
    const Ref<SceneObject> object = source.FindObject();
    value = object ? object->GetComponent<T>() : nullptr;
    if (object && !value) source.Fail(object->Path() + " has no " + std::string(TypeName<T>()));
}

// An asset is named by its resource path; a data asset may also be written in place.
template <class T>
void ReadField(const FieldSource& source, std::shared_ptr<T>& asset) {
    using Asset = std::remove_const_t<T>;
    if (source.IsNull()) return asset.reset();
    if constexpr (HasFields<Asset>) {
        if (!source.IsText()) {
            const auto inPlace = std::make_shared<Asset>();
            ReadField(source, *inPlace);
            asset = inPlace;
            return;
        }
    }
    asset = Resources::Require<Asset>(source.Text());
}

template <class T>
std::shared_ptr<T> Resources::ReadDataAsset(const std::string& path) {
    const auto asset = std::make_shared<T>();
    return ReadDataFile(path, [&](const FieldSource& source) { ReadField(source, *asset); }) ? asset : nullptr;
}

}  // namespace ironwake

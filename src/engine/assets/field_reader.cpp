/*
 * Turns JSON values from templates and data files into typed fields. A FieldSource pairs a value
 * with the objects that its references start from, and a ReadField overload takes from it what its
 * type needs, often by reading simpler types through Read. Value() follows "$name" into the theme
 * and Raw does not, so a reader's choice between them matters. Fail throws without a place, and
 * the ReadingAt calls around it add one on the way up.
 */
#include "engine/assets/field_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"
#include "serialization/json.h"

namespace ironwake {

namespace {

struct Theme {
    Json Values = Resources::ReadJson("Theme");
};

// Looks up again what it finds, so a theme entry may itself be another "$name". The result is
// `value` itself or refers into the theme; it is never a copy.
const Json& LookUp(const Json& value) {
    if (!value.IsString() || !value.AsString().starts_with('$')) return value;
    const Json* named = Global<Theme>().Values.Find(std::string_view(value.AsString()).substr(1));
    if (!named) throw AssetError("the theme has no " + value.AsString());
    return LookUp(*named);
}

// Starts from a value-initialised T, so members that the source leaves out have their defaults.
template <class T>
T Read(const FieldSource& source) {
    T value{};
    ReadField(source, value);
    return value;
}

template <class T>
T ReadInteger(const FieldSource& source) {
    const int64_t value = source.Value().AsInteger();
    // std::in_range compares by value across signedness, so -1 fails for uint32_t instead of
    // wrapping to 4294967295.
    if (!std::in_range<T>(value)) source.Fail("the number is out of range");
    return static_cast<T>(value);
}

// A single number stands for all components.
template <class Vector>
Vector ReadVector(const FieldSource& source) {
    if (source.Value().IsNumber()) return Vector(Read<float>(source));
    const auto numbers = Read<std::array<float, Vector::length()>>(source);
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = numbers[i];
    return vector;
}

// Paths are built from the starting object with a leading slash, such as "/Hull/Gun". The tail has
// one as well, so "/Gun" matches whole names and not "/Hull/BigGun".
void CollectEndingWith(SceneObject& object, const std::string& path, const std::string& tail,
                       std::vector<SceneObject*>& found) {
    for (SceneObject* child : object.ChildrenView()) {
        const std::string childPath = path + "/" + child->Name;
        if (childPath.ends_with(tail)) found.push_back(child);
        CollectEndingWith(*child, childPath, tail, found);
    }
}

// An exact path wins; otherwise the tail of one will do, if only one path ends so.
Ref<SceneObject> FindBelow(SceneObject& object, const std::string& path) {
    if (const Ref<SceneObject> exact = object.Find(path)) return exact;
    std::vector<SceneObject*> found;
    CollectEndingWith(object, "", "/" + path, found);
    // With both "Hull/Gun" and "Deck/Gun" below, "Gun" alone is refused, and the message names the
    // first two.
    if (found.size() > 1) throw AssetError(fmt::format("{} or {}?", found[0]->Path(), found[1]->Path()));
    return found.empty() ? nullptr : found.front();
}

// The first component with the action wins, in the object's order. Of throws when the search meets
// an unregistered class.
bool BindOn(const SceneObject& object, std::string_view actionName, Binding& binding) {
    for (const auto& component : object.Components()) {
        const auto& actions = ComponentType::Of(*component).Actions;
        if (const auto action = actions.find(actionName); action != actions.end()) {
            binding.Target = *component;
            // Points into the type registry, which does not change once main runs, so the pointer
            // stays good.
            binding.Method = &action->second;
            return true;
        }
    }
    return false;
}

}  // namespace

const Json& FieldSource::Value() const {
    return LookUp(Raw);
}

// Looks at Raw: only a null written in place counts, not one that a theme name leads to.
bool FieldSource::IsNull() const {
    return Raw.IsNull();
}

bool FieldSource::IsText() const {
    return Value().IsString();
}

const std::string& FieldSource::Text() const {
    return Value().AsString();
}

// A theme name for a list is followed first; the items keep this source's Owner and TemplateRoot.
std::vector<FieldSource> FieldSource::Items() const {
    if (!Value().IsArray()) return {*this};
    std::vector<FieldSource> items;
    for (const Json& item : Value().Items()) items.push_back(At(item));
    return items;
}

void FieldSource::ForEachMember(const std::function<bool(const std::string&, const FieldSource&)>& read) const {
    // Styles go first so that the object's own members, read after them, win. A style may be one
    // object or a list of them, and may have a "style" of its own.
    if (const Json* style = Value().Find("style")) {
        for (const FieldSource& each : At(*style).Items()) ReadingAt("style", [&] { each.ForEachMember(read); });
    }
    for (const auto& member : Value().Members()) {
        if (member.first == "style") continue;
        ReadingAt(member.first, [&] {
            if (!read(member.first, At(member.second))) Fail("there is no such field");
        });
    }
}

// Without an Owner, as in data files, only null and "@" paths work. A path without a leading slash
// is tried below Owner, then below the template's root; an ambiguous one throws in FindBelow and
// never reaches the second search.
Ref<SceneObject> FieldSource::FindObject() const {
    if (IsNull()) return nullptr;
    const std::string& path = Text();
    if (path.starts_with('@')) return RequireTemplate(path.substr(1));
    if (!Owner) Fail("only \"@\" and a template's path can be named here");
    if (path == ".") return Owner;
    if (path == "/") return TemplateRoot;

    Ref<SceneObject> found = path.starts_with('/') ? TemplateRoot->Find(path.substr(1)) : FindBelow(*Owner, path);
    if (!found) found = FindBelow(*TemplateRoot, path);
    if (!found) Fail("there is no object \"" + path + "\"");
    return found;
}

void FieldSource::Fail(const std::string& problem) const {
    throw AssetError(problem);
}

// Nested calls build the message from the outside in, such as "Ship.json: Hull: the number is out
// of range". Any std::exception comes out as an AssetError.
void ReadingAt(std::string_view place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", place, error.what()));
    }
}

bool ReadDataFile(const std::string& path, const std::function<void(const FieldSource&)>& read) {
    if (!Resources::Locate(path + ".json")) return false;
    const Json contents = Resources::ReadJson(path);
    // The source refers to `contents`, which ends with this call, so `read` must not keep it.
    ReadingAt(path + ".json", [&] { read({contents}); });
    return true;
}

void ReadField(const FieldSource& source, bool& value) {
    value = source.Value().AsBool();
}

void ReadField(const FieldSource& source, int32_t& value) {
    value = ReadInteger<int32_t>(source);
}

void ReadField(const FieldSource& source, uint32_t& value) {
    value = ReadInteger<uint32_t>(source);
}

void ReadField(const FieldSource& source, int64_t& value) {
    value = source.Value().AsInteger();
}

void ReadField(const FieldSource& source, float& value) {
    value = static_cast<float>(source.Value().AsDouble());
}

void ReadField(const FieldSource& source, double& value) {
    value = source.Value().AsDouble();
}

void ReadField(const FieldSource& source, std::string& value) {
    // Raw keeps a text that begins with "$" as written, where Value() would look it up in the
    // theme.
    value = source.Raw.AsString();
}

void ReadField(const FieldSource& source, Json& value) {
    value = source.Raw;
}

void ReadField(const FieldSource& source, Vec2& value) {
    value = ReadVector<Vec2>(source);
}

void ReadField(const FieldSource& source, Vec3& value) {
    value = ReadVector<Vec3>(source);
}

void ReadField(const FieldSource& source, Vec4& value) {
    value = ReadVector<Vec4>(source);
}

void ReadField(const FieldSource& source, Quat& value) {
    // Four numbers are x, y, z, w, though Quat's constructor takes w first. Anything else is read
    // as Euler angles, where a single number stands for all three.
    if (source.Items().size() != 4) {
        value = FromEuler(Read<Vec3>(source));
        return;
    }
    const Vec4 parts = Read<Vec4>(source);
    value = Quat(parts.w, parts.x, parts.y, parts.z);
}

void ReadField(const FieldSource& source, Rect& value) {
    const Vec4 numbers = Read<Vec4>(source);
    value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
}

void ReadField(const FieldSource& source, Color& value) {
    if (const size_t at = source.Raw.IsString() ? source.Raw.AsString().find('@') : 0;
        at != 0 && at != std::string::npos) {
        const std::string& text = source.Raw.AsString();
        value = Read<Color>(source.At(text.substr(0, at)));
        value.A = Read<float>(source.At(Json::Number{text.substr(at + 1)}));
    } else if (source.IsText()) {
        const std::optional<Color> color = ParseColor(source.Text());
        if (!color) source.Fail("\"" + source.Text() + "\" is no colour");
        value = *color;
    } else {
        // Three numbers get an alpha of 1. A single number goes through Vec4 and so fills all four
        // parts.
        value = ToColor(source.Items().size() == 3 ? Vec4(Read<Vec3>(source), 1) : Read<Vec4>(source));
    }
}

// The first key decides for the whole list: if it has four numbers, they fill a key's members in
// order; otherwise the keys are pairs for Linear. An empty list has no first key and goes to
// Linear too.
void ReadField(const FieldSource& source, Curve& value) {
    const std::vector<FieldSource> keys = source.Items();
    if (source.Value().IsNumber()) {
        value = Curve::Constant(Read<float>(source));
    } else if (!keys.empty() && keys.front().Items().size() == 4) {
        value.Keys.clear();
        for (const Vec4& key : Read<std::vector<Vec4>>(source)) value.Keys.push_back({key.x, key.y, key.z, key.w});
    } else {
        value = Curve::Linear(Read<std::vector<Vec2>>(source));
    }
}

void ReadField(const FieldSource& source, Gradient& value) {
    const std::vector<FieldSource> keys = source.IsText() ? std::vector{source} : source.Items();
    // Keys without a position are spread evenly: three colours land at 0, 0.5 and 1. The minimum
    // of 1 keeps a lone key from dividing by zero.
    const float lastIndex = std::max(1.0f, static_cast<float>(keys.size()) - 1);
    value.Keys.clear();
    for (const FieldSource& key : keys) {
        // A key with its own position still counts, so a bare colour after it is placed by its
        // index in the whole list.
        if (key.Raw.IsArray() && key.Items().size() == 2) {
            value.Keys.push_back({Read<float>(key.Items()[0]), Read<Color>(key.Items()[1])});
        } else {
            value.Keys.push_back({static_cast<float>(value.Keys.size()) / lastIndex, Read<Color>(key)});
        }
    }
}

void ReadField(const FieldSource& source, LayerMask& value) {
    // {"except": ["Water"]} is every layer but Water. The inner value is read as a mask, so a
    // single name works there too.
    if (const Json* except = source.Value().IsObject() ? source.Value().Find("except") : nullptr) {
        value = ~Read<LayerMask>(source.At(*except));
        return;
    }
    value = {};
    for (const FieldSource& name : source.Items()) value = value | LayerMask::Of(LayerNamed(name.Text()));
}

void ReadField(const FieldSource& source, Binding& value) {
    // Cleared first, so that null unbinds and an earlier argument does not linger.
    value = {};
    if (source.IsNull()) return;

    std::string call = source.Text();
    // "Door:Open(fast)" has 15 characters and its bracket at 9, so the argument is the 15 - 9 - 2
    // = 4 characters of "fast". It is cut off before the colon is looked for, since it may contain
    // one.
    if (const size_t open = call.find('('); open != std::string::npos && call.ends_with(')')) {
        value.Argument = call.substr(open + 1, call.size() - open - 2);
        call.erase(open);
    }
    if (const size_t colon = call.find(':'); colon != std::string::npos) {
        if (BindOn(*source.At(call.substr(0, colon)).FindObject(), call.substr(colon + 1), value)) return;
    } else {
        // Without an object path, the search climbs from Owner through its parents, and the
        // nearest object with the action wins.
        for (Ref<SceneObject> object = source.Owner; object; object = object->Parent()) {
            if (BindOn(*object, call, value)) return;
        }
    }
    source.Fail("no component has the action \"" + call + "\"");
}

void ReadField(const FieldSource& source, Ref<SceneObject>& value) {
    value = source.FindObject();
}

int ReadEnumValue(const FieldSource& source, std::span<const EnumEntry> entries) {
    const auto entry = std::ranges::find(entries, source.Text(), &EnumEntry::Name);
    if (entry != entries.end()) return entry->Value;

    std::vector<std::string_view> names;
    std::ranges::transform(entries, std::back_inserter(names), &EnumEntry::Name);
    source.Fail(fmt::format("\"{}\" is none of {}", source.Text(), fmt::join(names, ", ")));
}

}  // namespace ironwake

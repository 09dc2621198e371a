/*
 * Reads animation keys from asset data and poses objects from them. Sample splits each track's
 * name into an object and a property, has Evaluate work out the value at that time, and has
 * SetProperty write it to the transform or to a component's field. Keys must be in order of time,
 * since both the search and the clip's length rely on it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/component_type.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "serialization/json.h"

namespace ironwake {

namespace {

AnimationKey Evaluate(const std::vector<AnimationKey>& keys, float time) {
    // Finds the first key later than `time`. Before the first key its value holds, and from the
    // last key on the last one does. There must be at least one key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::Time);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();

    const AnimationKey& previous = *std::prev(next);
    // The pace is that of the key being approached. Between 10 at time 1 and 20 at time 3, a
    // linear pace at time 1.5 gives a progress of 0.25 and a value of 12.5.
    const float progress = Eased(next->Pace, InverseLerp(previous.Time, next->Time, time));
    // Unclamped, so a progress outside 0 to 1 carries the value past its keys.
    return {time, LerpUnclamped(previous.Value, next->Value, progress),
            std::max(previous.Dimensions, next->Dimensions)};
}

Json ToJson(const AnimationKey& key) {
    // Component fields are set through the same reader as asset data, so a key is turned back into
    // the form it would have there.
    if (key.Dimensions == 1) return key.Value.x;
    Json::Array numbers;
    for (int i = 0; i < key.Dimensions; ++i) numbers.emplace_back(key.Value[i]);
    return numbers;
}

bool SetField(SceneObject& object, std::string_view componentName, std::string_view field, const AnimationKey& key) {
    const ComponentType* type = ComponentType::Find(componentName);
    for (const auto& component : object.Components()) {
        // Only the first component of the type is set.
        if (type && ComponentType::Find(*component) == type) return type->ReadField({ToJson(key)}, *component, field);
    }
    return false;
}

bool SetProperty(SceneObject& object, std::string_view property, const AnimationKey& key) {
    // Split at the first dot, so any further dots stay in the field's name.
    if (const size_t dot = property.find('.'); dot != std::string_view::npos) {
        return SetField(object, property.substr(0, dot), property.substr(dot + 1), key);
    }
    if (property == "position") {
        object.SetLocalPosition(Vec3(key.Value));
    } else if (property == "rotation") {
        // A single number turns the object about z.
        object.SetLocalRotation(FromEuler(key.Dimensions == 1 ? Vec3(0, 0, key.Value.x) : Vec3(key.Value)));
    } else if (property == "scale") {
        // Two numbers leave the depth at 1.
        object.SetLocalScale(Vec3(key.Value.x, key.Value.y, key.Dimensions == 2 ? 1 : key.Value.z));
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ReadField(const FieldSource& source, AnimationKey& key) {
    const std::vector<FieldSource> parts = source.Items();
    if (parts.size() != 2 && parts.size() != 3) source.Fail("expected [time, value] or [time, value, ease]");
    ReadField(parts[0], key.Time);
    if (parts.size() == 3) ReadField(parts[2], key.Pace);

    // A text can only be a colour, which always fills all four numbers.
    if (parts[1].Raw.IsString()) {
        Color color;
        ReadField(parts[1], color);
        key.Value = ToVec4(color);
        key.Dimensions = 4;
        return;
    }
    std::vector<float> numbers;
    ReadField(parts[1], numbers);
    if (numbers.empty() || numbers.size() > 4) source.Fail("a value has one to four numbers");
    key.Dimensions = static_cast<int>(numbers.size());
    // A lone number fills all four places, so a scale of 2 is even on every axis. Otherwise the
    // places not given stay zero.
    key.Value = Vec4(key.Dimensions == 1 ? numbers[0] : 0);
    for (int i = 0; i < key.Dimensions; ++i) key.Value[i] = numbers[i];
}

float AnimationClip::Length() const {
    float length = 0;
    for (const auto& [target, keys] : Tracks) {
        if (!keys.empty()) length = std::max(length, keys.back().Time);
    }
    // An event after the last key lengthens the clip: a last key at 1 and an event at 1.5 make
    // 1.5, and the final pose holds in between.
    for (const AnimationEvent& event : Events) length = std::max(length, event.Time);
    return length;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const auto& [name, keys] : Tracks) {
        if (keys.empty()) continue;
        const std::string_view target = name;
        const size_t colon = target.find(':');
        const Ref<SceneObject> object = colon == std::string_view::npos ? root : root.Find(target.substr(0, colon));
        // Without a colon, `npos + 1` wraps round to 0, and the whole name is the property.
        if (!object || !SetProperty(*object, target.substr(colon + 1), Evaluate(keys, time))) {
            throw AssetError("there is no \"" + name + "\" to animate");
        }
    }
}

}  // namespace ironwake

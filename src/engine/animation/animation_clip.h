#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/easing.h"
#include "engine/scene/scene_object.h"

namespace ironwake {

struct FieldSource;

// A value at a moment, and the pace at which it is reached from the key before.
struct AnimationKey {
    float Time = 0;
    Vec4 Value{0};
    // How many of the four numbers count.
    int Dimensions = 1;
    Ease Pace = Ease::Linear;
};

// [time, value] or [time, value, ease], where the value is a number, a list of numbers or a colour.
void ReadField(const FieldSource& source, AnimationKey& key);

// At this time of the clip, the action of this name is called on the components of the animated object.
struct AnimationEvent {
    float Time = 0;
    std::string FunctionName;

    static void Fields(auto& self, auto&& field) {
        field("time", self.Time);
        field("call", self.FunctionName);
    }
};

// Keyframes for an object and those below it, in the interface or in the world.
struct AnimationClip {
    // By what they move: "position", "rotation", "scale", or a component's field such as "CanvasGroup.alpha".
    // A path and a colon come first for an object below the animated one: "Mast/Radar:rotation".
    std::map<std::string, std::vector<AnimationKey>> Tracks;
    std::vector<AnimationEvent> Events;
    bool Loops = false;

    static void Fields(auto& self, auto&& field) {
        field("tracks", self.Tracks);
        field("events", self.Events);
        field("loop", self.Loops);
    }

    // The time of the last key or event.
    float Length() const;
    // Poses the object as at this time. Throws when a track names something that is not there.
    void Sample(SceneObject& root, float time) const;
};

}  // namespace ironwake

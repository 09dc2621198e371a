#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace ironwake {

// Plays one clip at a time on its object, until the clip ends or the object is deactivated.
class ClipPlayer : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("unscaledTime", self._usesUnscaledTime); }

    bool IsPlaying() const { return _playback.IsRunning(); }
    void Stop() { _playback.Stop(); }

protected:
    // The first key shows at once.
    void PlayClip(std::shared_ptr<const AnimationClip> clip);

private:
    Routine Run(std::shared_ptr<const AnimationClip> clip);
    void RaiseEvents(const AnimationClip& clip, float after, float until);

    // What moves on a menu needs this, since the game stands still there.
    bool _usesUnscaledTime = false;
    RoutineHandle _playback;
};

// A single clip, which as a rule plays whenever its object appears: a dialog that pops up, a radar that turns.
class Animation final : public ClipPlayer {
public:
    bool PlayAutomatically = true;
    std::shared_ptr<const AnimationClip> Clip;

    static void Fields(auto& self, auto&& field) {
        ClipPlayer::Fields(self, field);
        field("clip", self.Clip);
        field("playAutomatically", self.PlayAutomatically);
    }

    // From the start.
    void Play() { PlayClip(Clip); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

// Named switches, each with one clip for turning on and one for turning off: a marker's "Visible".
class Animator final : public ClipPlayer {
public:
    struct Parameter {
        std::shared_ptr<const AnimationClip> On;
        std::shared_ptr<const AnimationClip> Off;
        bool Value = false;

        static void Fields(auto& self, auto&& field) {
            field("on", self.On);
            field("off", self.Off);
        }
    };

    static void Fields(auto& self, auto&& field) {
        ClipPlayer::Fields(self, field);
        field("parameters", self._parameters);
    }

    // A change plays its clip. Throws for a name that the template does not give.
    void SetBool(const std::string& name, bool value);
    // In seconds, of the clip that was started last.
    float CurrentStateLength() const { return _currentLength; }

private:
    // Every switch is off again, so that a pooled object starts afresh.
    void OnDisable() override;

    std::map<std::string, Parameter> _parameters;
    float _currentLength = 0;
};

}  // namespace ironwake

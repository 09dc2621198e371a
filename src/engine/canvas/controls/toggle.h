#pragma once

#include "engine/canvas/controls/control.h"

namespace ironwake {

class ToggleGroup;

// A switch that a click turns on or off.
class Toggle final : public Control {
public:
    // Raised for every change, by the player or by code.
    Event<bool> OnValueChanged;

    static void Fields(auto& self, auto&& field) {
        Control::Fields(self, field);
        field("isOn", self._isOn);
        field("checkmark", self._checkmark);
        field("group", self._group);
    }

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetGroup(Ref<ToggleGroup> group);

private:
    void Wake() override;
    void Activate() override;

    bool _isOn = false;
    // Active exactly while the toggle is on.
    Ref<SceneObject> _checkmark;
    Ref<ToggleGroup> _group;
};

// Toggles of which at most one is on, such as tabs.
class ToggleGroup final : public Component {
public:
    // Whether a click may turn off the one that is on.
    bool AllowSwitchOff = false;

    static void Fields(auto& self, auto&& field) { field("allowSwitchOff", self.AllowSwitchOff); }

private:
    friend class Toggle;

    void Choose(Toggle& toggle);

    Ref<Toggle> _chosen;
};

}  // namespace ironwake

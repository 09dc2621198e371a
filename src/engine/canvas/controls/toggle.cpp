/*
 * Switches a toggle and tells its listeners; through the group, turning one on turns off the one
 * chosen before.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool isOn) {
    // Stored before the calls below, so that whatever they run already sees the new value.
    if (std::exchange(_isOn, isOn) == isOn) return;
    if (isOn && _group) _group->Choose(*this);
    if (_checkmark) _checkmark->SetActive(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group && _group->_chosen == this) _group->_chosen = nullptr;
    _group = group;
    if (_isOn && _group) _group->Choose(*this);
}

void Toggle::Wake() {
    // The fields fill in the group without telling it, so a toggle that starts on reports itself
    // here.
    SetGroup(_group);
    if (_checkmark) _checkmark->SetActive(_isOn);
}

void Toggle::Activate() {
    if (!_isOn || !_group || _group->AllowSwitchOff) SetOn(!_isOn);
}

void ToggleGroup::Choose(Toggle& toggle) {
    const Ref<Toggle> previous = std::exchange(_chosen, toggle);
    if (previous && previous != _chosen) previous->SetOn(false);
}

}  // namespace ironwake

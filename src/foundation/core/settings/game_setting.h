#pragma once

#include <utility>
#include <variant>

#include "base/event.h"
#include "serialization/untyped_value.h"

namespace ironwake {

// A setting with two values: the one that the player has selected, and the one that is in force.
class GameSettingBase {
public:
    virtual ~GameSettingBase() = default;

    Event<> OnSettingChanged;
    Event<> OnSettingApplied;

    bool RequiresApplication() const { return _selected != _applied; }

    void ApplyValue() {
        if (!RequiresApplication()) return;
        _applied = _selected;
        OnSettingApplied.Raise();
    }

    // For storage: these raise nothing.
    const UntypedValue& GetAppliedValueRaw() const { return _applied; }
    void SetAppliedValueRaw(const UntypedValue& value) { _applied = _selected = value; }

protected:
    GameSettingBase() = default;
    explicit GameSettingBase(const UntypedValue& defaultValue) : _applied(defaultValue), _selected(defaultValue) {}

    // A copy takes the values and leaves the subscribers.
    GameSettingBase(const GameSettingBase& other) : _applied(other._applied), _selected(other._selected) {}
    GameSettingBase& operator=(const GameSettingBase& other) {
        _applied = other._applied;
        _selected = other._selected;
        return *this;
    }

    const UntypedValue& SelectedValueRaw() const { return _selected; }

    bool Select(UntypedValue value) {
        if (value == _selected) return false;
        _selected = std::move(value);
        OnSettingChanged.Raise();
        return true;
    }

private:
    UntypedValue _applied;
    UntypedValue _selected;
};

// The typed view of a setting. Reading throws when storage has put a value of another type in it.
template <class T>
class GameSetting : public GameSettingBase {
public:
    const T& AppliedValue() const { return std::get<T>(GetAppliedValueRaw()); }
    const T& SelectedValue() const { return std::get<T>(SelectedValueRaw()); }

    // Whether the selection changed.
    virtual bool SetValue(T value) { return Select(std::move(value)); }

protected:
    GameSetting() = default;
    explicit GameSetting(T defaultValue) : GameSettingBase(UntypedValue(std::move(defaultValue))) {}
};

// Comes into force on `ApplyValue`.
template <class T>
class DelayedSetting : public GameSetting<T> {
public:
    DelayedSetting() = default;
    explicit DelayedSetting(T defaultValue) : GameSetting<T>(std::move(defaultValue)) {}
};

// Comes into force as soon as it is selected.
template <class T>
class ImmediateSetting : public GameSetting<T> {
public:
    ImmediateSetting() = default;
    explicit ImmediateSetting(T defaultValue) : GameSetting<T>(std::move(defaultValue)) {}

    bool SetValue(T value) override {
        if (!this->Select(std::move(value))) return false;
        this->ApplyValue();
        return true;
    }
};

// The base of a setting that something must reload for: it is only selected until then.
template <class T>
class ReloadSetting : public GameSetting<T> {
protected:
    explicit ReloadSetting(T defaultValue) : GameSetting<T>(std::move(defaultValue)) {}
};

}  // namespace ironwake

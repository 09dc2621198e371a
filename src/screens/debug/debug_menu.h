#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"
#include "serialization/layouts/economy_states.h"

// The developers' menu. Only a debug build shows the way in, and only there do the rules obey it.

namespace ironwake {

class Button;
class InputField;
class Label;
class MoneyModule;
class UIManager;

class ShowDebugMenuBtn final : public Component {
private:
    void Start() override;
    void OnEnable() override;
    void ShowDebugMenu();

    Injected<UIManager> _uiManager;
};

class DebugMenu final : public Component {
public:
    static void Actions(auto&& action) { action("OnClosePressed", &DebugMenu::Close); }

    void Close();

private:
    Injected<UIManager> _uiManager;
};

// Shows the coins and gems, and adds or takes away the amount that is typed beside them.
class DebugMenuEconomy final : public Component {
public:
    struct Row {
        Ref<Label> TitleAndCount;
        Ref<InputField> Amount;
        Ref<Button> AddBtn;
        Ref<Button> SpendBtn;

        static void Fields(auto& self, auto&& field) {
            field("titleAndCount", self.TitleAndCount);
            field("amount", self.Amount);
            field("addBtn", self.AddBtn);
            field("spendBtn", self.SpendBtn);
        }
    };

    static void Fields(auto& self, auto&& field) {
        field("soft", self._soft);
        field("hard", self._hard);
    }

private:
    void OnEnable() override;
    void Connect(const Row& row, CurrencyType currency);
    void Change(CurrencyType currency, int32_t amount);
    void UpdateCounts();

    Row _soft;
    Row _hard;
    Injected<MoneyModule> _moneyModule;
};

// The rules have no command that sets the wave, so this panel's controls are shut.
class DebugMenuWaves final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("waveField", self._waveField);
        field("waveSetBtn", self._waveSetBtn);
    }

private:
    void Wake() override;

    Ref<InputField> _waveField;
    Ref<Button> _waveSetBtn;
};

}  // namespace ironwake

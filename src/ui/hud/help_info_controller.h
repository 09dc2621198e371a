/*
 * Declares the hint component and the data that it chooses from. Each HelpData pairs a condition
 * with the text to show when it holds, and the injected modules answer those conditions. The
 * Fields functions hand members to a visitor under fixed names, so renaming a member leaves its
 * key as it was.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "ui/hud/fading_hint.h"

namespace ironwake {

class AchievementsModule;
class CalculatorModule;
class EnemyWavesModule;
class InventoryModule;
class MoneyModule;
class MutationsModule;
class TemporaryUpgradesModule;
class TutorialController;

// Every fourth sub-wave, reminds the player of something that they could buy or claim right now.
class HelpInfoController final : public FadingHint {
public:
    // A new value also needs a case in IsUseful, which answers false for a type that it has no
    // case for.
    enum class HelpType { BuyUpgrade, BuyInventoryItem, BuyTechnology, TakeAchievements };

    struct HelpData {
        // The type is qualified because the member has the same name.
        HelpInfoController::HelpType HelpType = HelpType::BuyUpgrade;
        // The tutorial must have shown this feature first, when it is not empty.
        std::string Feature;
        std::string LocalizationKey;

        static void Fields(auto& self, auto&& field) {
            field("helpType", self.HelpType);
            field("feature", self.Feature);
            field("localizationKey", self.LocalizationKey);
        }
    };

    static void Fields(auto& self, auto&& field) {
        // The base class's fields have to be passed on here, or the visitor would not meet them.
        FadingHint::Fields(self, field);
        field("variations", self._variations);
    }

private:
    void OnEnable() override;
    void OnWaveChanged();
    void ShowHelp();
    bool IsUseful(const HelpData& help) const;

    std::vector<HelpData> _variations;

    Injected<CalculatorModule> _calculator;
    Injected<EnemyWavesModule> _wavesModule;
    Injected<MoneyModule> _moneyModule;
    Injected<InventoryModule> _inventoryModule;
    Injected<MutationsModule> _mutationsModule;
    Injected<TutorialController> _tutorialController;
    Injected<AchievementsModule> _achievementsModule;
    Injected<TemporaryUpgradesModule> _upgradesModule;
};

}  // namespace ironwake

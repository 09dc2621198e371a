#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class ChallengesController;
class IronwakeSettingsModule;
class MoneyModule;
class SkillTreeModule;
class UIManager;
struct SkillTreeDef;

// Buys what is priced in the map's currencies: skills for Technology and buildings for Material. A player who is short
// is offered exactly the missing amount for Hard, and one who is short of that too is shown the shop.
class PurchaseHelper final : public Component {
public:
    using Action = std::function<void()>;

    void TryPurchaseSkill(const SkillTreeDef* skillDef);
    void PurchaseSkill(const SkillTreeDef& skillDef);
    void PurchaseTechCurrencyAndSkill(const SkillTreeDef& skillDef);

    // Always asks first. `typeStr` is the building's name as the player reads it; `onPurchased` sends the command.
    void TryPurchaseMapBuilding(const std::string& typeStr, int32_t price, Action onPurchased);
    void PurchaseMaterialsAndBuild(int32_t price, const Action& onPurchased);

    void OpenPremiumShop();

private:
    int32_t MissingTechnology(const SkillTreeDef& skillDef) const;
    int32_t MissingMaterial(int32_t price) const;
    void OfferConversion(std::string_view descriptionKey, int32_t missing, int32_t rate, Action convert);
    void Ask(std::string_view captionKey, std::string description, std::string_view acceptKey, Action accept);
    void ReportConversion(std::string_view itemId, int32_t hard);

    Injected<SkillTreeModule> _skillsModule;
    Injected<ChallengesController> _challengesController;
    Injected<MoneyModule> _moneyModule;
    Injected<UIManager> _uiManager;
    Injected<IronwakeSettingsModule> _settings;
};

}  // namespace ironwake

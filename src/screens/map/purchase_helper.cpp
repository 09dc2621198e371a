/*
 * Checks the balance, then buys directly or by way of Hard. The Try methods work out what is
 * missing: with enough Technology a skill is bought at once, and with enough Material a building
 * waits for a yes. Otherwise OfferConversion asks, and its answer runs
 * PurchaseTechCurrencyAndSkill or PurchaseMaterialsAndBuild, which buys the shortage first and
 * then the thing itself. If the conversion is refused, the shop opens and the purchase is dropped.
 */
#include "screens/map/purchase_helper.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localized_string.h"
#include "services/analytics/analytics_lifetime_events_helper.h"
#include "services/challenges_controller.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "shared_logic/modules/constants.h"
#include "shared_logic/modules/ironwake_settings_module.h"
#include "shared_logic/modules/money_module.h"
#include "shared_logic/modules/skill_tree_module.h"
#include "ui/generic_dialog.h"
#include "ui/ui_manager.h"

namespace ironwake {

using namespace Constants;
using LocalizedString::GetValue;

REGISTER_COMPONENT(PurchaseHelper);

void PurchaseHelper::TryPurchaseSkill(const SkillTreeDef* skillDef) {
    if (!skillDef) return Log::Error("Cant buy skill, because def is null");

    const int32_t missing = MissingTechnology(*skillDef);
    // A surplus makes this negative: a cost of 50 against 70 in hand gives -20.
    if (missing <= 0) return PurchaseSkill(*skillDef);
    OfferConversion("Warning/NoMapTechnoDescription", missing, _settings->HardByMapTechnology(),
                    [this, skill = *skillDef] { PurchaseTechCurrencyAndSkill(skill); });
}

void PurchaseHelper::PurchaseSkill(const SkillTreeDef& skillDef) {
    // Read before the command, so that the reported amount is the price paid even if buying
    // changes the skill's cost.
    const int32_t cost = _skillsModule->GetSkillCost(skillDef.Id);
    if (!SharedLogicCommand::SkillTreeModule::PurchaseSkill(skillDef.Id)) return;

    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent("BuySkill " + skillDef.Id);
    // One cost goes into three tallies: the total, the one for its currency and the one for
    // skills. The last call counts purchases instead.
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney);
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney, EnumName(_skillsModule->GetCurrency()));
    _challengesController->AddProgress(cost, ChallengeTypes::SpendMoney, ChallengeParammeteres::SkillPurchase);
    _challengesController->AddProgress(1, ChallengeTypes::SkillPurchase);
}

void PurchaseHelper::PurchaseTechCurrencyAndSkill(const SkillTreeDef& skillDef) {
    // Worked out again, since the balance may have changed while the dialog was open.
    const int32_t missing = MissingTechnology(skillDef);
    if (!SharedLogicCommand::PremiumShop_IronwakeModule::PurchaseTechnoPointsByHard(missing)) return OpenPremiumShop();

    PurchaseSkill(skillDef);
    // Uses the shortage from before the conversion, and counts the Hard as spent whether or not
    // the skill purchase went through.
    ReportConversion("PurchaseTechnologyPointsByHard", missing * _settings->HardByMapTechnology());
}

void PurchaseHelper::TryPurchaseMapBuilding(const std::string& typeStr, int32_t price, Action onPurchased) {
    const int32_t missing = MissingMaterial(price);
    if (missing > 0) {
        OfferConversion("Warning/NoMapMaterialsDescription", missing, _settings->HardByMapMaterial(),
                        [this, price, onPurchased] { PurchaseMaterialsAndBuild(price, onPurchased); });
    } else {
        Ask("MapPoint/BuildDlg", GetValue("MapPoint/BuildDescDlg", typeStr, price, GetValue("Material")), "Ok",
            std::move(onPurchased));
    }
}

void PurchaseHelper::PurchaseMaterialsAndBuild(int32_t price, const Action& onPurchased) {
    const int32_t missing = MissingMaterial(price);
    if (!SharedLogicCommand::PremiumShop_IronwakeModule::PurchaseMapMaterialsByHard(missing)) return OpenPremiumShop();

    if (onPurchased) onPurchased();
    ReportConversion("PurchaseMaterialsByHard", missing * _settings->HardByMapMaterial());
}

void PurchaseHelper::OpenPremiumShop() {
    _uiManager->Show("ShopScreen");
    AnalyticsLifetimeEventsHelper::ScreenTransitionButton("OpenPremiumShopScreen");
}

int32_t PurchaseHelper::MissingTechnology(const SkillTreeDef& skillDef) const {
    return _skillsModule->GetSkillCost(skillDef.Id) - _moneyModule->Technology().ToInt32();
}

int32_t PurchaseHelper::MissingMaterial(int32_t price) const {
    return price - _moneyModule->Material().ToInt32();
}

void PurchaseHelper::OfferConversion(std::string_view descriptionKey, int32_t missing, int32_t rate, Action convert) {
    // Quotes both sides: 30 missing at a rate of 2 is offered for 60 Hard.
    Ask("Warning/NoMoneyCaption", GetValue(descriptionKey, missing, missing * rate), "Buy", std::move(convert));
}

void PurchaseHelper::Ask(std::string_view captionKey, std::string description, std::string_view acceptKey,
                         Action accept) {
    // The caption and the accept text come as keys, the description as finished text. Declining
    // does nothing.
    _uiManager->Show<GenericDialog>(GuiScreenType::Dialog)
        ->Setup(
            GetValue(captionKey), std::move(description), ToUpper(GetValue("No")), [] {}, ToUpper(GetValue(acceptKey)),
            std::move(accept));
}

// The Hard counts towards the total and towards its own tally.
void PurchaseHelper::ReportConversion(std::string_view itemId, int32_t hard) {
    AnalyticsLifetimeEventsHelper::SendUiItemClickEvent(itemId);
    _challengesController->AddProgress(hard, ChallengeTypes::SpendMoney);
    _challengesController->AddProgress(hard, ChallengeTypes::SpendMoney, ChallengeParammeteres::Hard);
}

}  // namespace ironwake

/*
 * Gives one spelling to each word that modules otherwise pass around as bare strings. The
 * constants are inline arrays fixed at compile time, so many sources can include them and share
 * one definition. Each group has its own namespace because the same word may occur in several, as
 * Ship does among the challenge parameters and the upgrade entities. The compiler sees only
 * strings, so it cannot tell when a word from the wrong group is passed.
 */
#pragma once

// The words that the rules, the tables and the screens share. Saves and reports hold them, misspellings and all.
namespace ironwake::Constants {

// The statistics that feed achievements and daily challenges.
namespace ChallengeTypes {
// The first half of the pair by which DailyChallengeModule finds the challenges to advance. It
// compares the text exactly, capitals included, so a word that differs from the table's by one
// letter advances nothing and raises no error. Comparing two of these arrays directly with ==
// would compare addresses; one side has to be a std::string or std::string_view.
inline constexpr char CollectMoney[] = "CollectMoney";
inline constexpr char SpendMoney[] = "SpendMoney";
inline constexpr char TemporaryUpgrade[] = "TemporaryUpgrade";
inline constexpr char ReachUpgradeLevel[] = "ReachUpgradeLevel";
inline constexpr char ReachUnitsCount[] = "ReachUnitsCount";
inline constexpr char InventoryItemUpgrade[] = "InventoryItemUpgrade";
inline constexpr char InventoryItemPurchase[] = "InventoryItemPurchase";
inline constexpr char MutationPurchase[] = "MutationPurchase";
inline constexpr char SkillPurchase[] = "SkillPurchase";
inline constexpr char DestroyEnemy[] = "DestroyEnemy";
inline constexpr char ReachGeneration[] = "ReachGeneration";
inline constexpr char ReachWavePack[] = "ReachWavePack";
inline constexpr char OpenChest[] = "OpenChest";
}  // namespace ChallengeTypes

// What a statistic can be narrowed to.
namespace ChallengeParammeteres {
// The second half of the pair. A challenge advances only when both halves equal those of its def:
// CollectMoney with Soft leaves a challenge for CollectMoney with Hard untouched.
inline constexpr char Soft[] = "Soft";
inline constexpr char Hard[] = "Hard";
inline constexpr char Material[] = "Material";
inline constexpr char Technology[] = "Technology";
inline constexpr char Skill[] = "Skill";
inline constexpr char Chest[] = "Chest";
inline constexpr char EndWave[] = "EndWave";
inline constexpr char EndPack[] = "EndPack";
inline constexpr char CapturePoint[] = "CapturePoint";
inline constexpr char ResourceMapReward[] = "ResourceMapReward";
inline constexpr char Purchase[] = "Purchase";
inline constexpr char ShipKill[] = "ShipKill";
inline constexpr char ClaimReward[] = "ClaimReward";
inline constexpr char ScrapItem[] = "ScrapItem";
inline constexpr char DailyChallengeReward[] = "DailyChallengeReward";
// This word also exists as a challenge type, as do InventoryItemUpgrade, InventoryItemPurchase,
// MutationPurchase and SkillPurchase. AddProgress takes type and parameter as two strings, so only
// their order tells the roles apart, and a swapped call still compiles.
inline constexpr char TemporaryUpgrade[] = "TemporaryUpgrade";
inline constexpr char InventoryItemUpgrade[] = "InventoryItemUpgrade";
inline constexpr char InventoryItemPurchase[] = "InventoryItemPurchase";
inline constexpr char MutationPurchase[] = "MutationPurchase";
inline constexpr char MutationRandomPurchase[] = "MutationRandomPurchase";
inline constexpr char PurchaseShip[] = "PurchaseShip";
inline constexpr char SkillPurchase[] = "SkillPurchase";
inline constexpr char Boss[] = "Boss";
inline constexpr char Ship[] = "Ship";
inline constexpr char Torpedo[] = "Torpedo";
inline constexpr char Unit[] = "Unit";
inline constexpr char MachinegunDrone[] = "MachinegunDrone";
inline constexpr char LaserDrone[] = "LaserDrone";
inline constexpr char HealDrone[] = "HealDrone";
inline constexpr char RepairDrone[] = "RepairDrone";
inline constexpr char TutorialStartTime[] = "TutorialStartTime";
}  // namespace ChallengeParammeteres

// The ids of the skill tree's rows.
namespace Skills {
// Ids are text, so renaming a constant is harmless to stored data, while changing its value makes
// it a different id.
inline constexpr char SurvivalInstincts[] = "SurvivalInstincts";
inline constexpr char QuickStart[] = "QuickStart";
inline constexpr char Bulk[] = "Bulk";
inline constexpr char HardenedHull[] = "HardenedHull";
inline constexpr char AdvancedWeapons[] = "AdvancedWeapons";
inline constexpr char HeavyLaser[] = "HeavyLaser";
inline constexpr char CriticalHit[] = "CriticalHit";
inline constexpr char MinersLuck[] = "MinersLuck";
// The value has a small c where the constant's name has a capital one. An id typed out from the
// name would not be equal to it, so refer to the constant.
inline constexpr char DamageControl[] = "Damagecontrol";
inline constexpr char ShieldGenerator[] = "ShieldGenerator";
inline constexpr char DefectHeavyLaser[] = "DefectHeavyLaser";
}  // namespace Skills

// What an upgrade or a mutation applies to.
namespace UpgradeEntities {
// The same text as UpgradeCategories::All. Once passed on as a string, the two cannot be told
// apart.
inline constexpr char All[] = "All";
inline constexpr char Ship[] = "Ship";
inline constexpr char Weapon[] = "Weapon";
inline constexpr char HandWeapon[] = "HandWeapon";
inline constexpr char AutoWeapon[] = "AutoWeapon";
inline constexpr char Unit[] = "Unit";
// The names of these four drones are spelled as in ChallengeParammeteres. MiningDrone, below, has
// no counterpart there.
inline constexpr char LaserDrone[] = "LaserDrone";
inline constexpr char MachinegunDrone[] = "MachinegunDrone";
inline constexpr char HealDrone[] = "HealDrone";
inline constexpr char RepairDrone[] = "RepairDrone";
inline constexpr char MiningDrone[] = "MiningDrone";
inline constexpr char EnemyReward[] = "EnemyReward";
inline constexpr char WaveReward[] = "WaveReward";
}  // namespace UpgradeEntities

// What it raises.
namespace UpgradeParammeteres {
inline constexpr char Damage[] = "Damage";
inline constexpr char Health[] = "Health";
inline constexpr char Armor[] = "Armor";
inline constexpr char Power[] = "Power";
inline constexpr char Count[] = "Count";
inline constexpr char CritChance[] = "CritChance";
inline constexpr char SoftRewards[] = "SoftRewards";
}  // namespace UpgradeParammeteres

// Where the screens list it.
namespace UpgradeCategories {
inline constexpr char Flagship[] = "Flagship";
// Plural, unlike the entity Unit, so a category and an entity never match here by accident.
inline constexpr char Units[] = "Units";
inline constexpr char All[] = "All";
}  // namespace UpgradeCategories

// What a floating chest holds.
namespace ChestTypes {
// Soft and Hard are spelled as the challenge parameters are, while the two boosts below have no
// counterpart among them.
inline constexpr char Soft[] = "Soft";
inline constexpr char Hard[] = "Hard";
inline constexpr char AttackBoost[] = "AttackBoost";
inline constexpr char Hill[] = "Hill";
}  // namespace ChestTypes

// Why currency was gained or spent, as reported to analytics.
namespace AnalyticsSource {
// These go out as the source argument of the currency reports, for gains and for spending alike.
// Changing a value makes later reports name a different source from earlier ones.
inline constexpr char Ads[] = "Ads";
inline constexpr char AchievemenetsReward[] = "AchievemenetsReward";
// Reported by DailyChallengeModule when a reward is claimed. The same word is also a challenge
// parameter.
inline constexpr char DailyChallengeReward[] = "DailyChallengeReward";
inline constexpr char ScrapItem[] = "ScrapItem";
// Reported by CaptainsModule once the payment for a captain has gone through.
inline constexpr char HireCaptain[] = "HireCaptain";
inline constexpr char BuyRandomItem[] = "BuyRandomItem";
inline constexpr char InventoryItemUpgrade[] = "InventoryItemUpgrade";
inline constexpr char InventoryItemPurchase[] = "InventoryItemPurchase";
inline constexpr char MutationRandomPurchase[] = "MutationRandomPurchase";
inline constexpr char PurchaseShip[] = "PurchaseShip";
inline constexpr char PremiumShop[] = "PremiumShop";
inline constexpr char WelcomeBack[] = "WelcomeBack";
// Begins with the whole of WelcomeBack, so telling the two apart takes a comparison of the full
// text, not of the beginning.
inline constexpr char WelcomeBackAds[] = "WelcomeBackAds";
inline constexpr char MiningDrone[] = "MiningDrone";
inline constexpr char ShipKill[] = "ShipKill";
inline constexpr char Chest[] = "Chest";
inline constexpr char EndWave[] = "EndWave";
inline constexpr char EndPack[] = "EndPack";
inline constexpr char CapturePoint[] = "CapturePoint";
inline constexpr char InAppPurchase[] = "InAppPurchase";
inline constexpr char SkillTree[] = "SkillTree";
inline constexpr char ResourceMapReward[] = "ResourceMapReward";
inline constexpr char MapTeleport[] = "MapTeleport";
inline constexpr char MapBuild[] = "MapBuild";
inline constexpr char PurchaseTechnoPointsByHard[] = "PurchaseTechnoPointsByHard";
inline constexpr char PurchaseMapMaterialsByHard[] = "PurchaseMapMaterialsByHard";
}  // namespace AnalyticsSource

}  // namespace ironwake::Constants

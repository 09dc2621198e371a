/*
 * Checks that names written in templates, data assets and definition tables lead to something that
 * exists. The fixture first loads the definitions and gathers the usable text keys and the
 * features. Small checks such as Text, Sound and Effect then try one name each and add a line to
 * Missing when it leads nowhere. Three passes call them, over the templates, the data assets and
 * the tables. Missing is asserted only after the last pass, so that one run can report many gaps
 * together.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "battle/damage/damageable_torpedo.h"
#include "battle/drones/beam_drones.h"
#include "battle/projectiles/projectile.h"
#include "battle/ships/camouflage.h"
#include "battle/weapons/weapon.h"
#include "engine/assets/component_type.h"
#include "engine/assets/templates.h"
#include "engine/canvas/drawing/sprite.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/localization/localization_data.h"
#include "foundation/localization/localized_text.h"
#include "presentation/audio/audio_track.h"
#include "presentation/effects/drones/drone_laser_effect.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/effects/shields/heal_shield_effects.h"
#include "presentation/effects/trail_effect.h"
#include "screens/map/ui_building_point_widget.h"
#include "screens/progression/mutation_icons.h"
#include "screens/progression/skill_tree_widget.h"
#include "screens/shop/inventory/inventory_looks.h"
#include "screens/shop/premium_pack_icons.h"
#include "screens/upgrades/upgrade_icons.h"
#include "serialization/json.h"
#include "shared_logic/definitions/definitions.h"
#include "support/engine_test.h"
#include "ui/hud/help_info_controller.h"
#include "ui/tutorial/tutorial_lockers.h"
#include "ui/tutorial/tutorial_step.h"
#include "ui/widgets/menu_tab.h"

namespace ironwake {
namespace {

using testing::IsEmpty;

// The value of a field that holds a name, found by the field list of the class that declares it.
template <class Field, class T>
Field FieldOf(const T& object, std::string_view name) {
    // Both the name and the exact type must match. Otherwise the default value comes back, such as
    // an empty string or list, which some callers take to mean that there is nothing to check. A
    // field renamed or retyped in its class must therefore be changed in the calls here too.
    Field found{};
    ForEachField(object, [&]<class Value>(std::string_view fieldName, const Value& value) {
        // The test is made at compile time because the assignment would not compile for fields of
        // unrelated types.
        if constexpr (std::is_same_v<Value, Field>) {
            if (fieldName == name) found = value;
        }
    });
    return found;
}

// The aim names its target by the name of its template, in capitals and with spaces.
std::string AimName(const std::string& templateName) {
    // For example, "heavy_drone" becomes "HEAVY DRONE", which the callers look up as a text key.
    std::string name = ToUpper(templateName);
    std::ranges::replace(name, '_', ' ');
    return name;
}

// A template is a file whose every top-level key is a class of component or a key of an object.
bool IsTemplate(const Json& root) {
    static const std::set<std::string_view> kObjectKeys = {"extends", "children", "position", "rotation", "scale",
                                                           "active",  "name",     "tag",      "layer",    "index"};
    if (!root.IsObject()) return false;
    for (const auto& [key, value] : root.Members()) {
        // Whatever follows a '#' is not part of the class name: "Weapon#2" is looked up as
        // "Weapon". Without a '#', find returns npos and substr keeps the whole key.
        const std::string_view className = std::string_view(key).substr(0, key.find('#'));
        if (!kObjectKeys.contains(key) && !ComponentType::Find(className)) return false;
    }
    // An object without any keys also gets here and counts as a template.
    return true;
}

// The checks take a place, which tells where a name was given, and the name itself. They record a
// failure instead of asserting, so that the pass goes on to the next name.
class ShippedContent : public EngineTest {
protected:
    ShippedContent() : Defs(Definitions::LoadBuiltIn()) {
        for (const LocalizationDef& row : LoadTexts().LocalizationDef) {
            // A row counts only when both languages are filled in, so a text that lacks one of
            // them is reported just like a key that has no row.
            if (!row.en_US.empty() && !row.ru_RU.empty()) _texts.insert(row.Id);
        }
        for (const FeatureLockDef& row : Defs.FeatureLockDefs) _features.insert(row.Feature);
    }

    // A place "Rewards r1 Icon", a kind "sprite" and a name "coin" make "Rewards r1 Icon: no
    // sprite 'coin'". Missing is a set, so the same line found twice is kept once.
    void Miss(const std::string& place, std::string_view kind, std::string_view name) {
        Missing.insert(place + ": no " + std::string(kind) + " '" + std::string(name) + "'");
    }

    // An empty key is looked up like any other. Where a text is optional, the caller must test for
    // emptiness first.
    void Text(const std::string& place, const std::string& key) {
        if (!_texts.contains(key)) Miss(place, "text in English and Russian", key);
    }
    void Sound(const std::string& place, const std::string& name) {
        // An empty name stands for no sound and passes, so callers hand the field over without
        // testing it.
        if (!name.empty() && !Loads<AudioTrack>("Prefabs/Audio/" + name)) Miss(place, "sound", name);
    }
    template <class T>
    void Effect(const std::string& place, const std::string& name) {
        // Unlike Sound, this does not let an empty name through; a caller whose effect is optional
        // tests for that itself.
        if (!Loads<T>("Prefabs/Effects/" + name)) Miss(place, TypeName<T>(), name);
    }
    void Picture(const std::string& place, const std::string& name) {
        if (!Sprite::Find(name)) Miss(place, "sprite", name);
    }
    void Template(const std::string& place, const std::string& path) {
        if (!Loads<SceneObject>(path)) Miss(place, "template", path);
    }

    // A part of a ship is a template of its own, or else a model.
    void ShipPart(const std::string& place, const std::string& path) {
        // The model is tried only if there is no such template, and a miss is noted only when both
        // fail, as one line.
        if (!Loads<SceneObject>("Prefabs/Ships/" + path) && !Loads<SceneObject>("Models/Ships/" + path)) {
            Miss(place, "part of a ship", path);
        }
    }

    // Whether the template is there, with a T on its root. One that is broken is there, and reported by itself.
    template <class T>
    static bool Loads(const std::string& path) {
        try {
            // SceneObject is the template's root itself and not a component on it, so it takes the
            // overload without a type.
            if constexpr (std::is_same_v<T, SceneObject>) {
                return LoadTemplate(path) != nullptr;
            } else {
                return LoadTemplate<T>(path) != nullptr;
            }
        } catch (const AssetError&) {
            // Returning false here would report a broken template as an absent one at every place
            // that names it. CheckTemplates loads the listed templates itself and records what
            // they throw, except for bases.
            return true;
        }
    }
    void Feature(const std::string& place, const std::string& feature) {
        if (!_features.contains(feature)) Miss(place, "feature of FeatureLock", feature);
    }

    // The names that the components of one loaded template give.
    void CheckObject(const std::string& file, SceneObject& object) {
        // The place is built up in parts: the file, the path of the object in it, the class of the
        // component and a dot, to which each check adds the name of the field.
        const std::string place = file + " " + object.Path();
        for (const std::unique_ptr<Component>& owned : object.Components()) {
            const Component* component = owned.get();
            // typeid of the dereferenced pointer gives the class the object really has, so a
            // derived component is reported under its own name even where a check below matches
            // its base.
            const std::string at = place + " " + TypeName(typeid(*component)) + ".";
            // dynamic_cast also accepts derived classes, so one component may match several of
            // these tests; that is why they are separate ifs and not an else chain. A
            // LocalizedText has its key checked even when it is empty, whereas the LocalizeText
            // below may go without one.
            if (const auto* text = dynamic_cast<const LocalizedText*>(component)) Text(at + "key", text->Key());
            if (const auto* text = dynamic_cast<const LocalizeText*>(component); text && !text->Key().empty()) {
                Text(at + "key", text->Key());
            }
            if (const auto* tab = dynamic_cast<const MenuTab*>(component)) {
                // A tab's id is the key of its caption.
                const std::string id = FieldOf<std::string>(*tab, "tabId");
                if (!id.empty()) Text(at + "tabId", id);
            }
            if (const auto* help = dynamic_cast<const HelpInfoController*>(component)) {
                for (const auto& variation : FieldOf<std::vector<HelpInfoController::HelpData>>(*help, "variations")) {
                    // Each variation has its text checked, while its feature is optional.
                    Text(at + "variations", variation.LocalizationKey);
                    if (!variation.Feature.empty()) Feature(at + "variations", variation.Feature);
                }
            }
            if (const auto* locker = dynamic_cast<const TutorialLocker*>(component)) {
                const std::string feature = FieldOf<std::string>(*locker, "feature");
                // The feature is looked up even when it is empty, so a locker has to name one.
                Feature(at + "feature", feature);
                // A locked button tells when its feature opens.
                if (dynamic_cast<const ButtonWithLocker*>(component)) {
                    // A feature "Shop" needs the text "Tutorial/FeatureShop", with nothing between
                    // the two parts.
                    Text(at + "feature", "Tutorial/Feature" + feature);
                }
            }
            if (const auto* effect = dynamic_cast<const ParticleEffect*>(component)) {
                Sound(at + "sound", FieldOf<std::string>(*effect, "sound"));
            }
            if (const auto* drone = dynamic_cast<const DroneController*>(component)) {
                Sound(at + "sound", FieldOf<std::string>(*drone, "sound"));
            }
            if (const auto* drone = dynamic_cast<const BeamDrone*>(component)) {
                Effect<DroneLaserEffect>(at + "beamEffect", FieldOf<std::string>(*drone, "beamEffect"));
            }
            if (const auto* weapon = dynamic_cast<const Weapon*>(component)) {
                Sound(at + "shotSound", FieldOf<std::string>(*weapon, "shotSound"));
            }
            if (const auto* projectile = dynamic_cast<const Projectile*>(component)) {
                // A projectile may have no trail, and Effect would report the empty name, hence
                // the test.
                const std::string trail = FieldOf<std::string>(*projectile, "trailEffect");
                if (!trail.empty()) Effect<TrailEffect>(at + "trailEffect", trail);
            }
            if (const auto* torpedo = dynamic_cast<const DamageableTorpedo*>(component)) {
                // Here the trail is not optional: an empty name goes to Effect as well.
                Effect<TrailEffect>(at + "trailEffect", FieldOf<std::string>(*torpedo, "trailEffect"));
            }
            if (const auto* widget = dynamic_cast<const UiBuildingPointWidget*>(component)) {
                for (const BuildingType type : FieldOf<std::vector<BuildingType>>(*widget, "mainBuildType")) {
                    // This covers only the types that a widget lists. The keys without "Desc" are
                    // checked over the enum in CheckDefinitions.
                    Text(at + "mainBuildType", "MapPoint/" + EnumName(type) + "Desc");
                }
            }
        }
        // The file stays the same on the way down while the object's path changes, so a finding
        // deep in a template still names the file to open.
        for (const Ref<SceneObject>& child : object.Children()) CheckObject(file, *child);
    }

    // Every template under assets/, loaded as the game loads it: that alone finds an unknown component or field, a
    // missing sprite, model, material or nested template, and a broken reference. A base that others extend may point
    // at what only they bring, such as a hull at the parts of its model, and is checked through them.
    void CheckTemplates() {
        // Two passes are needed. Whether a load error counts depends on whether another template
        // extends the file, and that other one may come later in the list, so all bases are
        // gathered before the first load.
        std::vector<std::string> templates;
        std::set<std::string> bases;
        for (const std::string& path : Resources::List("", ".json")) {
            const Json root = Resources::ReadJson(path);
            // The listing takes in every JSON file, data assets too, which must not be loaded as
            // templates.
            if (!IsTemplate(root)) continue;
            templates.push_back(path);
            CollectBases(root, bases);
        }
        Templates = static_cast<int>(templates.size());
        for (const std::string& path : templates) {
            try {
                CheckObject(path + ".json", *RequireTemplate(path));
            } catch (const AssetError& error) {
                // Only a thrown error is forgiven for a base. Errors that were logged while it
                // loaded are recorded below, as for the rest.
                if (!bases.contains(path)) Missing.insert(error.what());
            }
            // A missing sprite is logged, and the template loads without it.
            for (const std::string& error : TakeErrors()) Missing.insert(path + ".json: " + error);
        }
    }

    // Goes down through the children as well, because a nested object can extend a template of its
    // own, and that template is then a base too.
    static void CollectBases(const Json& object, std::set<std::string>& bases) {
        if (!object.IsObject()) return;
        // The value may be one path or a list of paths, and both forms add to the same set.
        if (const Json* extends = object.Find("extends")) {
            if (extends->IsString()) bases.insert(extends->AsString());
            if (extends->IsArray()) {
                for (const Json& base : extends->Items()) bases.insert(base.AsString());
            }
        }
        if (const Json* children = object.Find("children"); children && children->IsObject()) {
            for (const auto& [name, child] : children->Members()) CollectBases(child, bases);
        }
    }

    // A data asset as the game reads it, or null after noting what is wrong with it.
    template <class T>
    std::shared_ptr<T> DataAsset(const std::string& path) {
        // Stays null if loading throws. Callers therefore put the checks that need the asset
        // inside an if, and a broken asset gives its own error instead of a miss for each row.
        std::shared_ptr<T> asset;
        try {
            asset = Resources::Require<T>(path);
        } catch (const AssetError& error) {
            Missing.insert(error.what());
        }
        // Logged errors are collected straight after the load, whether it threw or not, so that
        // they carry the path of this asset.
        for (const std::string& error : TakeErrors()) Missing.insert(path + ".json: " + error);
        return asset;
    }

    // The data assets that name sprites, textures, texts and camouflages, and the rows that they must cover.
    void CheckDataAssets() {
        for (const std::string& path : Resources::List("Tutorial", ".json")) {
            if (const auto step = DataAsset<PositionData>(path)) {
                Text(path + ".json infoKey", step->InfoKey);
                Feature(path + ".json feature", step->Feature);
            }
        }
        for (const char* folder : {"Prefabs/Camouflage/Custom", "Prefabs/Camouflage/Default"}) {
            // The result is dropped: loading is the whole check, since DataAsset records whatever
            // goes wrong.
            for (const std::string& path : Resources::List(folder, ".json")) DataAsset<CamouflageConfig>(path);
        }
        if (const auto camouflages = DataAsset<CamouflageByShip>("Singleton/CamouflageByShip")) {
            // Asking whether the file exists is enough, because the loop above has already loaded
            // the custom camouflages and recorded their errors.
            const auto camouflage = [&](const std::string& id) {
                if (!Resources::Locate("Prefabs/Camouflage/Custom/" + id + ".json")) {
                    Miss("Singleton/CamouflageByShip.json", "camouflage", id);
                }
            };
            camouflage(FieldOf<std::string>(*camouflages, "defaultCamo"));
            for (const auto& ship : FieldOf<std::vector<ShipCamouflage>>(*camouflages, "camouflages")) {
                camouflage(ship.CamoId);
            }
        }
        // One table of icons serves two kinds of rows, upgrades by their Id and units by their
        // Entity.
        if (const auto upgrades = DataAsset<UpgradeIcons>("Singleton/UpgradeIcons")) {
            for (const UpgradeDef& row : Defs.UpgradeDefs) {
                if (!upgrades->Contains(row.Id)) Miss("Singleton/UpgradeIcons.json icons", "icon", row.Id);
            }
            for (const UnitsDef& row : Defs.UnitsDefs) {
                if (!upgrades->Contains(row.Entity)) Miss("Singleton/UpgradeIcons.json icons", "icon", row.Entity);
            }
        }
        if (const auto mutations = DataAsset<MutationIcons>("Singleton/MutationIcons")) {
            for (const MutationDef& row : Defs.MutationDefs) {
                // Icons belong to categories, so several mutations can ask for the same one; if it
                // is absent, the set keeps a single line for it.
                if (!mutations->Contains(row.Category)) {
                    Miss("Singleton/MutationIcons.json icons", "icon", row.Category);
                }
            }
        }
        if (const auto skills = DataAsset<SkillIconsData>("Singleton/SkillIconsData")) {
            for (const SkillTreeDef& row : Defs.SkillTreeDefs) {
                // An inactive skill needs no icon, just as CheckDefinitions asks no texts for it.
                if (row.IsActive && !skills->Contains(row.Id)) Miss("Singleton/SkillIconsData.json", "icon", row.Id);
            }
        }
        if (const auto packs = DataAsset<PremiumPackIcons>("Singleton/PremiumPackIcons")) {
            // This only finds out whether each IconId has an entry in the asset. That a sprite
            // goes by the same name is checked in CheckDefinitions.
            std::set<std::string> packIcons;
            for (const auto& icon : FieldOf<std::vector<PackIcon>>(*packs, "icons")) packIcons.insert(icon.IconId);
            for (const PremiumShop_IronwakeDef& row : Defs.PremiumShop_IronwakeDefs) {
                if (!packIcons.contains(row.IconId)) Miss("Singleton/PremiumPackIcons.json", "icon", row.IconId);
            }
        }
        // An item's rarity is a number that the rules draw, and each has its colour and its name.
        if (const auto rarities = DataAsset<InventoryRarityColors>("Singleton/InventoryRarityColors")) {
            for (const RarityColor& rarity : FieldOf<std::vector<RarityColor>>(*rarities, "rarityColors")) {
                // Rarity 2 needs the text "Rarity2". The numbers come from the asset itself, so a
                // rarity without a colour entry is not looked for here.
                Text("Singleton/InventoryRarityColors.json rarityColors", "Rarity" + std::to_string(rarity.Rarity));
            }
        }
        // No rows are compared with these two; they are loaded for the errors alone.
        DataAsset<InventorySlotIcons>("Singleton/InventorySlotIcons");
        DataAsset<IconTable>("Screens/Progression/GoalIcons");
    }

    // What the rows of the definition tables name, and what the code makes of their ids.
    void CheckDefinitions() {
        for (const auto& row : Defs.AchievementDefs) Text("Achievements " + row.Id + " Caption", row.Caption);
        for (const auto& row : Defs.DailyChallengeDefs) Text("DailyChallenges " + row.Id + " Caption", row.Caption);
        for (const auto& row : Defs.RewardDefs) {
            Text("Rewards " + row.Id + " Caption", row.Caption);
            Picture("Rewards " + row.Id + " Icon", row.Icon);
        }
        for (const auto& row : Defs.InventoryItemDefs) {
            const std::string at = "Inventory " + row.Id + " ";
            Text(at + "Caption", row.Caption);
            Text(at + "Description", row.Description);
        }
        for (const auto& row : Defs.ShipsStoreDefs) {
            const std::string at = "ShipsStore " + row.Id + " ";
            Text(at + "Name", row.Name);
            Text(at + "Description", row.Description);
            // The folder and the file share the id: a ship "corvette" needs
            // Prefabs/Ships/corvette/corvette, and its distant part is corvette/corvette_LOD2,
            // under either root that ShipPart tries.
            Template(at + "Id", fmt::format("Prefabs/Ships/{0}/{0}", row.Id));
            ShipPart(at + "Id", fmt::format("{0}/{0}_LOD2", row.Id));
            // Noted by hand and not through Picture, so that the line gives the ship's id instead
            // of the sprite's whole path.
            if (!Sprite::Find("Prefabs/Ships/" + row.Id + "/Preview")) Miss(at + "Id", "preview", row.Id);
            // The heal shields are sized for each hull.
            Effect<HealShieldAppearEffect>(at + "Id", "HealShieldAppearEffect_" + row.Id);
            Effect<HealShieldAppliedEffect>(at + "Id", "HealShieldAppliedEffect_" + row.Id);
            Effect<HealShieldDisappearEffect>(at + "Id", "HealShieldDisappearEffect_" + row.Id);
        }
        for (const auto& row : Defs.CaptainsDefs) {
            const std::string at = "CaptainsStore " + row.Id + " ";
            // The list holds pointers so that the four strings are not copied. They share one
            // place, and the key in the message tells them apart.
            for (const std::string* key : {&row.Name, &row.Description, &row.ActiveSkill, &row.PassiveSkill}) {
                Text(at + "texts", *key);
            }
            // Only the presence of the file is checked; the picture is not loaded.
            if (!Resources::Locate("Textures/Captains/" + row.Id + ".png")) Miss(at + "Id", "portrait", row.Id);
        }
        for (const auto& row : Defs.MapPointDefs) {
            const std::string at = "MapPoints " + row.Id + " ";
            Text(at + "Name", row.Name);
            // The same id is used twice, here as a text key and below as the file name of a scene.
            Text(at + "LocationId", row.LocationId);
            Picture(at + "Icon", row.Icon);
            Template(at + "LocationId", "Scenes/" + row.LocationId);
        }
        for (const auto& row : Defs.UpgradeDefs) {
            const std::string at = "TemporaryUpgrades " + row.Id + " ";
            Text(at + "Caption", row.Caption);
            Text(at + "BonusStr", row.BonusStr);
            Text(at + "Group", row.Group);
            // A group is locked while its first upgrade is, and then tells what it would bring.
            const UpgradeDef* first =
                Defs.UpgradeDefs.FindIf([&](const UpgradeDef& def) { return def.Group == row.Group; });
            // Comparing addresses picks out the first row of the group itself, so the text is
            // asked for once per group. If that row has no UnlockUpgrade, the group needs no such
            // text.
            if (first == &row && !row.UnlockUpgrade.empty()) Text(at + "Group", "Upgrade/About/" + row.Group);
        }
        for (const auto& row : Defs.MutationDefs) {
            const std::string at = "Mutations " + row.Id + " ";
            Text(at + "Category", row.Category);
            // Entity and Parammeter are joined without a separator: "Hull" and "Armor" give
            // "Technologies/Widget/HullArmor".
            Text(at + "Entity", "Technologies/Widget/" + row.Entity + row.Parammeter);
        }
        for (const auto& row : Defs.SkillTreeDefs) {
            if (!row.IsActive) continue;
            Text("SkillTree " + row.Id, "SkillTree/" + row.Id + "/Caption");
            Text("SkillTree " + row.Id, "SkillTree/" + row.Id + "/Description");
        }
        for (const auto& row : Defs.PremiumShop_IronwakeDefs) Picture("PremiumShop " + row.Id + " IconId", row.IconId);
        for (const auto& row : Defs.UnitsDefs) {
            Template("Units " + row.Entity + " TemplateName", "Prefabs/Drones/" + row.TemplateName);
        }
        for (const auto& row : Defs.ShipPartsDefs) {
            ShipPart("ShipParts " + row.PartId, fmt::format("{}/{}/{}", row.ShipId, row.PartType, row.PartId));
        }
        for (const auto& row : Defs.WeaponStatsIronwakes) {
            const std::string at = "WeaponStats " + row.Id + " ";
            Template(at + "Type", "Prefabs/Weapons/" + row.Type);
            // A laser needs only its own template; its projectile and shot effect are not looked
            // up.
            if (row.Type == "Laser") continue;
            Template(at + "ProjectileId", "Prefabs/Weapons/Projectiles/" + row.ProjectileId);
            Effect<FireEffect>(at + "ShootEffectId", row.ShootEffectId);
        }
        for (const auto& row : Defs.EnemyWaveDefs) {
            const std::string at = "EnemyWave " + row.Id + " ";
            // Waves of torpedoes are passed over here; the name of the torpedo template is checked
            // once, after the loop.
            if (row.RoleType == WaveRoleType::Torpedo) continue;
            // ModelId is also the file name of the template in both branches below, so the key for
            // the aim can be made without loading anything.
            Text(at + "ModelId", AimName(row.ModelId));
            if (row.RoleType == WaveRoleType::Drone) {
                Template(at + "ModelId", "Prefabs/Drones/" + row.ModelId);
            } else {
                Template(at + "ModelId", fmt::format("Prefabs/Ships/{0}/{0}", row.ModelId));
                // A ship without rows in ShipParts is built of its first parts.
                const auto isOfThisShip = [&](const ShipPartsDef& part) { return part.ShipId == row.ModelId; };
                if (!Defs.ShipPartsDefs.FindIf(isOfThisShip)) {
                    for (const char* part : {"chassis", "deck", "structure"}) {
                        // For a ship "corvette" the first of these is
                        // corvette/chassis/corvette_chassis_0.
                        ShipPart(at + "ModelId", fmt::format("{0}/{1}/{0}_{1}_0", row.ModelId, part));
                    }
                }
                ShipPart(at + "ModelId", fmt::format("{0}/{0}_LOD2", row.ModelId));
                // Reached only by ships, since the branch for drones asks for no skin. The file
                // must be in the Custom folder; one in Default does not count.
                if (!Resources::Locate("Prefabs/Camouflage/Custom/" + row.Skin + ".json")) {
                    Miss(at + "Skin", "camouflage", row.Skin);
                }
            }
        }
        // The name is read from the loaded object, as no table row is used for it.
        Text("Prefabs/EnemyTorpedo", AimName(RequireTemplate("Prefabs/EnemyTorpedo")->Name));
        // Walking the enum covers a category added later without a change here; it then needs both
        // its plain name and its slot text.
        for (const auto& [value, name] : EnumEntries<ItemCategory>()) {
            Text("ItemCategory", std::string(name));
            Text("ItemCategory", "Inventory/Slot/" + std::string(name));
        }
        // Defences stand beside the building of a point, and are named "MapPoint/Defences".
        for (const auto& [value, name] : EnumEntries<BuildingType>()) {
            // The entries give the value as a number, hence the cast of the enumerator.
            if (value != static_cast<int>(BuildingType::Defence)) Text("BuildingType", "MapPoint/" + std::string(name));
        }
        Text("BuildingType", "MapPoint/EmptyDesc");
        // A point yields these two.
        for (const CurrencyType currency : {CurrencyType::Material, CurrencyType::Technology}) {
            Text("CurrencyType", "MapPoint/" + EnumName(currency));
        }
    }

    Definitions Defs;
    // Findings of all three passes, kept sorted, so lines with the same beginning stand together.
    std::set<std::string> Missing;
    int Templates = 0;

private:
    std::set<std::string> _texts;
    std::set<std::string> _features;
};

TEST_F(ShippedContent, EveryNameThatContentGivesExists) {
    CheckTemplates();
    CheckDataAssets();
    CheckDefinitions();
    // Guards against a listing that finds few files or none, which would leave nothing to report
    // and pass. The limit is strict: 251 templates pass and 250 do not, so it must be lowered if
    // the content shrinks that far.
    EXPECT_GT(Templates, 250);
    // On failure the matcher prints the contents of the set, so the message itself is the list of
    // what to mend.
    EXPECT_THAT(Missing, IsEmpty());
}

}  // namespace
}  // namespace ironwake

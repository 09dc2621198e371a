#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "serialization/layouts/ship_states.h"

namespace ironwake {

// A flagship in the store, with its number of slots in each category.
struct ShipsStoreDef {
    std::string Id;
    std::string Name;
    std::string Description;
    int32_t Cost = 0;  // in hard currency
    bool IsActive = false;
    int32_t LightSlots = 0;
    int32_t HeavySlots = 0;
    int32_t RocketSlots = 0;
    int32_t TorpedoSlots = 0;
    int32_t AntiairSlots = 0;
    int32_t ArmorSlots = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Name", self.Name);
        field("Description", self.Description);
        field("Cost", self.Cost);
        field("IsActive", self.IsActive);
        field("LightSlots", self.LightSlots);
        field("HeavySlots", self.HeavySlots);
        field("RocketSlots", self.RocketSlots);
        field("TorpedoSlots", self.TorpedoSlots);
        field("AntiairSlots", self.AntiairSlots);
        field("ArmorSlots", self.ArmorSlots);
    }
};

// One piece of a ship's look at one rarity.
struct ShipPartsDef {
    int32_t Id = 0;
    std::string PartId;
    std::string ShipId;
    std::string PartType;  // "chassis", "deck" or "structure"
    int32_t Rarity = 0;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("PartId", self.PartId);
        field("ShipId", self.ShipId);
        field("PartType", self.PartType);
        field("Rarity", self.Rarity);
    }
};

// A weapon or armour plate that the player can own and upgrade.
struct InventoryItemDef {
    std::string Id;
    std::string Caption;
    std::string Description;
    std::vector<float> UpgradePowers;   // one for each level from 0
    std::vector<int32_t> UpgradeCosts;  // entry n is the hard price of reaching level n
    ironwake::ItemCategory ItemCategory = ironwake::ItemCategory::heavy;
    int32_t DropWeight = 0;
    int32_t WaveLock = 0;  // the best wave needed before it can drop

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Caption", self.Caption);
        field("Description", self.Description);
        field("UpgradePowers", self.UpgradePowers);
        field("UpgradeCosts", self.UpgradeCosts);
        field("ItemCategory", self.ItemCategory);
        field("DropWeight", self.DropWeight);
        field("WaveLock", self.WaveLock);
    }
};

// What an armour plate gives at strength 1.
struct ArmorStatsDef {
    std::string Id;
    int32_t Health = 0;
    int32_t Armor = 0;
    float Regen = 0;  // the share of health plus armour that regenerates

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Health", self.Health);
        field("Armor", self.Armor);
        field("Regen", self.Regen);
    }
};

// A kind of drone.
struct UnitsDef {
    std::string Entity;
    std::string TemplateName;
    int32_t StartPower = 0;
    int32_t StartHealth = 0;
    int32_t StartCriticalChance = 0;

    static void Fields(auto& self, auto&& field) {
        field("Entity", self.Entity);
        field("TemplateName", self.TemplateName);
        field("StartPower", self.StartPower);
        field("StartHealth", self.StartHealth);
        field("StartCriticalChance", self.StartCriticalChance);
    }
};

// A captain for hire. The four texts after the id are localization keys.
struct CaptainsDef {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ActiveSkill;
    std::string PassiveSkill;
    int32_t Cost = 0;  // in hard currency
    bool IsActive = false;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Name", self.Name);
        field("Description", self.Description);
        field("ActiveSkill", self.ActiveSkill);
        field("PassiveSkill", self.PassiveSkill);
        field("Cost", self.Cost);
        field("IsActive", self.IsActive);
    }
};

}  // namespace ironwake

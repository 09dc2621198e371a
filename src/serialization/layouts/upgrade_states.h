#pragma once

#include <cstdint>

#include "base/decimal.h"
#include "serialization/nilable.h"

// The ways in which the ship and its drones grow stronger.

namespace ironwake {

// One skill of the tree, kept for good.
struct SkillState {
    NilableString Id = kNil;
    int32_t Level = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "Level", self.Level);
    }
};

// The skills bought, in the order of first purchase.
struct SkillTreeModuleState {
    NilableList<SkillState> ActiveSkills;

    static void Fields(auto& self, auto&& field) { field(0, "ActiveSkills", self.ActiveSkills); }
};

// One upgrade that lasts until the ship sinks.
struct UpgradeState {
    NilableString Id = kNil;
    int32_t Level = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "Level", self.Level);
    }
};

// The upgrades bought in the current generation.
struct TemporaryUpgradesModuleState {
    NilableList<UpgradeState> Upgrades = kNil;

    static void Fields(auto& self, auto&& field) { field(0, "Upgrades", self.Upgrades); }
};

// All that mutations have added to one parameter.
struct MutationState {
    NilableString Parammeter = kNil;
    Decimal Bonus;  // In percent.

    static void Fields(auto& self, auto&& field) {
        field(0, "Parammeter", self.Parammeter);
        field(1, "Bonus", self.Bonus);
    }
};

// The mutations of one thing, such as the ship or a kind of weapon.
struct EntityMutationState {
    NilableString Entity = kNil;
    NilableString Category = kNil;
    NilableList<MutationState> Mutations;

    static void Fields(auto& self, auto&& field) {
        field(0, "Entity", self.Entity);
        field(1, "Category", self.Category);
        field(2, "Mutations", self.Mutations);
    }
};

// Every mutation so far, grouped by what it applies to.
struct MutationsModuleState {
    NilableList<EntityMutationState> EntityMutations = kNil;
    int32_t MutationsReceived = 0;
    int32_t MutationsPurchased = 0;

    static void Fields(auto& self, auto&& field) {
        field(0, "EntityMutations", self.EntityMutations);
        field(1, "MutationsReceived", self.MutationsReceived);
        field(2, "MutationsPurchased", self.MutationsPurchased);
    }
};

// One upgrade of a drone.
struct UnitUpgradeState {
    NilableString Id = kNil;
    NilableString Parammeter = kNil;
    int32_t Level = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "Id", self.Id);
        field(2, "Parammeter", self.Parammeter);
        field(3, "Level", self.Level);
    }
};

// A kind of drone with its upgrades, as the mining reward is told of it.
struct UnitState {
    NilableString Entity = kNil;
    NilableList<UnitUpgradeState> Upgrades = kNil;

    static void Fields(auto& self, auto&& field) {
        field(1, "Entity", self.Entity);
        field(2, "Upgrades", self.Upgrades);
    }
};

}  // namespace ironwake

#pragma once

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

// The badges on the menus' buttons that say how much of what is behind them the player can afford.

namespace ironwake {

class Definitions;
class InventoryModule;
class Label;
class MoneyModule;
class MutationsModule;
class ShipsStoreModule;
class SkillTreeModule;
class TemporaryUpgradesModule;
class TutorialController;

// A badge that shows while its count is above zero and the tutorial has opened the button above it. It counts only when
// it is enabled, when a feature opens, and on the events that its kind follows.
class ReadyIndicator : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("container", self._container);
        field("counter", self._counter);
    }

protected:
    void Follow(auto& event) { WhileEnabled(event, &ReadyIndicator::UpdateValue); }

    Injected<Definitions> _defs;
    Injected<MoneyModule> _moneyModule;
    Injected<TutorialController> _tutorialController;

private:
    void OnEnable() override;
    void UpdateValue();

    virtual void FollowEvents() = 0;
    virtual int Count() const = 0;

    Ref<SceneObject> _container;
    // A plain dot has no counter.
    Ref<Label> _counter;
};

// Ships for sale.
class ShipsReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<ShipsStoreModule> _shipsStoreModule;
};

// A random piece of equipment.
class InventoryReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<InventoryModule> _inventoryModule;
};

// Upgrades for this generation.
class UpgradesReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<TemporaryUpgradesModule> _upgradesModule;
};

// Skills to learn.
class SkillsReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<SkillTreeModule> _skillTreeModule;
};

// A mutation.
class ProgressionReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<MutationsModule> _mutationsModule;
};

// Both pages of the technology screen: a mutation, and the skills once their tab is open.
class TechnologiesReadyIndicator final : public ReadyIndicator {
private:
    void FollowEvents() override;
    int Count() const override;

    Injected<SkillTreeModule> _skillTreeModule;
    Injected<MutationsModule> _mutationsModule;
};

}  // namespace ironwake

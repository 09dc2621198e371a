#pragma once

#include "engine/scene/component.h"

namespace ironwake {

// Whether start-up has finished, as `Global<GameInitState>()`.
struct GameInitState {
    bool InitComplete = false;
};

// Something in the scene that waits for start-up to finish. Lower priorities are told first.
class IInitable {
public:
    virtual ~IInitable() = default;
    virtual int Priority() const = 0;
    virtual void OnInitDone() = 0;
};

// A component that neither starts nor updates until the game's services are there. One that starts after
// start-up goes ahead by itself; an earlier one waits for `Initialize`.
class InitableBehaviour : public Component, public IInitable {
public:
    static void Fields(auto& self, auto&& field) { field("priority", self._priority); }

    static void Initialize(SceneObject& object, bool recursive);

    bool Initialized = false;

    int Priority() const override { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    void OnInitDone() override;

protected:
    void Start() override;
    virtual void SafeStart() {}
    virtual void SafeUpdate() {}

private:
    void Update() final;

    int _priority = 0;
};

}  // namespace ironwake

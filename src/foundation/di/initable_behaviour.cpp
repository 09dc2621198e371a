/*
 * Delivers the end of start-up to waiting components, either through `Initialize` in priority
 * order or from a component's own late `Start`. Both ways meet in `OnInitDone`.
 */
#include "foundation/di/initable_behaviour.h"

#include <algorithm>

#include "base/globals.h"
#include "foundation/core/di/container.h"

namespace ironwake {

void InitableBehaviour::Initialize(SceneObject& object, bool recursive) {
    std::vector<Ref<IInitable>> initables = object.GetComponents<IInitable>();
    if (recursive) std::ranges::copy(object.GetComponentsInChildren<IInitable>(), std::back_inserter(initables));
    // Being stable, the sort leaves equal priorities in the order they were collected.
    std::ranges::stable_sort(initables, {}, [](const Ref<IInitable>& initable) { return initable->Priority(); });

    for (const Ref<IInitable>& initable : initables) {
        // Checked again here, since an earlier call may have destroyed this one.
        if (initable) initable->OnInitDone();
    }
}

void InitableBehaviour::OnInitDone() {
    // The flag is set before the work, so a second or nested call does nothing.
    if (std::exchange(Initialized, true)) return;
    ContainerHolder::Container().BuildUp(*this);
    SafeStart();
}

void InitableBehaviour::Start() {
    if (Global<GameInitState>().InitComplete) OnInitDone();
}

void InitableBehaviour::Update() {
    if (Initialized) SafeUpdate();
}

}  // namespace ironwake

/*
 * Calls the bound method through its target's Guarded; a live target needs a Method.
 */
#include "engine/assets/binding.h"

#include "engine/scene/component.h"

namespace ironwake {

void Binding::operator()() const {
    if (Component* target = Target.Get()) target->Guarded([&] { (*Method)(*target, Argument); });
}

}  // namespace ironwake

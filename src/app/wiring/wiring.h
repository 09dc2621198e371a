#pragma once

#include "foundation/di/container_extensions.h"

// Who is who in the global container: one file for each layer. `Register...` only says how a service is made, so its
// order means nothing; `Start...` makes those that must run although nobody asks for them.
namespace ironwake::Wiring {

// Before the first frame, so that a test can put a fake in the place of any.
void RegisterPlatform(Container& container);

// Before the player's state is known: fetching it may fail, and saying so takes texts and a message box.
void RegisterFoundation(Container& container);
void RegisterServerLink(Container& container);
void RegisterInterface(Container& container);

// Once it is.
void RegisterRules(Container& container);
void RegisterServices(Container& container);
void RegisterBattle(Container& container);
void RegisterPresentation(Container& container);
void RegisterScreens(Container& container);

void StartServerLink(Container& container);
void StartServices(Container& container);
void StartBattle(Container& container);
void StartPresentation(Container& container);
void StartScreens(Container& container);

// A component that is made on first use, from "Singleton/<class>" if there is such a template, and lasts the whole
// run. It is also offered under each of the interfaces.
template <class T, class... Interfaces>
void RegisterSceneService(Container& container) {
    RegisterEngineSingleton<T>(container, {.Persistent = true});
    (container.RegisterAlias<Interfaces, T>(), ...);
}

}  // namespace ironwake::Wiring

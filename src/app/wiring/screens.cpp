#include "app/wiring/wiring.h"

namespace ironwake::Wiring {

void RegisterScreens(Container&) {}

void StartScreens(Container&) {}

}  // namespace ironwake::Wiring

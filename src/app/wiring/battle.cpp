#include "app/wiring/wiring.h"

namespace ironwake::Wiring {

void RegisterBattle(Container&) {}

void StartBattle(Container&) {}

}  // namespace ironwake::Wiring

#include "app/game.h"

#include "engine/scene/scenes.h"

namespace ironwake {

void StartGame() {
    Scenes::Load("Startup");
}

}  // namespace ironwake

#pragma once

namespace ironwake {

// Turns the running application into Ironwake: the next frame wakes the first scene, which does the rest.
void StartGame();

}  // namespace ironwake

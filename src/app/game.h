#pragma once

namespace ironwake {

// Turns the running application into Ironwake: the next frame wakes the first scene, which does the rest.
// Throws, having written nothing, when the configuration is faulty or the data folder cannot take a save.
void StartGame();

}  // namespace ironwake

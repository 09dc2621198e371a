#pragma once

namespace ironwake {

// Turns the running application into Ironwake: the next frame wakes the first scene, which does the rest.
// Throws, having written nothing, when the configuration is faulty or the data folder cannot take a save; the
// message, in the player's language, says what is wrong and what the player can do.
void StartGame();

}  // namespace ironwake

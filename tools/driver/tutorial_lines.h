#pragma once

namespace ironwake {

// Makes the player one who knows the game: every feature is open, and no hint will come.
void SkipAllTutorials();

}  // namespace ironwake

#pragma once

#include <string>

// What the player is told when the saved game is in trouble. `reason` is the system's own account.
namespace ironwake::SaveTrouble {

// The only way on is to quit. It needs neither the rules nor the battle.
void ShowLoadFailure(const std::string& reason);

// The same, when a rule has thrown: from then on no command runs and nothing is saved.
void ShowRulesFailure(const std::string& reason);

// Play goes on, and so do the attempts to save.
void ShowSaveFailure(const std::string& reason);

}  // namespace ironwake::SaveTrouble

#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "foundation/localization/localization_data.h"

// What the player is told when the saved game is in trouble, or when the game will not start. `reason` is the
// system's own account, or one of ours in the player's language. A reason is on the console before it is shown.
namespace ironwake::SaveTrouble {

// The game will not start, and has no window yet: the system's own box says why, where a player may be looking.
// The caller ends the program.
void ShowRefusal(const std::string& reason);

// The only way on is to quit. It needs neither the rules nor the battle. A window that nobody can see quits at once,
// since nobody would ever press its button.
void ShowLoadFailure(const std::exception& failure);

// The same, when a rule has thrown: from then on no command runs and nothing is saved.
void ShowRulesFailure(const std::string& reason);

// Play goes on, and so do the attempts to save.
void ShowSaveFailure(const std::string& reason);

// A reason in the player's language, for a start that is refused before anything may be written.
template <class... Arguments>
std::string RefusalText(std::string_view key, const Arguments&... arguments) {
    return LocalizationData(LocalizationData::Unstored()).Format(key, arguments...);
}

}  // namespace ironwake::SaveTrouble

#pragma once

#include <string>
#include <string_view>

namespace ironwake {

class Damagable;

// Counts a destroyed enemy towards the challenges, as any enemy and as one of its kind, and pays for it. Returns the
// reward's text. Call it before the death is announced: the last death of a sub-wave makes the waves forget them all.
std::string CreditKill(Damagable& enemy, std::string_view kind);

}  // namespace ironwake

#pragma once

// Lets several parties slow or stop the game without undoing each other: the time scale is the product of
// their factors.
namespace ironwake::TimeSwitcher {

enum class TimeType { Game, Pause, System };

void SetTimescale(TimeType type, float factor);

// Throws for a type that has never been set.
float GetTimescale(TimeType type);

}  // namespace ironwake::TimeSwitcher

#pragma once

#include "driver/autoplay/hands.h"

// What the automatic player does. Each errand looks at the state first, and does nothing unless it is worth the trip.
// It gives up at the first tap that fails, and may leave screens and dialogs open: the caller tidies up.
namespace ironwake::Autoplay {

// dialogs.cpp. Never agrees to a video.
void AnswerDialog(Hands& hands, SceneObject& dialog);
void DismissDialogs(Hands& hands);

// fighting.cpp
void TakeAim(Hands& hands);
void UseAbilities(Hands& hands);
void OpenChests(Hands& hands);

// upgrading.cpp
void BuyUpgrades(Hands& hands);

// outfitting.cpp
void SpendGems(Hands& hands);
void FitBestItems(Hands& hands);

// navigating.cpp
void SetCourse(Hands& hands);
void CollectResources(Hands& hands);
void Build(Hands& hands);

// progressing.cpp
void ClaimRewards(Hands& hands);
void BuySkills(Hands& hands);

}  // namespace ironwake::Autoplay

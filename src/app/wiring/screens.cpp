#include "app/wiring/wiring.h"
#include "screens/rewards/chest_reward_dialog.h"

namespace ironwake::Wiring {

void RegisterScreens(Container& container) {
    container.RegisterSingleton<IChestAdOffer, ChestAdOffer>();
}

void StartScreens(Container&) {}

}  // namespace ironwake::Wiring

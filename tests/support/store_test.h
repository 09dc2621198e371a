#pragma once

#include "engine/canvas/controls/button.h"
#include "shared_logic/modules/money_module.h"
#include "support/game_test.h"

namespace ironwake {

// A test of one of the screens on which the player spends, with no battle to change the purse.
class StoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        HoldWaves();
    }

    void Open(const char* screen) {
        Get<UIManager>().Show(screen);
        Play("wait 0.3");
    }

    static void SetGems(int32_t amount) { Get<MoneyModule>().State.Hard = amount; }
    static BigInteger Gems() { return Get<MoneyModule>().Hard(); }

    // On the open screen: the first `part` below the first `row`.
    template <class T>
    static Ref<T> Part(std::string_view row, std::string_view part) {
        return Get<UIManager>().TopScreen()->Object().FindDescendant(row)->FindDescendant(part)->GetComponent<T>();
    }

    static bool CanPress(std::string_view row, std::string_view button) {
        return Part<Button>(row, button)->IsUsable();
    }
};

}  // namespace ironwake

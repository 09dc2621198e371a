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

    // On the open screen: the visible `part` of `row`.
    template <class T>
    static Ref<T> Part(const std::string& row, const std::string& part) {
        for (const Ref<T>& found : Get<UIManager>().TopScreen()->Object().GetComponentsInChildren<T>()) {
            const SceneObject& object = found->Object();
            if (object.Name == part && object.Path().find("/" + row + "/") != std::string::npos) return found;
        }
        throw std::out_of_range(row + " shows no " + part);
    }

    static bool CanPress(const std::string& row, const std::string& button) {
        return Part<Button>(row, button)->IsUsable();
    }
};

}  // namespace ironwake

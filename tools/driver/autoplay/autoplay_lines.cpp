#include <fmt/format.h>

#include <array>
#include <climits>

#include "base/globals.h"
#include "battle/flow/game_manager.h"
#include "battle/ships/ship_controller.h"
#include "driver/autoplay/errands.h"
#include "engine/canvas/controls/button.h"
#include "engine/scene/time.h"
#include "foundation/di/initable_behaviour.h"
#include "shared_logic/modules/generation_module.h"
#include "ui/tutorial/tutorial_fader.h"
#include "ui/ui_manager.h"

namespace ironwake::Autoplay {

namespace {

// The player looks up so often, and costs nothing in between.
constexpr double kSecondsBetweenLooks = 0.3;
// Held up in the menus, the player first tries the back key, and then gives up.
constexpr double kPatienceSeconds = 30;
constexpr double kGiveUpSeconds = 60;

struct Errand {
    void (*Run)(Hands&);
    // In battle time, which stands still in menus: however an errand fares, the battle goes on.
    double SecondsBetweenTries;
};

constexpr std::array kErrands = {
    Errand{BuyUpgrades, 10},       Errand{FitBestItems, 15}, Errand{ClaimRewards, 60},
    Errand{SpendGems, 45},         Errand{BuySkills, 45},    Errand{SetCourse, 10},
    Errand{CollectResources, 120}, Errand{Build, 60},        Errand{OpenChests, 2},
    Errand{UseAbilities, 5},       Errand{TakeAim, 0},
};

// It outlasts a script line, so that several short lines play like one long one.
struct Agenda {
    std::array<double, kErrands.size()> DueTimes{};
};

// Plays the game by taps alone, as a sensible player would who watches no videos.
class Player {
public:
    explicit Player(Driver& driver, std::function<bool()> isInterrupted = {})
        : _hands(driver, std::move(isInterrupted)) {}

    // Ends in the bare battle, which may take a moment longer.
    void PlayUntil(const std::function<bool()>& isDone) {
        while (true) {
            ReturnToBattle();
            if (isDone()) return;
            if (!RunDueErrand()) _hands.Wait(kSecondsBetweenLooks);
        }
    }

private:
    static Ref<Component> TopMenu() {
        const UIManager& ui = Look<UIManager>();
        if (ui.TopDialog()) return ui.TopDialog();
        return ui.TopOverlay() ? ui.TopOverlay() : ui.TopScreen();
    }

    static bool IsStarting() { return !Global<GameInitState>().InitComplete || Look<UIManager>().IsLoading(); }

    void ReturnToBattle() {
        const double start = Time::Unscaled();
        while (TopMenu() || IsStarting()) {
            const double heldUp = Time::Unscaled() - start;
            if (heldUp > kGiveUpSeconds) {
                throw ScriptError("there is no way past " + (TopMenu() ? TopMenu()->Object().Name : "the loading"));
            }
            _hands.Wait(Hands::kGlanceSeconds);
            if (const Ref<Component> menu = TopMenu()) DealWith(*menu);
            if (heldUp > kPatienceSeconds && TopMenu()) _hands.PressBack();
        }
    }

    void DealWith(Component& menu) {
        if (const Ref<TutorialFader> hint = menu.GetComponent<TutorialFader>()) {
            if (const Ref<Button> target = hint->Target()) _hands.Tap(Ref(target->Object()));
        } else if (&menu == Look<UIManager>().TopDialog().Get()) {
            AnswerDialog(_hands, menu.Object());
        } else if (!_hands.Tap("Header/Back")) {
            _hands.PressBack();
        }
    }

    // False once every errand has had its turn with no menu left open.
    bool RunDueErrand() {
        for (size_t index = 0; index < kErrands.size(); ++index) {
            const Ref<ShipController> ship = ShipController::LocalPlayerShip;
            if (!ship || ship->IsDead() || !GameManager::Instance()->IsPlayerReady()) return false;

            double& dueTime = Global<Agenda>().DueTimes[index];
            if (Time::Now() < dueTime) continue;
            dueTime = Time::Now() + kErrands[index].SecondsBetweenTries;
            kErrands[index].Run(_hands);
            if (TopMenu()) return true;
        }
        return false;
    }

    Hands _hands;
};

void Play(Driver& driver, const ScriptArguments& arguments) {
    const double end = Time::Unscaled() + arguments.Number(0);
    const double sinkings = arguments.Number(1, INT_MAX);
    const auto hasSunkEnough = [sinkings] { return Look<GenerationModule>().GetGeneration() >= sinkings; };

    driver.RunFrame();
    Player(driver).PlayUntil([&] { return Time::Unscaled() >= end || hasSunkEnough(); });
    if (arguments.Words.size() > 1 && !hasSunkEnough()) {
        throw ScriptError(fmt::format("only {} generations have ended", Look<GenerationModule>().GetGeneration()));
    }
}

// Stops the moment the object appears, in whatever menu, and leaves it to the script: so a newcomer's script can follow
// the hints and answer the results itself, and leave the fighting in between to the automatic player.
void PlayUntilShown(Driver& driver, const ScriptArguments& arguments) {
    const std::string& name = arguments.Text(0);
    const double seconds = arguments.Number(1);
    const double end = Time::Unscaled() + seconds;
    try {
        Player(driver, [&name] { return !FindShown(name).empty(); }).PlayUntil([&] { return Time::Unscaled() >= end; });
    } catch (const Interruption&) {
        return;
    }
    throw ScriptError(fmt::format("{} did not appear within {} s of play", name, seconds));
}

const bool kIsRegistered =
    Driver::Register({"autoplay SECONDS [GENERATIONS]",
                      "plays by taps for so long, or until so many generations have ended", Play}) &&
    Driver::Register({"autoplay-until NAME SECONDS",
                      "plays so until an object is visible, and fails if that takes longer", PlayUntilShown});

}  // namespace

}  // namespace ironwake::Autoplay

#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <sstream>

#include "battle/flow/enemy_waves_manager.h"
#include "driver/driver.h"
#include "driver/tutorial_lines.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "foundation/core/di/container.h"
#include "foundation/core/format/number_separators.h"
#include "foundation/di/initable_behaviour.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/core/shared_logic_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "ui/ui_manager.h"

namespace ironwake {

// A test inside the real game, played through the driver: in English, with the C locale's number format, on a fresh
// save, with consent given. It begins when the loading screen has gone, and fails on any logged error that it has not
// taken.
class GameTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    void TearDown() override {
        Quit();
        EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    }

    // Runs before the first frame of every start: the moment to set preferences, change `Get<Config>()`, or register
    // a fake of a platform service.
    virtual void Prepare(Container&) {}

    // Starts the game on the same save, and runs no frame.
    void Launch() {
        Quit();
        Options.DataFolder = Data.Path();
        _driver.emplace(Options, Output);
        Global<Device>().SystemLanguage = Language;
        DisplayNumberSeparators() = NumberSeparators::OfLocale(NumberLocale);
        if (HasConsented) Prefs().SetInt("accepted_GDPR", 1);
        Prepare(ContainerHolder::Container());
    }

    // The same, and plays on until the battle is in view.
    void Restart() {
        Launch();
        ASSERT_TRUE(RunUntil(IsBattleInView, 10)) << "The game has not started";
        if (KnowsTheGame) SkipAllTutorials();
    }

    void Quit() { _driver.reset(); }

    Driver& Game() { return _driver.value(); }

    // Lines of a driver script. One that fails throws, which fails the test.
    void Play(std::string_view script) { Game().RunScript(script); }
    void RunFor(double seconds) { Game().RunFor(seconds); }
    void RunFrames(int count) { RunFor(static_cast<double>(count) / App().TargetFrameRate); }
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        return Game().RunUntil(condition, seconds);
    }

    // A service or a rules module.
    template <class T>
    static T& Get() {
        return ContainerHolder::Container().Require<T>();
    }

    // The rules obey debugging commands only in a debug build, but tests also run in the others.
    static void AllowCheats() { Global<SharedLogicSettings>().IsDebug = true; }

    struct Purse {
        int32_t Soft = 0;
        int32_t Hard = 0;
        int32_t Material = 0;
        int32_t Technology = 0;
    };

    // The balances change, but announce nothing.
    static void Give(const Purse& purse) {
        AllowCheats();
        if (purse.Soft) SharedLogicCommand::MoneyModule::AddSoftDebug(purse.Soft);
        if (purse.Hard) SharedLogicCommand::MoneyModule::AddHardDebug(purse.Hard);
        if (purse.Material) SharedLogicCommand::MoneyModule::AddMaterialDebug(purse.Material);
        if (purse.Technology) SharedLogicCommand::MoneyModule::AddTechnologyDebug(purse.Technology);
    }

    static void SkipWaves(int32_t count) {
        AllowCheats();
        SharedLogicCommand::MapModule::SkipWave(count);
    }

    // No further enemy comes until the next start: for tests that count money, or bring enemies of their own.
    static void HoldWaves() { EnemyWavesManager::Instance()->SetEnabled(false); }

    std::vector<std::string> TakeErrors() { return std::exchange(Logged.Errors, {}); }

    // Read by each start.
    ApplicationOptions Options{.DrawsFrames = false};
    std::string Language = "en";
    // The system's number format, which sets the separators of amounts whatever the language.
    std::string NumberLocale = "C";
    bool HasConsented = true;
    // False for a newcomer, who meets the tutorial's locks and hints.
    bool KnowsTheGame = true;

    TempFolder Data;
    LogCapture Logged;
    // What script lines have printed.
    std::ostringstream Output;

private:
    static bool IsBattleInView() { return Global<GameInitState>().InitComplete && !Get<UIManager>().IsLoading(); }

    std::optional<Driver> _driver;
};

}  // namespace ironwake

#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/scene/component.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ironwake {

// A test inside an empty application on the virtual clock. It fails on any logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }
    ~EngineTest() override {
        _application.reset();
        EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    }

    // Ends the application and starts another on the same data folder.
    void Restart() {
        _application.reset();
        _application.emplace(ApplicationOptions{.DataFolder = Data.Path(),
                                                .Seed = 1,
                                                .VirtualDate = DateTime::FromCalendar(2030, 1, 7),
                                                .DrawsFrames = false});
        Resources::AddFolder(Assets.Path());
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) App().RunFrame();
    }

    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * App().TargetFrameRate))); }

    std::vector<std::string> TakeErrors() { return std::exchange(Logged.Errors, {}); }

    // A component on a new object of its own.
    template <class T>
    static Ref<T> Spawn(std::string name = std::string(TypeName<T>()), Ref<SceneObject> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    TempFolder Data;

    // Searched before the game's own assets.
    TempFolder Assets;
    LogCapture Logged;

private:
    std::optional<Application> _application;
};

}  // namespace ironwake

/*
 * Adds a driver command, registered while the program's statics are initialised, that ends the
 * tutorials through the controller and then walks the feature lock table to finish what is left.
 */
#include "driver/tutorial_lines.h"

#include "driver/driver.h"
#include "foundation/core/di/container.h"
#include "shared_logic/client/shared_logic_command.h"
#include "shared_logic/definitions/definitions.h"
#include "ui/tutorial/tutorial_controller.h"

namespace ironwake {

void SkipAllTutorials() {
    Container& container = ContainerHolder::Container();
    TutorialController& tutorial = container.Require<TutorialController>();
    while (tutorial.SkipTutorial()) {
    }
    for (const FeatureLockDef& row : container.Require<Definitions>().FeatureLockDefs) {
        // A finished feature gets no second skip command, but its event is still raised below,
        // once for each row.
        if (!tutorial.IsFinished(row.Feature)) SharedLogicCommand::TutorialModule::SkipTutorial(row.Feature);
        // Lockers look again only when their step is announced.
        tutorial.OnFeatureUnlocked.Raise(row.Feature, row.Step);
    }
}

namespace {

const bool kIsRegistered = Driver::Register({"skip-tutorial", "opens every feature, and drops all hints",
                                             [](Driver&, const ScriptArguments&) { SkipAllTutorials(); }});

}  // namespace

}  // namespace ironwake

/*
 * Runs the game from the command line to the exit code. Options are parsed before the application
 * exists, the window is described before StartGame makes its checks, and sound and window are
 * opened only when those have passed.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "app/save_trouble.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_mixer.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/png_file.h"

namespace ironwake {

namespace {

// Read when the window opens, after start-up's checks; until then it says that a player is looking.
void PrepareWindow() {
    Window& window = Global<Window>();
    window.Title = "Ironwake";
    // Without the picture the window simply keeps the icon it had.
    if (const auto icon = Resources::Locate("Textures/Interface/window_icon.png")) window.Icon = PngFile::Decode(*icon);
    window.IsShown = true;
}

}  // namespace

}  // namespace ironwake

int main(int argc, char** argv) {
    using namespace ironwake;

    ApplicationOptions options;
    CLI::App parser("Ironwake: fight until you sink, mutate, and sail again.", "ironwake");
    AddGameOptions(parser, options);
    // Returns from main by itself after a faulty option or a call for help.
    CLI11_PARSE(parser, argc, argv);

    try {
        Application application(options);
        PrepareWindow();
        // Caught inside, while the application still exists, because ShowRefusal needs its window
        // and texts. Failures outside this block, such as in opening the window or running the
        // game, reach only the error stream.
        try {
            StartGame();
        } catch (const std::exception& refusal) {
            std::cerr << "ironwake: " << refusal.what() << '\n';
            SaveTrouble::ShowRefusal(refusal.what());
            return EXIT_FAILURE;
        }
        Global<AudioMixer>().Output = Speakers::Open();
        Global<Window>().Open();
        return application.Run();
    } catch (const std::exception& exception) {
        std::cerr << "ironwake: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}

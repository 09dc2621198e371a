#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio_mixer.h"

int main(int argc, char** argv) {
    using namespace ironwake;

    ApplicationOptions options;
    CLI::App parser("Ironwake: fight until you sink, mutate, and sail again.", "ironwake");
    AddGameOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    try {
        Application application(options);
        Global<AudioMixer>().Output = Speakers::Open();
        StartGame();
        return application.Run();
    } catch (const std::exception& exception) {
        std::cerr << "ironwake: " << exception.what() << '\n';
        return 1;
    }
}

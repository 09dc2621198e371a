/*
 * Adds the options for the data folder, configuration file and window size to a command-line
 * parser. Values land in the caller's ApplicationOptions while the parser runs, so that object
 * must still exist then.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/platform/application.h"

namespace ironwake {

// The options that the game and its driver share.
inline void AddGameOptions(CLI::App& parser, ApplicationOptions& options) {
    const auto readSize = [&options](const std::string& text) {
        char rest = 0;
        // The extra character catches anything left over: "1280x720" yields 2 matches, "1280x720p"
        // yields 3 and "1280" only 1. Five characters per number keep the values within an int; a
        // sixth digit of the height ends up in `rest` and is refused too.
        const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) == 2;
        if (!isWellFormed || std::min(options.Width, options.Height) < 160 ||
            std::max(options.Width, options.Height) > 8192) {
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, each side from 160 to 8192");
        }
    };
    parser.add_option("--data-dir", options.DataFolder, "Folder for saves and settings [$XDG_DATA_HOME/ironwake]")
        ->type_name("DIR");
    parser.add_option("--config", options.ConfigFile, "JSON object to merge over the configuration")->type_name("FILE");
    parser.add_option_function<std::string>("--size", readSize, "Size of the window [1280x720]")->type_name("WxH");
}

}  // namespace ironwake

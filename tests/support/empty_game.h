#pragma once

#include "engine/platform/application.h"
#include "support/temp_folder.h"

namespace ironwake {

// An application with nothing in it, on the virtual clock, for benchmarks.
struct EmptyGame {
    TempFolder Folder;
    Application Game{{.DataFolder = Folder.Path(), .VirtualDate = DateTime(), .DrawsFrames = false}};
};

}  // namespace ironwake

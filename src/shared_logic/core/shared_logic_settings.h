#pragma once

namespace ironwake {

// Switches of the rules, as Global<SharedLogicSettings>(). Start-up sets them before any core exists.
struct SharedLogicSettings {
    // The commands that grant money or skip waves act only when this is set.
    bool IsDebug = false;
};

}  // namespace ironwake

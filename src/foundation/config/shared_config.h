#pragma once

#include <cstdint>

namespace ironwake {

// The versions of this build, which the server uses to tell whether it runs the same game.
struct SharedConfig {
    int32_t SaveVersion = 45;
    // Identifies the rules code. It is stamped on every batch, logged command and request.
    uint32_t SharedLogicCrc = 0;
    uint32_t SharedLogicVersion = 0;
    // Of the definitions that the build ships with; those cached from the server apply only when newer.
    uint32_t DefinitionsVersion = 0;

    uint32_t Version() const { return SharedLogicCrc ^ DefinitionsVersion; }

    static void Fields(auto& self, auto&& field) {
        field("SaveVersion", self.SaveVersion);
        field("SharedLogicCrc", self.SharedLogicCrc);
        field("SharedLogicVersion", self.SharedLogicVersion);
        field("DefinitionsVersion", self.DefinitionsVersion);
    }
};

}  // namespace ironwake

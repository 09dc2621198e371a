#pragma once

#include <cstdint>
#include <string>

#include "serialization/nilable.h"

namespace ironwake {

// The whole saved game. Its bytes are what client and server hash and compare.
struct UserProfile {
    NilableBytes UserId = kNil;                         // A GUID's 16 bytes.
    int32_t CommandSerialNumber = 0;                    // Of the last command applied.
    NilableMap<std::string, NilableBytes> ModulesDict;  // Each module's serialized state. The order is hashed.
    int32_t Version = 0;
    int32_t SerializationVersion = 0;
    uint32_t SharedLogicVersion = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "UserId", self.UserId);
        field(2, "CommandSerialNumber", self.CommandSerialNumber);
        field(3, "ModulesDict", self.ModulesDict);
        field(4, "Version", self.Version);
        field(5, "SerializationVersion", self.SerializationVersion);
        field(6, "SharedLogicVersion", self.SharedLogicVersion);
    }
};

// One module's serialized state under its name.
struct ModuleData {
    NilableString ModuleName = kNil;
    NilableBytes Data = kNil;

    static void Fields(auto& self, auto&& field) {
        field(0, "ModuleName", self.ModuleName);
        field(1, "Data", self.Data);
    }
};

// A state that carries only its version. The game's own module states do not share this layout.
struct ModuleState {
    int32_t Version = 0;

    static void Fields(auto& self, auto&& field) { field(1000, "Version", self.Version); }
};

// The serialized states of a composite module's children, by name.
struct CompositeModuleState {
    NilableMap<std::string, NilableBytes> ModulesDict;

    static void Fields(auto& self, auto&& field) { field(0, "ModulesDict", self.ModulesDict); }
};

// For a module that keeps nothing.
struct EmptyState {
    static void Fields(auto&, auto&&) {}
};

}  // namespace ironwake

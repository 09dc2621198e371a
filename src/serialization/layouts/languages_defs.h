#pragma once

#include "serialization/nilable.h"

namespace ironwake {

// A language, and whether the settings offer it.
struct LanguagesDefs {
    NilableString Id = kNil;
    NilableString Language = kNil;
    bool IsActive = false;

    static void Fields(auto& self, auto&& field) {
        field(0, "Id", self.Id);
        field(1, "Language", self.Language);
        field(2, "IsActive", self.IsActive);
    }
};

}  // namespace ironwake

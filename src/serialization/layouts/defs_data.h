#pragma once

#include <cstdint>
#include <string>

#include "serialization/nilable.h"

namespace ironwake {

// Definition pages as the server sends them and the client caches them.
struct DefsData {
    NilableList<std::string> PageName;
    NilableList<std::string> Json;  // Each page's text, at the index of its name.
    int32_t Version = 0;

    static void Fields(auto& self, auto&& field) {
        field(1, "PageName", self.PageName);
        field(2, "Json", self.Json);
        field(3, "Version", self.Version);
    }
};

}  // namespace ironwake

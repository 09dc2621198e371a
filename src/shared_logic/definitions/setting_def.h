#pragma once

#include <string>

namespace ironwake {

// A named balance value, kept as text; IronwakeSettingsModule gives it its type.
struct SettingDef {
    std::string Id;
    std::string Value;

    static void Fields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("Value", self.Value);
    }
};

}  // namespace ironwake

#pragma once

#include "screens/progression/icon_table.h"

namespace ironwake {

// What mutations look like: an icon for each category, and a picture for each thing that one can improve.
class MutationIcons final : public IconTable {
public:
    static void Fields(auto& self, auto&& field) {
        IconTable::Fields(self, field);
        field("pictures", self._pictures);
    }

    // A category without an icon is logged, and gets the default one.
    std::shared_ptr<Sprite> GetSprite(const std::string& category) const;
    std::shared_ptr<Sprite> GetPicture(const std::string& entity, const std::string& parammeter) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>> _pictures;
};

}  // namespace ironwake

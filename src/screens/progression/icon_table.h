#pragma once

#include <map>
#include <memory>
#include <string>

namespace ironwake {

class Sprite;

// A data asset that gives the rows of a table their icons, with one more for the rows that it does not list.
class IconTable {
public:
    static void Fields(auto& self, auto&& field) {
        field("icons", self._icons);
        field("default", self._default);
    }

    bool Contains(const std::string& id) const { return _icons.contains(id); }
    std::shared_ptr<Sprite> GetIcon(const std::string& id) const { return Contains(id) ? _icons.at(id) : _default; }
    std::shared_ptr<Sprite> GetDefault() const { return _default; }

private:
    std::map<std::string, std::shared_ptr<Sprite>> _icons;
    std::shared_ptr<Sprite> _default;
};

}  // namespace ironwake

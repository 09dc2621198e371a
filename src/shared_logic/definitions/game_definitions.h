#pragma once

#include <functional>
#include <map>
#include <string>

namespace ironwake {

// The JSON text of each page, by page name.
using DefinitionPages = std::map<std::string, std::string, std::less<>>;

// A set of tables that newer pages can refresh.
class IGameDefinitions {
public:
    virtual ~IGameDefinitions() = default;

    // Replaces every table that has a page. When any page is bad, it throws and replaces none.
    virtual void ReplaceTables(const DefinitionPages& pages) = 0;

    // To be called whenever tables have been filled or replaced.
    virtual void OnAfterDeserialize() = 0;
};

}  // namespace ironwake

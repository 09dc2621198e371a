// Reads arbitrary text as one of the definition pages, and plays under the tables that result.

#include "fuzz/fuzzer.h"
#include "fuzz/voyage.h"
#include "serialization/json_walker.h"

namespace ironwake {
namespace {

std::vector<std::string> pageNames;

}  // namespace

void Seed(Corpus& corpus) {
    Definitions::Tables(Voyage::BuiltIn(), [&](std::string_view page, std::string_view, const auto& table) {
        corpus.Add(pageNames.size(), ToJson(table.Rows()).Dump());
        pageNames.emplace_back(page);
    });
}

void Check(size_t choice, ByteSpan input) {
    Definitions defs = Voyage::BuiltIn();
    try {
        defs.ReplaceTables({{pageNames[choice % pageNames.size()], std::string(ToText(input))}});
    } catch (const std::runtime_error&) {
        return;
    }
    Voyage::Try(DefaultStateFactory().MakeDefaultState(Guid()), defs);
    Voyage::Try(Voyage::PlayedState(), defs);
}

}  // namespace ironwake

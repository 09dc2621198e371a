/*
 * Loads the built-in tables when the component wakes and shares them through the container.
 * RegisterDefinitions creates the component, then registers a provider that points at its Defs, so
 * everyone who asks for Definitions or IGameDefinitions reads the same tables. GetAllChars stands
 * apart from this: it gathers the characters of the localization rows into Alphabet sets and
 * writes them out.
 */
#include "shared_logic/client/definitions_container.h"

#include <set>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/component_type.h"
#include "foundation/core/localization/localization_def.h"
#include "foundation/core/text/letter_case.h"
#include "foundation/di/container_extensions.h"
#include "shared_logic/signing/string_utils.h"

namespace ironwake {
namespace {

// The distinct characters of some texts.
class Alphabet {
public:
    void Add(std::string_view text) {
        while (!text.empty()) {
            const std::string_view before = text;
            // TakeCodePoint cuts one character off the front, and the lost length tells its size.
            // From "éa", 3 bytes shrink to 1, so the first 2 bytes are stored as "é".
            StringUtils::TakeCodePoint(text);
            _characters.emplace(before.substr(0, before.size() - text.size()));
        }
    }

    void Write(std::string_view label, std::string_view file) const {
        const std::string all = fmt::to_string(fmt::join(_characters, ""));
        Log::Info("{} {}", _characters.size(), label);
        Log::Info("{}", all);
        WriteFileAtomically(fmt::format("{}/{}", App().DataFolder(), file), all);
    }

private:
    // The set drops repeats and sorts by bytes, so the same texts give the same file.
    std::set<std::string> _characters;
};

}  // namespace

REGISTER_COMPONENT(DefinitionsContainer);

void DefinitionsContainer::Wake() {
    SingletonBehaviour::Wake();
    Defs = Definitions::LoadBuiltIn();
}

void DefinitionsContainer::GetAllChars() const {
    Alphabet european;
    Alphabet japaneseAndKorean;
    Alphabet chinese;
    european.Add("0123456789/*-+!@#$%^&*()=-<>.,?':[]{}…");
    for (const LocalizationDef& row : *_texts | std::views::drop(1)) {
        const std::string texts = row.en_US + row.ru_RU + row.fr_FR + row.it_IT + row.de_DE + row.es_ES + row.pt_BR;
        // Both cases go in, so a letter that the texts use only in lower case still brings its
        // capital.
        european.Add(ToLower(texts) + ToUpper(texts));
        japaneseAndKorean.Add(row.ja_JP + row.ko_KR);
        chinese.Add(row.zh_CN);
    }
    european.Write("chars", "chars.txt");
    japaneseAndKorean.Write("jp kr chars", "jp_kr_chars.txt");
    chinese.Write("cn chars", "cn_chars.txt");
}

void RegisterDefinitions(Container& container) {
    RegisterEngineSingleton<DefinitionsContainer>(container, {.Persistent = true}).Require<DefinitionsContainer>();
    // Hands out a pointer into the component, not a copy, so the component must live as long as
    // the tables are used.
    container.RegisterCustom<Definitions>([&container] { return &container.Require<DefinitionsContainer>().Defs; });
    container.RegisterAlias<IGameDefinitions, Definitions>();
}

}  // namespace ironwake

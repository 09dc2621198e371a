#pragma once

#include <string>
#include <vector>

namespace ironwake {

// One text of the game: its key, and its wording in each locale. A column may be empty.
struct LocalizationDef {
    std::string Id;
    std::string en_US, ru_RU, fr_FR, it_IT, de_DE, es_ES, es_MX, ja_JP, ko_KR, pt_PT, pt_BR, zh_TW, zh_CN;

    static void Fields(auto& self, auto&& field) {
        LeadingFields(self, field);
        field("zh_TW", self.zh_TW);
        field("zh_CN", self.zh_CN);
    }

protected:
    static void LeadingFields(auto& self, auto&& field) {
        field("Id", self.Id);
        field("en_US", self.en_US);
        field("ru_RU", self.ru_RU);
        field("fr_FR", self.fr_FR);
        field("it_IT", self.it_IT);
        field("de_DE", self.de_DE);
        field("es_ES", self.es_ES);
        field("es_MX", self.es_MX);
        field("ja_JP", self.ja_JP);
        field("ko_KR", self.ko_KR);
        field("pt_PT", self.pt_PT);
        field("pt_BR", self.pt_BR);
    }
};

// The row of the library table: it adds Indonesian, and lists the two Chinese columns the other way round.
struct SharedLocalizationDef : LocalizationDef {
    std::string id_ID;

    static void Fields(auto& self, auto&& field) {
        LeadingFields(self, field);
        field("zh_CN", self.zh_CN);
        field("zh_TW", self.zh_TW);
        field("id_ID", self.id_ID);
    }
};

// All rows of a table, in the order in which they were authored.
template <class Row>
struct LocalizationRows {
    std::vector<Row> LocalizationDef;

    static void Fields(auto& self, auto&& field) { field("LocalizationDef", self.LocalizationDef); }
};

using LocalizationDefContainer = LocalizationRows<LocalizationDef>;
using SharedLocalizationDefContainer = LocalizationRows<SharedLocalizationDef>;

}  // namespace ironwake

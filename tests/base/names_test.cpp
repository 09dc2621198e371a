/*
 * Checks the names of enumerators and types, in both directions for enumerators.
 */
#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/type_name.h"

namespace ironwake {
namespace {

enum class Heading { Unknown = -1, Port, Starboard = 5, Astern2 = 126 };

TEST(Names, EnumerationsAreNamedAcrossGaps) {
    EXPECT_EQ(EnumEntries<Heading>().size(), 4u);
    for (auto [value, name] : {std::pair(-1, "Unknown"), {0, "Port"}, {5, "Starboard"}, {126, "Astern2"}}) {
        EXPECT_EQ(EnumName(Heading(value)), name);
        EXPECT_EQ(ParseEnum<Heading>(name), Heading(value));
    }
    // A value without an enumerator is printed as its number, and parsing minds the case of
    // letters, so "port" is not Port.
    EXPECT_EQ(EnumName(Heading(3)), "3");
    EXPECT_FALSE(ParseEnum<Heading>("port"));
}

TEST(Names, TypesLoseTheirNamespaces) {
    EXPECT_EQ(TypeName<Heading>(), "Heading");
    EXPECT_EQ(TypeName(typeid(Heading)), "Heading");
    EXPECT_EQ(FullTypeName<EnumEntry>(), "ironwake::EnumEntry");
}

}  // namespace
}  // namespace ironwake

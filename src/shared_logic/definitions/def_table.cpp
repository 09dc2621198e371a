/*
 * Throws the errors for a repeated or an unknown row id, which keeps the formatting library out of
 * the DefTable header.
 */
#include "shared_logic/definitions/def_table.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ironwake::detail {

void ThrowDuplicateRow(std::string_view rowType, std::string_view id) {
    throw std::invalid_argument(fmt::format("Two {} rows have the id '{}'", rowType, id));
}

void ThrowMissingRow(std::string_view rowType, std::string_view id) {
    throw std::out_of_range(fmt::format("No {} has the id '{}'", rowType, id));
}

}  // namespace ironwake::detail

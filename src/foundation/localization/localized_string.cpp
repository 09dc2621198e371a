/*
 * Fetches the table from the container on each call, so a text follows the locale of that moment.
 */
#include "foundation/localization/localized_string.h"

#include "foundation/core/di/container.h"
#include "foundation/localization/localization_data.h"

namespace ironwake::LocalizedString {

std::string GetValue(std::string_view key) {
    return ContainerHolder::Container().Require<LocalizationData>().Get(key);
}

}  // namespace ironwake::LocalizedString

/*
 * Builds a mutation's localized description around its highlighted bonus.
 */
#include "screens/progression/mutation_text.h"

#include "foundation/localization/localized_string.h"

namespace ironwake {

std::string MutationText(const std::string& entity, const std::string& parammeter, const std::string& percent,
                         float fontSize) {
    constexpr float kEmphasis = 4;
    // With a font size of 20 and "12", the number +12% is set at size 24.
    const std::string bonus = Format("<b><size={0}>+{1}%</size></b>", fontSize + kEmphasis, percent);
    return LocalizedString::GetValue("Technologies/Widget/" + entity + parammeter, bonus);
}

}  // namespace ironwake

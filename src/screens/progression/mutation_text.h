#pragma once

#include <string>

namespace ironwake {

// "+12% gun damage", with the number bold and a little larger than the label's own `fontSize`.
std::string MutationText(const std::string& entity, const std::string& parammeter, const std::string& percent,
                         float fontSize);

}  // namespace ironwake

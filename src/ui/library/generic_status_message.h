#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ironwake {

class Label;

// The one line that says that the game is waiting for its server.
class GenericStatusMessage final : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("text", self._text); }

    const std::string& Message() const;
    void SetMessage(std::string message);

private:
    Ref<Label> _text;
};

}  // namespace ironwake

#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/core/di/injected.h"

namespace ironwake {

class Button;
class Config;

// Asks for the player's consent on the first start. Whoever opened it closes it.
class GDPRDialog final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("privacyBtn", self._privacyBtn);
        field("termsBtn", self._termsBtn);
        field("acceptBtn", self._acceptBtn);
    }

    void Show(std::function<void()> onAccept) { _onAccept = std::move(onAccept); }

private:
    void OnEnable() override;
    void Link(Button& button, const std::string& url);
    void Accept();

    Ref<Button> _privacyBtn;
    Ref<Button> _termsBtn;
    Ref<Button> _acceptBtn;
    Injected<Config> _config;
    std::function<void()> _onAccept;
};

}  // namespace ironwake

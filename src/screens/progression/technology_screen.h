#pragma once

#include "ui/widgets/tabbed_screen.h"

namespace ironwake {

// The progress that outlasts a generation: a page of mutations, and one of skills.
class TechnologyScreen final : public TabbedScreen {
public:
    static void Fields(auto& self, auto&& field) {
        TabbedScreen::Fields(self, field);
        field("progressionScreen", self._progressionScreen);
        field("skillsScreen", self._skillsScreen);
    }

private:
    void OpenPage(const std::string& screenId) override;

    Ref<SceneObject> _progressionScreen;
    Ref<SceneObject> _skillsScreen;
};

}  // namespace ironwake

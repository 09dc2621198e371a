#pragma once

#include <string>
#include <vector>

#include "ui/widgets/menu_tab.h"

namespace ironwake {

// A screen with a page behind each of its tabs. It opens on the first, whichever it was left on.
class TabbedScreen : public Component {
public:
    static void Fields(auto& self, auto&& field) { field("tabs", self._tabs); }

    void ShowScreen(const std::string& screenId);

protected:
    void OnEnable() override;

    virtual void OpenPage(const std::string& screenId) = 0;

private:
    void UpdateTabs(const std::string& activeScreen);

    std::vector<Ref<MenuTab>> _tabs;
};

}  // namespace ironwake

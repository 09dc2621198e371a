#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/di/injected.h"
#include "ui/library/gui_screen.h"

namespace ironwake {

class Gui;

// Shows notifications above the dim one at a time: all those of one class in their order, then the next class.
class NotificationGui : public Component {
public:
    // The new screen stays inactive until its turn. Empty, and logged, when the template is missing.
    Ref<SceneObject> Show(const ScreenClass& screenClass);

    template <class T>
    Ref<T> Show() {
        const Ref<SceneObject> screen = Show(ScreenClass::Of<T>());
        return screen ? screen->GetComponent<T>() : nullptr;
    }

    template <class T>
    void Close(Ref<T> screen) {
        Close(screen->Object(), ScreenClass::Of<T>());
    }

    // Those that wait, and then the one that is shown.
    template <class T>
    std::vector<Ref<T>> GetQueued() const {
        std::vector<Ref<T>> screens;
        for (const Ref<SceneObject>& object : QueuedObjects(ScreenClass::Of<T>())) {
            if (const Ref<T> screen = object ? object->GetComponent<T>() : nullptr) screens.push_back(screen);
        }
        return screens;
    }

protected:
    virtual void ShowNext(const ScreenClass& screenClass);

private:
    using Queue = std::deque<Ref<SceneObject>>;

    void ShowFirstOf(Queue& queue);
    void Close(Ref<SceneObject> screen, const ScreenClass& screenClass);
    std::vector<Ref<SceneObject>> QueuedObjects(const ScreenClass& screenClass) const;

    std::map<std::string, Queue> _dict;
    Injected<Gui> _gui;
    Ref<SceneObject> _activeScreen;
};

}  // namespace ironwake

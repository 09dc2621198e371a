/*
 * Queues notifications by class name and shows one at a time. `Show` creates the screen inactive
 * and queues it; `ShowNext` activates the front of a queue when nothing is shown; `Close` destroys
 * a screen and calls `ShowNext` again, which is what moves the queues on. `_activeScreen` blocks
 * every step while it is set.
 */
#include "ui/library/notification_gui.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/canvas.h"
#include "ui/library/gui.h"

namespace ironwake {

REGISTER_COMPONENT(NotificationGui);

Ref<SceneObject> NotificationGui::Show(const ScreenClass& screenClass) {
    const Ref<SceneObject> screen = InstantiateScreen(screenClass.Name(), _gui->PopUpCanvas()->Object());
    if (!screen) return {};
    screen->SetActive(false);

    // A class keeps its entry, even an empty one, while its last notification is shown. A newcomer
    // of that class then just waits for `Close`.
    const bool hadQueue = _dict.contains(screenClass.Name());
    _dict[screenClass.Name()].push_back(screen);
    if (!hadQueue) ShowNext(screenClass);
    return screen;
}

// Nothing moves while a notification is shown, lest its dim fade beneath it; and the dim stays for a dialog.
void NotificationGui::ShowNext(const ScreenClass& screenClass) {
    if (_activeScreen) return;

    if (const auto entry = _dict.find(screenClass.Name()); entry != _dict.end()) {
        Queue& queue = entry->second;
        if (!queue.empty()) return ShowFirstOf(queue);
        _dict.erase(entry);
        _gui->SetDimmed(_gui->AnyVisibleDialog());
    }
    // Each further call either shows a screen or erases an entry, so this ends. The name is copied
    // into a temporary `ScreenClass`, which outlives the erased entry.
    if (!_dict.empty()) ShowNext(_dict.begin()->first);
}

void NotificationGui::ShowFirstOf(Queue& queue) {
    _activeScreen = queue.front();
    queue.pop_front();
    _activeScreen->SetAsLastSibling();
    _gui->SetDimmed(true);
    _activeScreen->SetActive(true);
}

void NotificationGui::Close(Ref<SceneObject> screen, const ScreenClass& screenClass) {
    if (screen == _activeScreen) _activeScreen = nullptr;
    for (auto& [name, queue] : _dict) std::erase(queue, screen);
    screen->Destroy();
    ShowNext(screenClass);
}

std::vector<Ref<SceneObject>> NotificationGui::QueuedObjects(const ScreenClass& screenClass) const {
    const auto entry = _dict.find(screenClass.Name());
    if (entry == _dict.end()) return {};

    std::vector<Ref<SceneObject>> objects(entry->second.begin(), entry->second.end());
    // Added whatever its class, and possibly null; `GetQueued` drops what has no T.
    objects.push_back(_activeScreen);
    return objects;
}

}  // namespace ironwake

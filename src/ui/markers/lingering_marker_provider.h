#pragma once

#include "battle/damage/damagable.h"
#include "ui/markers/marker_provider.h"

namespace ironwake {

// A provider whose marker has something to show after a kill. It leaves the damageable on which its template puts
// it, so as not to go down with it, and removes itself a little after that has been destroyed or cleared away.
template <class Widget, class Record>
class LingeringMarkerProvider : public MarkerProviderOf<Widget, Record> {
public:
    static constexpr float kLingerSeconds = 2;

protected:
    void Start() override {
        SceneObject& object = this->Object();
        _damagable = object.GetComponentInParent<Damagable>();
        if (!_damagable) return;

        _death = this->Listen(_damagable->OnDestroyed, [this] {
            OnDestroyed(*_damagable);
            Leave();
        });
        _isWatching = true;
        object.SetParent(nullptr);
    }

    // Clearing the field announces no deaths.
    void LateUpdate() override {
        if (_isWatching && !_damagable) Leave();
    }

    virtual void OnDestroyed(const Damagable&) {}

    Ref<Damagable> _damagable;

private:
    void Leave() {
        _isWatching = false;
        _death.Reset();
        this->Object().Destroy(kLingerSeconds);
    }

    bool _isWatching = false;
    Subscription _death;
};

}  // namespace ironwake

#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ironwake {

// Something short-lived that the battle shows: a splash, a beam, a shield. Ask for one by the name of its template in
// "Prefabs/Effects", set it up and play it. It is free for the next caller once its object is inactive, and nothing
// about it is reset in between.
class VisualEffect : public Component {
public:
    // The parent of all effects that are not attached to something. It goes with the scene, and takes them along.
    static Ref<SceneObject> EffectsHost();

    // A free instance, or else a new one. Throws unless the name has a template with a T on its root.
    template <class T>
    static Ref<T> GetEffect(std::string_view name) {
        if (const Ref<T> free = FirstFree(name).As<T>()) return free;
        return CreateInstance(GetEffectResource<T>(name), name, TypeName<T>()).template As<T>();
    }

    // The template itself; empty when there is none of that class.
    template <class T = VisualEffect>
    static Ref<T> GetEffectResource(std::string_view name) {
        return LoadEffectTemplate(name).As<T>();
    }

    // Adds this instance to the pool of its object's name.
    void Register();

    virtual void Play();

protected:
    void OnDestroy() override;

    // One run of the effect.
    virtual Routine PlayTask() = 0;

    // Ends the effect's routines and returns it to the pool.
    void Release() { Object().SetActive(false); }

private:
    static Ref<VisualEffect> FirstFree(std::string_view name);
    static Ref<VisualEffect> LoadEffectTemplate(std::string_view name);
    static Ref<VisualEffect> CreateInstance(Ref<VisualEffect> original, std::string_view name,
                                            std::string_view className);
};

}  // namespace ironwake

/*
 * Keeps effects for reuse in one pool per effect name. A request first searches the pool of that
 * name for an instance whose object is inactive; failing that, a copy of the template is made
 * under the shared host, named, switched off and entered in the pool. Playing switches the object
 * on, which marks it as taken until it is switched off again.
 */
#include "presentation/effects/visual_effect.h"

#include <algorithm>
#include <map>

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"

namespace ironwake {
namespace {

struct EffectPools {
    // Every instance of a name, playing or free, oldest first.
    std::map<std::string, std::vector<Ref<VisualEffect>>, std::less<>> Instances;
    Ref<SceneObject> Host;
};

std::string TemplatePath(std::string_view name) {
    return "Prefabs/Effects/" + std::string(name);
}

}  // namespace

Ref<SceneObject> VisualEffect::EffectsHost() {
    Ref<SceneObject>& host = Global<EffectPools>().Host;
    if (!host) host = SceneObject::Create("Effects");
    return host;
}

void VisualEffect::Register() {
    Global<EffectPools>().Instances[Object().Name].emplace_back(this);
}

void VisualEffect::Play() {
    // From here on FirstFree passes this instance over.
    Object().SetActive(true);
    StartRoutine(PlayTask());
}

void VisualEffect::OnDestroy() {
    // The name picks the pool, so it must still be the one the instance was registered under. The
    // pools themselves may be gone already, hence the test.
    if (EffectPools* pools = ExistingGlobal<EffectPools>()) std::erase(pools->Instances[Object().Name], Ref(this));
}

Ref<VisualEffect> VisualEffect::FirstFree(std::string_view name) {
    const auto& instances = Global<EffectPools>().Instances;
    const auto pool = instances.find(name);
    if (pool == instances.end()) return {};

    const auto isFree = [](const Ref<VisualEffect>& effect) { return effect && !effect->Object().IsActiveSelf(); };
    const auto free = std::ranges::find_if(pool->second, isFree);
    return free == pool->second.end() ? nullptr : *free;
}

Ref<VisualEffect> VisualEffect::LoadEffectTemplate(std::string_view name) {
    return LoadTemplate<VisualEffect>(TemplatePath(name));
}

Ref<VisualEffect> VisualEffect::CreateInstance(Ref<VisualEffect> original, std::string_view name,
                                               std::string_view className) {
    if (!original) Resources::ThrowMissing(className, TemplatePath(name));

    const Ref<VisualEffect> effect = Instantiate(original, EffectsHost());
    // Has to come before Register, which files the instance under this name; later requests look
    // for it there.
    effect->Object().Name = name;
    // A new instance counts as free until Play, like a reused one, so set it up and play it before
    // asking for the same name again.
    effect->Release();
    effect->Register();
    return effect;
}

}  // namespace ironwake

/*
 * Exercises the lookups that lead from names, enum members, tags and particle system names to
 * loaded objects. The tests write small asset files into a folder through Assets, then ask a cache
 * or a template for them, so a file has to be written before the first lookup that loads it. The
 * particle cases also put a cache into the container, where proxies from other templates find it,
 * and step frames before they look at the particles.
 */
#include "engine/render/cameras/camera.h"
#include "engine/render/particles/particle_system.h"
#include "foundation/core/di/container.h"
#include "foundation/resources/caches.h"
#include "foundation/resources/layers_and_tags.h"
#include "foundation/resources/particles_cache_proxy.h"
#include "foundation/resources/sprite_sheet_cache.h"
#include "foundation/resources/tag.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Lookups = EngineTest;

enum class Rig { Ketch, Sloop };

TEST_F(Lookups, ACacheLoadsItsFolderOnFirstUse) {
    Assets.Write("Rigs/Ketch.json", R"({"Tag": {}})");
    Assets.Write("Rigs/Small/Sloop.json", "{}");
    NameCache<SceneObject>& cache = NameCache<SceneObject>::Of("Rigs/");
    // ContainsKey doesn't load anything, so the name is unknown until Get has read the folder.
    EXPECT_FALSE(cache.ContainsKey("Sloop"));
    EXPECT_EQ(cache.Get("Sloop"), LoadTemplate("Rigs/Small/Sloop"));
    // Of returns the same cache for the same folder, and the one Get loaded the whole of it, Ketch
    // included.
    EXPECT_TRUE(NameCache<SceneObject>::Of("Rigs/").ContainsKey("Ketch"));
    EXPECT_THAT([&] { cache.Get("Yawl"); }, testing::ThrowsMessage<std::out_of_range>(
                                                StartsWith("There is no key <b> Yawl </b> in <b> NameCache")));

    // Sloop has no Tag component, so it is left out of a cache of tags without an error.
    EnumCache<Rig, Tag> tagged("Rigs");
    EXPECT_THAT(tagged.GetLoadedElements(), ElementsAre(tagged.Get(Rig::Ketch)));
}

TEST_F(Lookups, ACacheRefusesNamesThatItCannotTellApartOrRead) {
    Assets.Write("Rigs/Yawl.json", "{}");
    // Yawl matches no member of Rig, which makes the whole load fail.
    EXPECT_THROW((EnumCache<Rig, SceneObject>("Rigs").Load()), AssetError);

    // Names are keyed without their subfolder, so the two Yawl files collide. The failed load must
    // leave the cache marked as not loaded.
    Assets.Write("Rigs/Small/Yawl.json", "{}");
    NameCache<SceneObject> cache("Rigs");
    EXPECT_THROW(cache.Load(), AssetError);
    EXPECT_FALSE(cache.Loaded());
}

TEST_F(Lookups, ASpriteSheetCountsItsPicturesInOrderOfName) {
    Assets.Write("Flags/readme.txt", "");
    Bitmap({1, 1}).SavePng(Assets.Path("Flags/b.png"));
    Bitmap({1, 1}).SavePng(Assets.Path("Flags/a.png"));
    // Sloop has the value 1 and so selects the second picture. The files were written in reverse
    // and beside a text file, so neither the order of writing nor other file types may count.
    EXPECT_EQ(SpriteSheetCache("Flags").Get(Rig::Sloop)->Name(), "b");
}

TEST_F(Lookups, TagsFindTheirOldestLivingCarrier) {
    // The tag is listed twice on purpose: each carrier must still count once, which gives two
    // objects below and not four.
    Assets.Write("Flagship.json", R"({"Tag": {"tags": ["Fleet", "Fleet"]}})");
    const Ref<SceneObject> first = Instantiate(RequireTemplate("Flagship"));
    const Ref<SceneObject> second = Instantiate(RequireTemplate("Flagship"));
    EXPECT_EQ(TagRegistry::GetObjectsByTag("Fleet")->size(), 2u);
    EXPECT_EQ(TagRegistry::GetObjectByTag("Fleet"), first);
    first->DestroyImmediate();
    EXPECT_EQ(TagRegistry::GetObjectByTag<Tag>("Fleet"), second->GetComponent<Tag>());

    second->DestroyImmediate();
    // A tag that has lost its last carrier keeps an empty list, whereas Convoy was never
    // registered. The two situations give different warnings below.
    EXPECT_TRUE(TagRegistry::GetObjectsByTag("Fleet")->empty());
    EXPECT_FALSE(TagRegistry::GetObjectByTag<Tag>("Fleet"));
    EXPECT_FALSE(TagRegistry::GetObjectByTag<Tag>("Convoy"));
    EXPECT_THAT(Logged.Warnings,
                ElementsAre("Object with custom tag: Fleet not found", "Can't find object with custom tag = Convoy"));
}

TEST_F(Lookups, TheShippedLayersFillTheBattlesMasks) {
    const LayersAndTags::MaskSet& masks = LayersAndTags::Masks();
    EXPECT_EQ(std::popcount(masks.Damagable.Bits), 3);
    // A layer is one bit, so a layer that several of these masks share counts once in the union.
    EXPECT_EQ(std::popcount((masks.PhysicalObstacles | masks.Hitable | masks.Default).Bits), 4);
    EXPECT_TRUE(LayerUtils::IsIntersect(masks.Damagable, 15 + 32));
}

// Offers one particle system, Lamp, through a cache in the container. It doesn't play by itself,
// so the particles that the tests count come from the proxies.
class CachedParticles : public EngineTest {
protected:
    CachedParticles() {
        Assets.Write("Glows.json",
                     R"({"ParticlesCache": {}, "children": {"Lamp": {"ParticleSystem": {"playOnEnable": false}}}})");
        const Ref<SceneObject> cache = Instantiate(RequireTemplate("Glows"));
        ContainerHolder::Container().RegisterInstance<ParticlesCache>(*cache->GetComponent<ParticlesCache>());
        System = cache->GetComponentInChildren<ParticleSystem>();
    }

    Ref<SceneObject> Place(const std::string& name, std::string_view json) {
        Assets.Write(name + ".json", json);
        return Instantiate(RequireTemplate(name));
    }

    Ref<ParticleSystem> System;
};

TEST_F(CachedParticles, EachEnabledProxyHasOneParticleThatFollowsIt) {
    const Ref<SceneObject> port =
        Place("Light", R"({"ParticlesCacheProxy": {"particleSystemName": "Lamp", "startSize": 3}})");
    const Ref<SceneObject> starboard = Instantiate(port);
    // Ten seconds are long enough to show that the particles neither expire nor pile up.
    RunFor(10);
    EXPECT_EQ(System->Particles().size(), 2u);

    starboard->SetPosition({4, 0, 0});
    // With the original switched off, the particle that is left must be the copy's: it has moved
    // to x = 4 and kept the size of 3 that the copy took over.
    port->SetActive(false);
    RunFrames(1);
    ASSERT_EQ(System->Particles().size(), 1u);
    EXPECT_NEAR(System->Particles()[0].Position.x, 4, 0.5);
    EXPECT_EQ(System->Particles()[0].StartSize, 3);

    Place("Stray", R"({"ParticlesCacheProxy": {"particleSystemName": "Flare"}})");
    RunFrames(1);
    // An unknown system name is logged as an error and doesn't throw.
    EXPECT_THAT(TakeErrors(), ElementsAre("Cache doesn't contain Flare"));
}

TEST_F(CachedParticles, ASearchlightDimsAsItTurnsAway) {
    struct Stack : ITopCameraSource {
        Ref<Camera> TopCamera() const override { return Top; }
        Ref<Camera> Top = Spawn<Camera>();
    };
    ContainerHolder::Container().RegisterSingleton<ITopCameraSource, Stack>();
    Place("Searchlight", R"({"rotation": [0, 120, 0], "ParticlesCacheProxyAngleDependent":
        {"particleSystemName": "Lamp", "startSize": 4, "angleToSize": [[0, 0], [1, 1]]}})");
    RunFrames(2);
    // The beam is turned by 120 degrees against the view of the camera, and the negated cosine of
    // that is 0.5. The curve maps 0.5 to 0.5, which gives a size of 4 * 0.5 = 2 and an alpha of
    // 0.5.
    EXPECT_NEAR(System->Particles()[0].StartSize, 2, 1e-4);
    EXPECT_NEAR(System->Particles()[0].StartColor.A, 0.5, 1e-4);
}

}  // namespace
}  // namespace ironwake

/*
 * Checks how the container finds or makes scene components, scene objects and data assets for each
 * kind of registration. A test usually writes templates to the asset folder, registers a type, and
 * then asks for it through the container or an injected field. Identity, field values and build-up
 * counts tell an existing object from a copy or a new one. The last test covers behaviours that
 * hold back their start until the game has been initialized.
 */
#include "engine/assets/component_type.h"
#include "foundation/di/container_extensions.h"
#include "foundation/di/initable_behaviour.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Lighthouse : Component, IDependent {
    static void Fields(auto& self, auto&& field) { field("range", self.Range); }
    // Counting the calls lets a test show that an instance was built up once, however often it was
    // asked for.
    void OnInjected() override { ++BuildUps; }

    int Range = 0;
    int BuildUps = 0;
};
REGISTER_COMPONENT(Lighthouse);

struct TideTable : IDependent {
    static void Fields(auto& self, auto&& field) { field("height", self.Height); }
    void OnInjected() override { ++BuildUps; }

    int Height = 0;
    int BuildUps = 0;
};

class SceneRegistrations : public EngineTest {
protected:
    SceneRegistrations() {
        // Container errors go to the log, where TakeErrors can pick them up.
        Services.OnErrorLog.Add([](const std::string& error) { Log::Error("{}", error); });
        // The second scene is empty, so a component found after loading it was either kept or made
        // again.
        Assets.Write("Scenes/Harbour.json", "{}");
    }

    void LoadAnotherScene() {
        Scenes::Load("Harbour");
        RunFrames(1);
    }

    // Expects the very same object to survive a scene load, to stay the only one of its type and
    // to have been built up exactly once.
    void ExpectOnlyOneAcrossALoad(Ref<Lighthouse> expected) {
        LoadAnotherScene();
        EXPECT_THAT(Scenes::FindAll<Lighthouse>(), ElementsAre(expected));
        EXPECT_EQ(Services.Resolve<Lighthouse>(), &*expected);
        EXPECT_EQ(expected->BuildUps, 1);
    }

    Container& Services = ContainerHolder::Container();
};

TEST_F(SceneRegistrations, ASingletonComesFromTheSceneFirst) {
    // The template is there to be passed over: the component already in the scene must win.
    Assets.Write("Singleton/Lighthouse.json", R"({"Lighthouse": {"range": 12}})");
    RegisterEngineSingleton<Lighthouse>(Services, {.Persistent = true});
    const Ref<Lighthouse> placed = Spawn<Lighthouse>();

    const Injected<Lighthouse> field;
    // Each arrow is a use of the field and the first one changes what the second sees, so these
    // two lines can't be swapped or merged.
    EXPECT_EQ(field->BuildUps, 0);
    EXPECT_EQ(field->BuildUps, 1) << "the second use builds it up and keeps it";
    ExpectOnlyOneAcrossALoad(placed);
}

TEST_F(SceneRegistrations, ElseFromItsTemplate) {
    Assets.Write("Singleton/Lighthouse.json", R"({"Lighthouse": {"range": 12}})");
    const Ref<Lighthouse> copy =
        RegisterEngineSingleton<Lighthouse>(Services, {.Persistent = true}).Resolve<Lighthouse>();
    // The range of 12 shows that the object came from the template, since a plain new one has 0.
    EXPECT_EQ(copy->Range, 12);
    ExpectOnlyOneAcrossALoad(copy);
}

TEST_F(SceneRegistrations, ElseItIsMade) {
    const Ref<Lighthouse> made =
        RegisterEngineSingleton<Lighthouse>(Services, {.Persistent = true}).Resolve<Lighthouse>();
    // With neither a scene object nor a template to take a name from, the new object is called
    // after its type.
    EXPECT_EQ(made->Object().Name, FullTypeName<Lighthouse>());
    ExpectOnlyOneAcrossALoad(made);
}

TEST_F(SceneRegistrations, OfTwoInTheSceneTheFirstIsTakenWithAnError) {
    const Ref<Lighthouse> first = Spawn<Lighthouse>();
    Spawn<Lighthouse>();
    EXPECT_EQ(first, RegisterEngineSingleton<Lighthouse>(Services).Resolve<Lighthouse>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton with type Lighthouse")));
}

TEST_F(SceneRegistrations, AFieldWhoseComponentWasDestroyedFindsItsSuccessor) {
    RegisterEngineSingleton<Lighthouse>(Services);
    const Injected<Lighthouse> field;
    // Marks the first instance. Reading 0 after the load shows that the field has moved on to a
    // new one, as this registration isn't persistent.
    field->Range = 5;
    LoadAnotherScene();
    EXPECT_EQ(field->Range, 0);

    // Under this registration no successor is made, so once the component is destroyed the field
    // tests as empty.
    RegisterEngineType<Lighthouse>(Services);
    field->Object().DestroyImmediate();
    EXPECT_FALSE(field);
}

TEST_F(SceneRegistrations, SingletonsThatNeedEachOtherAsTheyWakeAreMadeOnce) {
    // Declared ahead because the two types refer to each other.
    struct Pilot;
    struct Harbour : Component {
        void Wake() override { Met = OnDuty.Get(); }
        Injected<Pilot> OnDuty;
        Pilot* Met = nullptr;
    };
    struct Pilot : Component {
        void Wake() override { Met = Home.Get(); }
        Injected<Harbour> Home;
        Harbour* Met = nullptr;
    };
    RegisterEngineSingleton<Harbour>(Services);
    RegisterEngineSingleton<Pilot>(Services);

    Harbour& harbour = Services.Require<Harbour>();
    // Waking the harbour asks for the pilot, whose own waking asks for the harbour while the first
    // request is still under way. That inner request must get the harbour being made, not start
    // another, hence exactly two roots.
    EXPECT_EQ(harbour.Met->Met, &harbour);
    EXPECT_EQ(Scenes::Roots().size(), 2u);
}

TEST_F(SceneRegistrations, NothingIsBroughtBackWhileTheGameShutsDown) {
    struct Keeper : Component {
        // This check runs inside Restart, as the kept object is destroyed. Using the field at that
        // point must not create a new lighthouse.
        void OnDestroy() override { EXPECT_FALSE(Light); }
        Injected<Lighthouse> Light;
    };
    RegisterEngineSingleton<Lighthouse>(Services);
    Scenes::KeepAcrossLoads(Spawn<Keeper>()->Object());
    // Makes the lighthouse exist before the shutdown begins.
    Services.Require<Lighthouse>();
    Restart();
}

TEST_F(SceneRegistrations, LazyOrNotSingletonsFallBackToANewObjectWithAWarning) {
    Assets.Write("Coast/Light.json", R"({"Lighthouse": {"range": 7}})");
    RegisterEngineSingletonLazyOrNot<Lighthouse>(Services, {.FullPath = "Coast/Light"});
    // Without LazyInit the registration itself creates the object, so it can be found before
    // anyone asks the container for it.
    EXPECT_EQ(Scenes::FindFirst<Lighthouse>()->Range, 7);

    // A lazy registration says nothing about the missing template until the first request, which
    // then gets a new object and one warning.
    RegisterEngineSingletonLazyOrNot<Lighthouse>(Services, {.LazyInit = true, .FullPath = "Coast/Missing"});
    EXPECT_TRUE(Logged.Warnings.empty());
    EXPECT_EQ(Services.Require<Lighthouse>().Range, 0);
    EXPECT_EQ(Logged.Warnings.size(), 1u);
}

TEST_F(SceneRegistrations, DataAssetsAreCopiedUnlessTakenByPath) {
    Assets.Write("Singleton/TideTable.json", R"({"height": 3})");
    const std::shared_ptr<TideTable> stored = Resources::Load<TideTable>("Singleton/TideTable");

    // Raises the height of the container's copy from 3 to 4. Later requests see 4 because they
    // share that copy, while the asset itself stays at 3.
    RegisterEngineScriptableObject<TideTable>(Services).Require<TideTable>().Height += 1;
    EXPECT_EQ(Services.Require<TideTable>().Height, 4);
    EXPECT_EQ(Services.Require<TideTable>().BuildUps, 1);
    EXPECT_EQ(RegisterEngineResource<TideTable>(Services, "Singleton/TideTable").Require<TideTable>().Height, 3);

    RegisterEngineScriptableObjectLazyOrNot<TideTable>(Services, {.FullPath = "Singleton/TideTable"});
    // Taken by its full path, the asset is handed out itself, not as a copy.
    EXPECT_EQ(Services.Resolve<TideTable>(), stored.get());
}

TEST_F(SceneRegistrations, AResourceIsCopiedForEachRequestButNotForEachUseOfAField) {
    Assets.Write("Coast/Light.json", R"({"Lighthouse": {}})");
    RegisterEngineResource<Lighthouse>(Services, "Coast/Light");
    const Injected<Lighthouse> field;
    // The field holds on to its own copy, so the 1 written here is still there after the container
    // has given another copy to someone else.
    field->Range = 1;
    EXPECT_EQ(Services.Require<Lighthouse>().Range, 0);
    EXPECT_EQ(field->Range, 1);
}

TEST_F(SceneRegistrations, ATagSearchPassesOverBareObjectsWhenThereIsAChoice) {
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->Tag = "Beacon";
    EXPECT_EQ(bare, RegisterEngineTag<SceneObject>(Services, "Beacon").Resolve<SceneObject>());

    SceneObject& lit = Spawn<Lighthouse>()->Object();
    lit.Tag = "Beacon";
    // The same registration now gives a different object: the search is made again for each
    // request, and an object with a component is preferred to the bare one found before.
    EXPECT_EQ(Services.Resolve<SceneObject>(), &lit);
    // A tag that nobody carries gives null and a logged error, not an exception.
    EXPECT_EQ(RegisterEngineTag<Lighthouse>(Services, "Buoy").Resolve<Lighthouse>(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(R"(Can't find game object with tag "Buoy")")));
}

TEST_F(SceneRegistrations, PathsWithMasks) {
    Assets.Write("Coast.json", R"({"children": {"Old": {"active": false}, "New": {"children": {"Lamp": {}}}}})");
    // The paths below start from this name.
    Instantiate(RequireTemplate("Coast"))->Name = "Coast";
    // A leading slash ties the path to a root, so New/Lamp is found below Coast but /New isn't. In
    // the last case the error names the path with the mask already replaced by New.
    const std::pair<std::string, std::string> cases[] = {
        {"/Coast/*/Lamp", "/Coast/New/Lamp"},
        {"Coast/Old", "/Coast/Old"},
        {"New/Lamp", "/Coast/New/Lamp"},
        {"/", "Invalid path: /"},
        {"A//B", "Invalid path: A//B"},
        {"Coast/", "Invalid path: Coast/"},
        {"*/A", R"(Path can't start with symbol "*"!)"},
        {"/New", R"(Can't find game object "/New")"},
        {"/Coast/*/Bell", R"(Can't find game object "/Coast/New/Bell")"},
    };
    for (const auto& [path, expected] : cases) {
        const SceneObject* found = RegisterSceneObject<SceneObject>(Services, path).Resolve<SceneObject>();
        // A failed search resolves to null, and its logged error is compared instead of a path.
        EXPECT_THAT(found ? found->Path() : TakeErrors().at(0), EndsWith(expected));
    }
    EXPECT_EQ(EngineDefaultFinder().Find("New/Lamp")->Name, "Lamp");
    // The registration above did find the inactive Coast/Old. The default finder doesn't, and it
    // throws where the registration logs.
    EXPECT_THROW(EngineDefaultFinder().Find("Coast/Old"), ContainerException);
}

TEST_F(SceneRegistrations, InitablesWaitForStartUpAndGoInOrderOfPriority) {
    struct Watch : InitableBehaviour {
        void SafeStart() override { Log::Info("{}", Object().Name); }
        void SafeUpdate() override { ++Updates; }
        int Updates = 0;
    };
    const Ref<Watch> parent = Spawn<Watch>("parent");
    parent->SetPriority(5);
    Spawn<Watch>("child", parent->Object())->SetPriority(1);
    // Frames pass, but nothing has been initialized yet, so neither start nor update may run.
    RunFrames(2);
    EXPECT_EQ(parent->Updates, 0);

    // Starts the parent's whole branch. The child goes first because its priority of 1 is lower
    // than the parent's 5.
    InitableBehaviour::Initialize(parent->Object(), true);
    Global<GameInitState>().InitComplete = true;
    // Spawned after start-up is complete, this one starts without a call to Initialize.
    Spawn<Watch>("late");
    RunFrames(1);
    EXPECT_THAT(Logged.Infos, ElementsAre("child", "parent", "late"));
    EXPECT_EQ(parent->Updates, 1);
}

}  // namespace
}  // namespace ironwake

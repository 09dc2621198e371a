/*
 * Checks how the container makes objects, fills their Injected fields and reports what it can't
 * find. The small structs form dependency graphs, one of them circular, and write to a shared
 * journal so that the order of construction can be read off. Resolve returns null and logs an
 * error, whereas Require throws. Fields of objects made by a container are bound to it, while
 * those of other objects look to the global container each time they are used.
 */
#include "foundation/core/di/container.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "foundation/core/di/feature.h"

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> Lines;
};

struct Engine;

struct Anchor {
    // The constructor body already uses Log, so an injected field has to work before the object is
    // finished.
    Anchor() { Log->Lines.push_back("anchor made"); }
    Injected<Journal> Log;
};

// Hull and Engine need each other. The order of the fields matters, because they are resolved from
// top to bottom.
struct Hull : IDependent {
    Hull() { Log->Lines.push_back("hull made"); }
    void OnInjected() override { Log->Lines.push_back("hull ready"); }

    Injected<Journal> Log;
    Injected<Engine> Motor;
    Injected<Anchor> Mooring;
};

struct Engine : IDependent {
    Engine() { Log->Lines.push_back("engine made"); }
    void OnInjected() override { Log->Lines.push_back("engine ready"); }

    Injected<Journal> Log;
    Injected<Hull> Body;
};

struct Flag {
    int Colour = 0;
};

struct Mast {
    Injected<Flag> Ensign;
};

class ContainerTest : public testing::Test {
protected:
    ContainerTest() {
        // The handler writes to errors, which is declared before container and therefore outlives
        // it.
        container.OnErrorLog.Add([this](const std::string& error) { errors.push_back(error); });
    }

    GlobalScope globals;
    std::vector<std::string> errors;
    Container container;
};

TEST_F(ContainerTest, MutuallyDependentSingletonsAreMadeOnceInTheOrderOfTheirFields) {
    container.RegisterSingleton<Journal>().RegisterSingleton<Anchor>();
    container.RegisterSingleton<Engine>().RegisterSingleton<Hull>();

    Hull& hull = container.Require<Hull>();

    // Filling Motor makes the engine, whose Body receives the hull already under way instead of a
    // second one. The engine is thus ready before the hull has its anchor, so OnInjected can't
    // count on a circular partner being complete.
    EXPECT_THAT(hull.Log->Lines, ElementsAre("hull made", "engine made", "engine ready", "anchor made", "hull ready"));
    EXPECT_EQ(&*hull.Motor->Body, &hull);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContainerTest, AFailedResolveYieldsNothingAndIsReported) {
    EXPECT_EQ(container.Resolve<Flag>(), nullptr);
    EXPECT_THAT(errors, ElementsAre(testing::MatchesRegex("Cannot resolve dependency for type ironwake::.*Flag")));
    EXPECT_THROW(container.Require<Flag>(), ContainerException);

    errors.clear();
    container.IgnoreResolveErrors = true;
    EXPECT_EQ(container.Resolve<Flag>(), nullptr);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ContainerTest, NamesAreSeparateRegistrations) {
    struct Signals {
        Injected<Flag> Distress{"distress"};
    };
    container.RegisterInstance(std::make_shared<Flag>(Flag{7}), "distress").RegisterSingleton<Flag>("");

    EXPECT_EQ(container.Resolve<Flag>(), nullptr);
    // The registration under "distress" is reached only through a field that carries the same
    // name; the plain request above finds nothing.
    EXPECT_EQ(container.Make<Signals>()->Distress->Colour, 7);
    EXPECT_TRUE(container.Unregister<Flag>("distress"));
    EXPECT_FALSE(container.Unregister<Flag>("distress"));
}

TEST_F(ContainerTest, AChildAsksItsParentOnlyForKeysThatItLacks) {
    Container parent;
    parent.RegisterSingleton<Flag>();
    container.ParentContainer = &parent;
    EXPECT_FALSE(container.IsRegistred<Flag>());
    EXPECT_EQ(&container.Require<Flag>(), parent.Resolve<Flag>());

    container.RegisterCustom<Flag>([]() -> Flag* { throw std::runtime_error("torn"); });
    // Once the child has its own registration, a failure there is final: the parent's working Flag
    // is not used instead.
    EXPECT_EQ(container.Resolve<Flag>(), nullptr);
    EXPECT_THAT(errors, ElementsAre("Cannot resolve dependency for type Flag torn"));
}

TEST_F(ContainerTest, AFieldOfAnObjectMadeElsewhereFollowsTheGlobalContainer) {
    // Made without a container, so its field asks the global one on each use. Testing the field
    // yields false when nothing is registered, while dereferencing it throws.
    const Mast mast;
    EXPECT_FALSE(mast.Ensign);
    EXPECT_THROW(*mast.Ensign, ContainerException);

    Container& global = ContainerHolder::Container();
    global.RegisterInstance(std::make_shared<Flag>(Flag{1}));
    EXPECT_EQ(mast.Ensign->Colour, 1);
    global.RegisterInstance(std::make_shared<Flag>(Flag{2}));
    EXPECT_EQ(mast.Ensign->Colour, 2);

    Flag flags[] = {{3}, {4}};
    int hoisted = 0;
    // A custom provider is called on every use of such a field: changing hoisted from 0 to 1
    // changes the colour read from 3 to 4.
    global.RegisterCustom<Flag>([&] { return &flags[hoisted]; });
    EXPECT_EQ(mast.Ensign->Colour, 3);
    hoisted = 1;
    EXPECT_EQ(mast.Ensign->Colour, 4);

    ContainerHolder::SetContainer(std::make_unique<Container>());
    EXPECT_FALSE(mast.Ensign);
}

TEST_F(ContainerTest, OnlyTheObjectsOwnFieldsBindToTheContainerThatMakesIt) {
    // Fore lies inside the ship, so its field binds to the yard. Spare is a separate heap object
    // made during the same construction, and its field stays with the global container, as does
    // the lazy dependency.
    struct Ship {
        Mast Fore;
        std::unique_ptr<Mast> Spare = std::make_unique<Mast>();
        LazyDependency<Flag> Lazy;
        Container* Yard = Construction::CurrentContainer();
    };
    ContainerHolder::Container().RegisterInstance(std::make_shared<Flag>(Flag{1}));
    auto yard = std::make_unique<Container>();
    yard->RegisterInstance(std::make_shared<Flag>(Flag{2}));

    const auto ship = yard->Make<Ship>();
    EXPECT_EQ(ship->Yard, yard.get());
    EXPECT_EQ(ship->Fore.Ensign->Colour, 2);
    EXPECT_EQ(ship->Spare->Ensign->Colour, 1);
    EXPECT_EQ(ship->Lazy.Val()->Colour, 1);

    yard.reset();
    // The ship outlives its container. A bound field must notice this and throw, not follow a
    // dangling pointer or fall back to the global container.
    EXPECT_THROW(*ship->Fore.Ensign, ContainerException);
}

TEST_F(ContainerTest, EachKindOfProviderMakesItsObjectAsOftenAsItShould) {
    container.RegisterType<Flag>();
    EXPECT_NE(container.Resolve<Flag>(), container.Resolve<Flag>());
    const auto mast = container.Make<Mast>();
    // Even with a provider that makes a new Flag each time, a field filled by the container keeps
    // the one it was given.
    EXPECT_EQ(mast->Ensign.Get(), mast->Ensign.Get());

    int calls = 0;
    // A null from the factory is not stored as the singleton. The first resolve fails, the second
    // makes the object, and later ones reuse it, hence two calls.
    container.RegisterCustomSingleton<Flag>([&] { return ++calls < 2 ? nullptr : std::make_shared<Flag>(); });
    EXPECT_EQ(container.Resolve<Flag>(), nullptr);
    EXPECT_EQ(&container.Require<Flag>(), container.Resolve<Flag>());
    EXPECT_EQ(calls, 2);

    container.RegisterSingleton<Flag>();
    container.Require<Flag>().Colour = 5;
    container.RegisterSingleton<Flag>();
    EXPECT_EQ(container.Require<Flag>().Colour, 0) << "a registration made again starts afresh";
}

TEST_F(ContainerTest, ABaseClassKeyYieldsThatPartOfTheObject) {
    struct Pennant : Journal, Flag {};
    container.RegisterTypeProviderWithInheritance<Journal, Flag>(std::make_shared<SingletonProvider<Pennant>>());

    Pennant* pennant = &container.Require<Pennant>();
    // Flag is the second base and does not start where the Pennant does, so the stored pointer has
    // to be adjusted for each key.
    EXPECT_EQ(container.Resolve<Flag>(), static_cast<Flag*>(pennant));
    EXPECT_EQ(container.Resolve<Journal>(), static_cast<Journal*>(pennant));

    container.RegisterAlias<Flag, Pennant>();
    EXPECT_EQ(container.Resolve<Flag>(), static_cast<Flag*>(pennant));
}

TEST_F(ContainerTest, ASingletonWhoseBuildUpFailsIsStillThereAfterwards) {
    struct Leaky : IDependent {
        void OnInjected() override { throw std::runtime_error("leak"); }
    };
    int failures = 0;
    container.OnInjectedException.Add([&](const std::exception&) { ++failures; });
    container.RegisterSingleton<Leaky>();

    EXPECT_EQ(container.Resolve<Leaky>(), nullptr);
    // The object was kept before OnInjected threw. The second resolve returns it without running
    // OnInjected again, so the count of failures stays at 1.
    EXPECT_NE(container.Resolve<Leaky>(), nullptr);
    EXPECT_EQ(failures, 1);
}

TEST_F(ContainerTest, AConstructorThatNeedsItsOwnObjectFailsInsteadOfRecursing) {
    struct Ouroboros {
        // Using the field here asks for the singleton that is still being constructed, which would
        // recurse without end if the container did not detect it.
        Ouroboros() { *Self; }
        Injected<Ouroboros> Self;
    };
    container.RegisterSingleton<Ouroboros>();
    EXPECT_EQ(container.Resolve<Ouroboros>(), nullptr);
}

TEST_F(ContainerTest, AnErrorHandlerThatThrowsLearnsWhichFieldFailed) {
    // Throwing from the handler breaks off the resolve, and the exception gains the field's name
    // on its way out through Make.
    container.OnErrorLog.Add([](const std::string& error) { throw ContainerException(error); });
    EXPECT_THAT([&] { container.Make<Mast>(); },
                testing::ThrowsMessage<ContainerException>(HasSubstr(R"(Can't resolve property "Flag" of class)")));
}

TEST_F(ContainerTest, ALaterFeatureOverridesAnEarlierOne) {
    FeaturesCollection features;
    features.AddFeature(std::make_unique<Feature<Flag>>(std::make_shared<Flag>(Flag{1})));
    features.AddFeature(std::make_unique<Feature<Flag>>(std::make_shared<Flag>(Flag{2})));
    features.Visit(container);
    // Features register in the order they were added, and a later registration under the same key
    // replaces the earlier one.
    EXPECT_EQ(container.Require<Flag>().Colour, 2);
}

}  // namespace
}  // namespace ironwake

/*
 * Loads templates and scenes from JSON written on the spot and checks how references, changes and
 * errors come out. The test component Beacon has one field of nearly each kind: a colour, a
 * number, an enum, a reference, a list of structs and an action to call. The fixture writes a
 * theme and a Buoy template that other templates extend. References are the heart of it: they must
 * lead to parts of the same copy, even when a template is nested twice under one parent.
 */
#include "engine/assets/templates.h"

#include "engine/assets/component_type.h"
#include "engine/math/color.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace ironwake {
namespace {

struct Flag {
    std::string Text;
    Ref<SceneObject> Pole;

    // Self is deduced, so the same list serves a constant and a changeable Flag.
    static void Fields(auto& self, auto&& field) {
        field("text", self.Text);
        field("pole", self.Pole);
    }
};

class Beacon final : public Component {
public:
    enum class Pattern { Steady, Flashing };

    Color Tint;
    int Range = 1;
    Pattern Mode = Pattern::Steady;
    Ref<Beacon> Partner;
    std::vector<Flag> Flags;
    Binding OnSeen;
    std::string Signal;
    bool SawPartnerOnWaking = false;

    static void Fields(auto& self, auto&& field) {
        field("tint", self.Tint);
        field("range", self.Range);
        field("mode", self.Mode);
        field("partner", self.Partner);
        field("flags", self.Flags);
        field("onSeen", self.OnSeen);
    }

    // Send is private, but it is named inside the class, so its pointer can still be handed out.
    static void Actions(auto&& action) { action("Send", &Beacon::Send); }

private:
    // Records whether the partner was already there and active when this one woke, which a later
    // look could not tell.
    void Wake() override { SawPartnerOnWaking = Partner && Partner->Object().IsActiveInHierarchy(); }
    void Send(const std::string& signal) { Signal = signal; }
};
REGISTER_COMPONENT(Beacon);

class Templates : public EngineTest {
protected:
    Templates() {
        // A theme entry can be a single value, such as "warm", or a set of fields to use as a
        // style, such as "far".
        Assets.Write("Theme.json", R"({"warm": "#FF8000", "far": {"range": 9, "mode": "Flashing"}})");
        Assets.Write("Buoy.json", R"json({
            "Beacon": {"tint": "$warm@0.5", "range": 2, "partner": "Lamp", "flags": {"text": "a", "pole": "Pole"}},
            "children": {"Pole": {"children": {"Lamp": {"Beacon": {"onSeen": "/:Send(ahoy)"}}}}, "Chain": {}}})json");
    }
};

TEST_F(Templates, NestedTemplatesKeepTheirOwnReferencesAndTakeChanges) {
    // East changes its copy of Buoy: a style is added, Chain is removed by null, and Lamp is moved
    // by its path. West stays as written.
    Assets.Write("Harbour.json", R"({"children": {
        "West": {"extends": "Buoy"},
        "East": {"extends": "Buoy", "Beacon": {"style": "$far"},
                 "children": {"Chain": null, "Pole/Lamp": {"position": [0, 3, 0]}}}}})");
    const auto harbour = Instantiate(LoadTemplate("Harbour"));
    const auto west = harbour->Find("West")->GetComponent<Beacon>();
    const auto east = harbour->Find("East")->GetComponent<Beacon>();

    EXPECT_EQ(west->Range, 2);
    // The style's 9 wins over the 2 that Buoy sets itself, while the tint, which the style lacks,
    // stays Buoy's.
    EXPECT_EQ(east->Range, 9);
    EXPECT_EQ(east->Tint, ParseColor("#FF8000")->WithAlpha(0.5f));
    EXPECT_EQ(east->Partner->Object().Path(), "/Harbour(Clone)/East/Pole/Lamp");
    EXPECT_EQ(east->Partner->Object().Position().y, 3);
    EXPECT_EQ(east->Object().ChildCount(), 1);

    east->Partner->OnSeen();
    // East's lamp signals East alone, though both buoys hang under one Harbour: the slash stops at
    // the nested template's root.
    EXPECT_EQ(east->Signal + "," + west->Signal, "ahoy,");
}

TEST_F(Templates, ACopyOfALiveObjectPointsToItsOwnPartsAndSharesTheRest) {
    const auto original = Instantiate(LoadTemplate<Beacon>("Buoy"));
    // This partner is outside the copied object, so the copy shares it; Pole is inside, so the
    // copy gets its own.
    original->Partner = Spawn<Beacon>();

    const auto copy = Instantiate(original);
    EXPECT_TRUE(copy->Partner == original->Partner);
    EXPECT_TRUE(copy->Flags.at(0).Pole == copy->Object().Find("Pole"));
}

TEST_F(Templates, AnErrorNamesTheFileAndThePlace) {
    // A message gives the file, then the path of objects, component and field. Where Bad removes
    // the Pole that Buoy refers to, the file named is Buoy.json, which holds the reference.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": {"A": {"Bacon": {}}}})", "Bad.json: A: Bacon: there is no such component"},
        {R"({"children": {"A": {"Beacon": {"rnage": 1}}}})", "Bad.json: A: Beacon: rnage: there is no such field"},
        {R"({"Beacon": {"flags": [{"pole": "Nowhere"}]}})", "Bad.json: Beacon: flags: pole: there is no object"},
        {R"({"Beacon": {"mode": "Dark"}})", "mode: \"Dark\" is none of Steady, Flashing"},
        {R"({"Beacon": {"range": "far"}})", "range: expected a number, found a text"},
        {R"({"Beacon": {"onSeen": "Sink"}})", "onSeen: no component has the action"},
        {R"({"extends": "Buoy", "children": {"Pole": null}})", "Buoy.json: Beacon: partner: there is no object"},
        {R"({"children": {"A": {"extends": "Bad"}}})", "Bad contains itself"},
        {"{\n\"position\": [1, }", "Bad.json: parse error at line 2"},
    };
    for (const auto& [text, message] : cases) {
        // The cases all write the same file name, so each starts with a fresh engine and not with
        // what the last one loaded.
        Restart();
        Assets.Write("Bad.json", text);
        EXPECT_THAT([] { LoadTemplate("Bad"); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
    // An absent template gives nothing instead of throwing, and so does a path that climbs out of
    // the asset folder.
    EXPECT_FALSE(LoadTemplate("Absent"));
    EXPECT_FALSE(LoadTemplate("../assets/Theme"));
}

TEST_F(Templates, ScenesReplaceOrJoinEachOtherAndSpareWhatIsKept) {
    // A refers to B, which comes after it, so A can see its partner on waking only if both exist
    // before either wakes.
    Assets.Write("Scenes/Sea.json", R"({"children": {"A": {"Beacon": {"partner": "B"}}, "B": {"Beacon": {}}}})");
    Assets.Write("Scenes/Coast.json", R"({"children": {"Cliff": {}}})");
    const auto lost = SceneObject::Create("Lost");
    const auto kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);

    const auto sea = Scenes::Load("Sea");
    // Sea is held back once ready. Coast was asked for later and has to wait behind it, and Lost
    // survives because nothing has been replaced yet.
    sea->AllowActivation = false;
    const auto coast = Scenes::Load("Coast", LoadMode::Additive);
    RunFrames(2);
    EXPECT_TRUE(sea->IsReady && !sea->IsDone && !coast->IsDone && lost);

    sea->AllowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(coast->IsDone && kept && !lost);
    // B has no partner, so this holds for A alone.
    EXPECT_TRUE(Scenes::FindFirst<Beacon>()->SawPartnerOnWaking);

    Scenes::Unload("Coast");
    RunFrames(1);
    EXPECT_FALSE(Scenes::IsLoaded("Coast"));
    // A, B and Kept remain; Cliff went with Coast.
    EXPECT_EQ(Scenes::Roots().size(), 3u);
}

}  // namespace
}  // namespace ironwake

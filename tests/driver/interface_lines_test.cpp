/*
 * Plays script lines against a gallery of controls and checks both the effect on the scene and the
 * wording of failures. The fixture starts a Driver on an empty scene and instantiates the Gallery
 * template into it. Scripts then run through Failure, which turns a ScriptError into text, so an
 * empty string means that the whole script passed. Tests also reach into the Gallery objects
 * directly, to count clicks or to spoil the layout before a script looks at it.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "driver/driver.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/input/input.h"
#include "support/temp_folder.h"

namespace ironwake {
namespace {

using testing::HasSubstr;

class InterfaceLines : public testing::Test {
protected:
    // An empty scene takes the place of the game's first one.
    InterfaceLines() {
        // Player is already built when this body starts, but has run no frame yet: the scene file
        // and both folders have to be in place before the first one.
        Data.Write("Scenes/Startup.json", "{}");
        Resources::AddFolder(Data.Path());
        Resources::AddFolder(AssetsFolder() + "/../tests/assets");
        Player.RunFrame();
        Gallery = Instantiate(RequireTemplate("Gallery"));
    }

    // What the script fails with, or nothing.
    std::string Failure(const std::string& script) {
        // Catches ScriptError alone; another exception still ends the test.
        try {
            Player.RunScript(script);
            return "";
        } catch (const ScriptError& error) {
            return error.what();
        }
    }

    TempFolder Data;
    std::ostringstream Output;
    // Its initializer uses Data and Output, so both must stay declared above it.
    Driver Player{{.DataFolder = Data.Path(), .DrawsFrames = false}, Output};
    Ref<SceneObject> Gallery;
};

TEST_F(InterfaceLines, TapsTypingAndDragsGoThroughRealInput) {
    int clicks = 0;
    // The counter sits on the object Last while the script taps Price#9, so a count of 1 shows
    // that the tap reached the last row's button.
    Gallery->FindDescendant("Last")->GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    EXPECT_EQ(Failure("expect-no Sound/On\ntap Gallery/Panel/Buttons/Sound\nuntil Sound/On 1\n"
                      "tap Amount\ntype 250\nexpect Amount 250\nexpect Body \"adds +12.5% to\"\ntap Price#9"),
              "");
    EXPECT_EQ(clicks, 1) << "the last row is scrolled into view";

    RectTransform& rows = RectTransform::Of(*Gallery->FindDescendant("Rows"));
    const float before = rows.AnchoredPosition().y;
    // The pointer's y falls by 200 and the rows' position by 300, so one unit of the script is 1.5
    // units of the canvas here.
    EXPECT_EQ(Failure("drag 300 400 300 200\nwait 1"), "");
    EXPECT_NEAR(rows.AnchoredPosition().y, before - 300, 1);
}

// Writes down the keys that went down in each frame.
class KeyWatch final : public Component {
public:
    std::string Seen;

private:
    void Update() override {
        // A key reported as going down in two frames would add its letter twice, so "e<" proves
        // one frame for each key as well as their order.
        if (Input::GetKeyDown(Key::E)) Seen += 'e';
        if (Input::GetKeyDown(Key::Escape)) Seen += '<';
    }
};

TEST_F(InterfaceLines, KeysGoDownOnceEach) {
    const Ref<KeyWatch> watch = Gallery->AddComponent<KeyWatch>();
    EXPECT_EQ(Failure("key e\nwait 0.1\nkey escape\nwait 0.1"), "");
    EXPECT_EQ(watch->Seen, "e<");
    EXPECT_THAT(Failure("key f"), HasSubstr("there is no key f"));
}

TEST_F(InterfaceLines, AFailureSaysWhatIsThereInstead) {
    // Added as Gallery's last child, it lies in front of Sail and catches the tap.
    SceneObject::Create("Blanket", Gallery)->AddComponent<Image>();
    EXPECT_THAT(Failure("tap Sail"), HasSubstr("would land on /Gallery(Clone)/Blanket"));
    // The tail of a name is no match for Sail.
    EXPECT_THAT(Failure("tap ail"), HasSubstr("ail is not on the screen"));
    EXPECT_THAT(Failure("expect Sail ANCHOR"), HasSubstr("says \"SET SAIL\""));
    EXPECT_THAT(Failure("until Sound/On 0.2"), HasSubstr("did not appear"));
}

TEST_F(InterfaceLines, TextsThatCannotBeReadAreFlagged) {
    // The untouched gallery passes first, so the failures below come from the two changes.
    EXPECT_EQ(Failure("wait 0.1\ncheck-texts"), "");

    Gallery->FindDescendant("Sail")->GetComponent<Label>()->SetText(std::string(60, 'W'));
    RectTransform::Of(*Gallery->FindDescendant("Panel")).SetAnchoredPosition({0, 100});
    // The tree is printed before check-texts throws, so Output holds its marks even though the
    // script fails.
    const std::string failure = Failure("wait 0.1\ntree Panel\ncheck-texts");
    EXPECT_THAT(failure, HasSubstr("overflows its box"));
    EXPECT_THAT(failure, HasSubstr("Title \"Harbour · Гавань\" leaves the screen"));
    EXPECT_THAT(Output.str(), testing::ContainsRegex("Sail @.* <button_amber> \\[tap\\] \"W+\".* !! overflows"));
}

}  // namespace
}  // namespace ironwake

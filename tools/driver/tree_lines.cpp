/*
 * Prints the visible interface as an indented tree and finds texts that cannot be read whole.
 * AllWritings gathers where the letters of each label lie, and FaultsOf holds one of them against
 * its limits and against those before it. `tree` and `check-texts` share both, so they agree on
 * what a fault is; the first prints the faults, the second throws them. Neither runs a frame, so
 * all of it describes one moment.
 */
#include <fmt/format.h>

#include <ostream>

#include "driver/driver.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

namespace {

// Sticking out or overlapping by up to this much is let pass.
constexpr float kSlackPixels = 1;

// On a text that follows something in the world, and so may lie anywhere.
constexpr std::string_view kFloatingTag = "Floating";

// Where the letters are on the screen, which is often much less than the label's rectangle.
struct Writing {
    Ref<Label> Source;
    // In screen pixels, and not yet cut to Clip.
    Rect Ink;
    Rect Clip;
    // The child of the canvas that it belongs to: texts of different screens may well lie over each other.
    Ref<SceneObject> Screen;
};

// Gives null for a label with nothing to read: disabled, fully transparent, without glyphs or
// faded out.
Ref<Label> LabelWithText(const ShownObject& shown) {
    const Ref<Label> label = shown.Frame->GetComponent<Label>();
    const bool isRead = label && label->IsEnabled() && label->GetColor().A > 0 && !label->Block().Glyphs.empty();
    return isRead && !shown.IsFadedOut() ? label : nullptr;
}

bool SticksOut(const Rect& inner, const Rect& outer) {
    // The difference is the width and height that are lost. A text that is 3 pixels too far right
    // loses (3, 0), whose length of 3 is over the slack.
    return Length(inner.Size() - inner.Intersection(outer).Size()) > kSlackPixels;
}

std::vector<Writing> AllWritings() {
    std::vector<Writing> writings;
    Ref<SceneObject> screen;
    for (const ShownObject& shown : Global<CanvasSystem>().Shown()) {
        // An entry at depth 0 or 1 starts a new screen and the deeper ones after it belong to it,
        // so this needs Shown to list parents before their children.
        if (shown.Depth <= 1) screen = shown.Frame->Object();
        // Floating texts are left out here, so they neither have faults nor count as overlapped by
        // others.
        if (const Ref<Label> label = LabelWithText(shown); label && label->Object().Tag != kFloatingTag) {
            writings.push_back({label, shown.Place.ToScreen(label->InkRect()), shown.State.Clip, screen});
        }
    }
    return writings;
}

std::vector<std::string> FaultsOf(const Writing& writing, std::span<const Writing> all) {
    Label& label = *writing.Source;
    std::vector<std::string> faults;
    if (label.Block().Overflows) faults.push_back("overflows its box");
    // Within a scroll view a text may be cut off merely because it is scrolled away, so that is no
    // fault there.
    if (!label.Object().GetComponentInParent<ScrollView>() && SticksOut(writing.Ink, writing.Clip)) {
        faults.push_back(SticksOut(writing.Ink, {Vec2(0), ScreenSize()}) ? "leaves the screen" : "is cut off");
    }
    if (const std::optional<char32_t> missing = label.MissingCharacter()) {
        faults.push_back(fmt::format("has U+{:04X}, which no font has", static_cast<uint32_t>(*missing)));
    }
    for (const Writing& other : all) {
        // The list is in the order shown, so stopping at the text itself reports each overlapping
        // pair once, at the later of the two.
        if (other.Source == writing.Source) break;
        // Only the parts left after clipping count, so letters that are hidden cannot overlap.
        const Rect shared = writing.Ink.Intersection(writing.Clip).Intersection(other.Ink.Intersection(other.Clip));
        // Both sides must exceed the slack: a shared strip of 40 by 0.5 pixels is no overlap.
        if (other.Screen == writing.Screen && std::min(shared.Width(), shared.Height()) > kSlackPixels) {
            faults.push_back("overlaps " + other.Source->Object().Name);
        }
    }
    return faults;
}

std::string DescribeLabel(Label& label) {
    std::string text = label.PlainText();
    // Keeps a text of several lines on one line of the output.
    std::ranges::replace(text, '\n', '|');
    const float scale = label.Block().Scale;
    // A font size of 30 at a scale of 0.8 reads "shrunk to 24".
    return fmt::format(" \"{}\"{}", text,
                       scale < 1 ? fmt::format(" (shrunk to {:.0f})", label.FontSize() * scale) : "");
}

std::string Describe(const ShownObject& shown) {
    const SceneObject& object = shown.Frame->Object();
    const Rect rect = shown.ScreenRect();
    // The empty string is padded to twice the depth, so depth 3 is indented by six blanks. The
    // position is the centre, in the pixels that `tap-at` takes.
    std::string line = fmt::format("{:{}}{} @{:.0f},{:.0f} {:.0f}x{:.0f}", "", shown.Depth * 2, object.Name,
                                   rect.Center().x, rect.Center().y, rect.Width(), rect.Height());
    if (const auto image = object.GetComponent<Image>(); image && image->GetSprite()) {
        line += " <" + image->GetSprite()->Name() + ">";
    }
    if (const auto control = object.GetComponent<Control>()) line += control->IsUsable() ? " [tap]" : " [disabled]";
    if (const auto toggle = object.GetComponent<Toggle>()) line += toggle->IsOn() ? " [on]" : " [off]";
    if (const Ref<Label> label = LabelWithText(shown)) line += DescribeLabel(*label);
    return line;
}

bool IsWithinNamed(const SceneObject& object, const ScriptArguments& arguments) {
    // The name may begin any part of the path, so "Shop" takes in all that lies below "/Shop", and
    // below "/ShopItem" too. Without a name everything passes.
    return arguments.Words.empty() || object.Path().find("/" + arguments.Text(0)) != std::string::npos;
}

void PrintTree(Driver& driver, const ScriptArguments& arguments) {
    const std::vector<Writing> writings = AllWritings();
    for (const ShownObject& shown : Global<CanvasSystem>().Shown()) {
        if (shown.IsFadedOut() || !IsWithinNamed(shown.Frame->Object(), arguments)) continue;
        driver.Output() << Describe(shown);
        // Objects without a readable label search for null, which no writing has as its source,
        // and so get no faults.
        const auto writing = std::ranges::find(writings, LabelWithText(shown), &Writing::Source);
        if (writing != writings.end()) {
            for (const std::string& fault : FaultsOf(*writing, writings)) driver.Output() << " !! " << fault;
        }
        driver.Output() << '\n';
    }
}

void CheckTexts(Driver&, const ScriptArguments& arguments) {
    const std::vector<Writing> writings = AllWritings();
    std::string report;
    for (const Writing& writing : writings) {
        if (!IsWithinNamed(writing.Source->Object(), arguments)) continue;
        for (const std::string& fault : FaultsOf(writing, writings)) {
            report +=
                fmt::format("\n  {}{} {}", writing.Source->Object().Path(), DescribeLabel(*writing.Source), fault);
        }
    }
    // Thrown only after all texts were checked, so one run names every fault.
    if (!report.empty()) throw ScriptError("some texts cannot be read whole:" + report);
}

const bool kIsRegistered =
    Driver::Register(
        {"tree [NAME]", "prints the visible interface: centres, sizes, texts and their faults", PrintTree}) &&
    Driver::Register({"check-texts [NAME]", "fails when a text overflows, is cut off or overlaps another", CheckTexts});

}  // namespace

}  // namespace ironwake

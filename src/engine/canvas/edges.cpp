/*
 * Reads edges from data, either as an object with named sides or as a list of one, two or four
 * numbers.
 */
#include "engine/canvas/edges.h"

#include "engine/assets/field_reader.h"
#include "serialization/json.h"

namespace ironwake {

void ReadField(const FieldSource& source, Edges& edges) {
    const std::pair<std::string_view, float&> sides[] = {
        {"left", edges.Left}, {"bottom", edges.Bottom}, {"right", edges.Right}, {"top", edges.Top}};

    if (source.Value().IsObject()) {
        // Sides that are not named keep the value they had. The answer tells the caller whether
        // the name was known.
        return source.ForEachMember([&](const std::string& name, const FieldSource& member) {
            const auto side = std::ranges::find_if(sides, [&](const auto& each) { return each.first == name; });
            if (side != std::end(sides)) ReadField(member, side->second);
            return side != std::end(sides);
        });
    }

    const std::vector<FieldSource> items = source.Items();
    if (items.size() != 1 && items.size() != 2 && items.size() != 4) {
        source.Fail("expected a number, [horizontal, vertical] or [left, bottom, right, top]");
    }
    // Repeats a short list in the order left, bottom, right, top: [8, 4] gives 8, 4, 8, 4.
    for (size_t i = 0; i < std::size(sides); ++i) ReadField(items[i % items.size()], sides[i].second);
}

}  // namespace ironwake

/*
 * Reads an alignment from a field: text is looked up among named places, and anything else is read
 * as a point.
 */
#include "engine/canvas/alignment.h"

#include "engine/assets/field_reader.h"

namespace ironwake {

void ReadField(const FieldSource& source, Alignment& alignment) {
    if (!source.IsText()) return ReadField(source, alignment.Point);

    // The y axis points up, so the top is 1. "stretch" yields the same point as "center".
    static const std::map<std::string_view, Vec2> kPlaces = {
        {"top-left", {0, 1}},     {"top", {0.5f, 1}},       {"top-right", {1, 1}},   {"left", {0, 0.5f}},
        {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},     {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},
        {"bottom-right", {1, 0}}, {"stretch", {0.5f, 0.5f}}};
    const auto place = kPlaces.find(source.Text());
    if (place == kPlaces.end()) source.Fail("\"" + source.Text() + "\" is no place like center, left or top-right");
    alignment.Point = place->second;
}

}  // namespace ironwake

#include "engine/canvas/edges.h"

#include "serialization/json.h"

namespace ironwake {

namespace {

float Thickness(const Json& json) {
    return static_cast<float>(json.AsDouble());
}

float& Side(Edges& edges, const std::string& name) {
    if (name == "left") return edges.Left;
    if (name == "bottom") return edges.Bottom;
    if (name == "right") return edges.Right;
    if (name == "top") return edges.Top;
    throw JsonError("'" + name + "' is not left, bottom, right or top");
}

}  // namespace

Edges Edges::FromJson(const Json& json) {
    if (json.IsNumber()) return Edges{1, 1, 1, 1}.Scaled(Thickness(json));
    if (json.IsObject()) {
        Edges edges;
        for (const auto& [name, value] : json.Members()) Side(edges, name) = Thickness(value);
        return edges;
    }
    const Json::Array& items = json.Items();
    if (items.size() != 2 && items.size() != 4) {
        throw JsonError("expected [horizontal, vertical] or [left, bottom, right, top]");
    }
    const auto side = [&items](size_t index) { return Thickness(items[index % items.size()]); };
    return {side(0), side(1), side(2), side(3)};
}

}  // namespace ironwake

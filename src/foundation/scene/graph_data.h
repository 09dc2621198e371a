#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ironwake {

// A node of a graph that is laid out as a hierarchy of objects.
class GraphNode final : public Component {
public:
    // Links across the hierarchy. Each makes the two nodes children of one another.
    std::vector<Ref<GraphNode>> AdditionalChildren;

    static void Fields(auto& self, auto&& field) { field("additionalChildren", self.AdditionalChildren); }

    const std::string& Name() const { return Object().Name; }
    const std::vector<Ref<GraphNode>>& Children() const { return _children; }
    const std::vector<Ref<GraphNode>>& Parents() const { return _parents; }

    void InitNode();
    void SetupNode();
    void AddParent(Ref<GraphNode> node);
    void AddChild(Ref<GraphNode> node);

private:
    std::vector<Ref<GraphNode>> _children;
    std::vector<Ref<GraphNode>> _parents;
};

// Links the nodes on and below its object, once, when it wakes.
class GraphRoot final : public Component {
public:
    // The node of the first child.
    Ref<GraphNode> Root() const { return _root; }
    const std::vector<Ref<GraphNode>>& Nodes() const { return _nodes; }

private:
    void Wake() override;

    Ref<GraphNode> _root;
    std::vector<Ref<GraphNode>> _nodes;
};

}  // namespace ironwake

/*
 * Builds the links between graph nodes from the object hierarchy and from the extra links listed
 * on each node. The root collects the nodes and links them in two passes.
 */
#include "foundation/scene/graph_data.h"

#include "engine/assets/component_type.h"

namespace ironwake {

REGISTER_COMPONENT(GraphNode);
REGISTER_COMPONENT(GraphRoot);

void GraphNode::InitNode() {
    _children.clear();
    _parents.clear();
}

void GraphNode::SetupNode() {
    if (const Ref<SceneObject> parent = Object().Parent()) AddParent(parent->GetComponent<GraphNode>());
    for (const SceneObject* child : Object().ChildrenView()) AddChild(child->GetComponent<GraphNode>());
    for (const Ref<GraphNode>& node : AdditionalChildren) {
        AddChild(node);
        // The link is entered as a child on both sides, and as a parent on neither.
        if (node) node->AddChild(this);
    }
}

void GraphNode::AddParent(Ref<GraphNode> node) {
    if (node) _parents.push_back(node);
}

void GraphNode::AddChild(Ref<GraphNode> node) {
    if (node) _children.push_back(node);
}

void GraphRoot::Wake() {
    if (Object().ChildCount() > 0) _root = Object().Child(0)->GetComponent<GraphNode>();
    _nodes = Object().GetComponentsInChildren<GraphNode>();
    for (const Ref<GraphNode>& node : _nodes) node->InitNode();
    // This needs a loop of its own: SetupNode also adds children to other nodes, and clearing
    // those afterwards would lose the links.
    for (const Ref<GraphNode>& node : _nodes) node->SetupNode();
}

}  // namespace ironwake

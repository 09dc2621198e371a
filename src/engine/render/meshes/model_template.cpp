// Lets a .glb file serve as a template, whose objects are the model's nodes.

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/math/rotation.h"
#include "engine/render/meshes/model.h"
#include "serialization/json.h"

namespace ironwake {
namespace {

Json Describe(Vec3 vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

// `address` is the resource path of the node's mesh.
Json Describe(const ModelNode& node, const std::string& address) {
    Json object;
    object["position"] = Describe(node.Position);
    object["rotation"] = Describe(ToEuler(node.Rotation));
    object["scale"] = Describe(node.Scale);
    // A shape without a material becomes a collider and is not drawn.
    if (node.Shape && node.MaterialName.empty()) {
        object["MeshCollider"]["mesh"] = address;
    } else if (node.Shape) {
        object["MeshRenderer"] = Json::Object{{"mesh", address}, {"material", "Materials/" + node.MaterialName}};
    }
    for (const ModelNode& child : node.Children) {
        // The address grows as `Mesh::Load` takes it apart: "turret#Yaw" becomes
        // "turret#Yaw/Pitch" for the child "Pitch".
        object["children"][child.Name] = Describe(child, address + "/" + child.Name);
    }
    return object;
}

// The path comes without its extension, since `Model::Load` adds ".glb". The model's nameless root
// becomes the template's root, so addresses start at its children.
Json DescribeModel(const std::string& path) {
    // Made an object at once, so that a model without nodes still gives one.
    Json root = Json::Object();
    const std::shared_ptr<Model> model = Resources::Require<Model>(path);
    for (const ModelNode& node : model->Root.Children) {
        root["children"][node.Name] = Describe(node, path + "#" + node.Name);
    }
    return root;
}

// Its initializer registers the importer during static initialization; the value itself is not
// needed.
[[maybe_unused]] const bool kIsImporterRegistered = RegisterTemplateImporter(".glb", DescribeModel);

}  // namespace
}  // namespace ironwake

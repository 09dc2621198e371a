/*
 * Writes small model, picture and template files into the test's asset folder and loads them
 * through the engine's own loaders. One hand-built binary glTF triangle serves both as a good
 * model and, with a false corner count or a cut end, as a damaged one. Further tests check that
 * materials are copied only when a renderer asks for its own, and that the shipped assets load.
 */
#include "engine/assets/templates.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace ironwake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives the four bytes in the machine's own order. The format wants the lowest byte first, so this
// suits little-endian machines.
std::string Word(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// A turned node whose child is one triangle, facing up, that claims to have `vertexCount` corners.
std::string TriangleFile(int vertexCount) {
    const float positions[] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
    // Nine floats take 36 bytes and three indices 12, which gives the 48 and the offset of 36 in
    // the JSON.
    const std::string data = std::string(reinterpret_cast<const char*>(positions), 36) + Word(0) + Word(1) + Word(2);
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "materials": [{"name": "Scenery"}],
        "nodes": [{"name": "Arm", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
                  {"name": "Flag", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "buffers": [{"byteLength": 48}], "bufferViews": [{"buffer": 0, "byteLength": 48}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                       std::to_string(vertexCount) + R"(},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "type": "SCALAR", "count": 3}]})";
    // Chunks must be a multiple of four bytes long, and JSON is padded with spaces. The 48 bytes
    // of data need no padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // The explicit length keeps the zero byte that ends the chunk's type.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(data.size()) + std::string("BIN\0", 4) + data;
    // The total length includes the 12 bytes of this header.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

using RenderAssets = EngineTest;

TEST_F(RenderAssets, AModelIsMirroredIntoTheEnginesSpaceAndServesAsATemplate) {
    Assets.Write("Signal.glb", TriangleFile(3));
    const auto flag = Instantiate(RequireTemplate("Signal"))->Find("Arm/Flag")->GetComponent<MeshRenderer>();
    EXPECT_EQ(flag->SharedMaterial->Name, "Scenery");
    EXPECT_EQ(flag->SharedMesh, Resources::Load<Mesh>("Signal"));

    const Mesh& mesh = *flag->SharedMesh;
    // In the file's space the quarter turn and the shift put the corners at (1, 2, 3), (2, 2, 3)
    // and (1, 2, 2). Negating x mirrors the triangle, so the last two corners are swapped to keep
    // its front facing up.
    const Vec3 clockwiseFromAbove[] = {{-1, 2, 3}, {-1, 2, 2}, {-2, 2, 3}};
    for (size_t corner = 0; corner < 3; ++corner) {
        const Vec3 local = mesh.Vertices().at(mesh.Indices().at(corner)).Position;
        EXPECT_TRUE(IsNear(flag->Object().TransformPoint(local), clockwiseFromAbove[corner]));
    }
}

TEST_F(RenderAssets, WhatIsMissingOrDamagedIsNamed) {
    // 300 corners would take 3600 bytes of a 48-byte buffer.
    Assets.Write("Short.glb", TriangleFile(300));
    // Two corners fit the buffer, but the third index points past them.
    Assets.Write("Loose.glb", TriangleFile(2));
    Assets.Write("Cut.glb", TriangleFile(3).substr(0, 100));
    Assets.Write("Smudge.png", "not a picture");
    const std::pair<std::string, std::string> cases[] = {
        {R"("mesh": "Models/Ghost")", "Models/Ghost"},
        {R"("mesh": "Short")", "Short.glb"},
        {R"("mesh": "Loose")", "Loose.glb"},
        {R"("mesh": "Cut")", "Cut.glb"},
        {R"("material": "Materials/Ghost")", "Materials/Ghost"},
        {R"("material": {"shader": "Lit/Ghost"})", "Lit/Ghost"},
        {R"("material": {"shader": "Unlit/Texture", "_MainTex": "Smudge"})", "Smudge.png"},
        {R"("material": {"shader": "Unlit/Texture", "tint": 1})", "tint"}};
    for (int number = 0; const auto& [field, culprit] : cases) {
        const std::string name = fmt::format("Case{}", ++number);
        Assets.Write(name + ".json", R"({"MeshRenderer": {)" + field + "}}");
        // The message must name both the template that asked and the thing at fault, or a broken
        // asset would be hard to trace.
        EXPECT_THAT([&] { LoadTemplate(name); }, ThrowsMessage<AssetError>(AllOf(HasSubstr(name), HasSubstr(culprit))));
    }
}

TEST_F(RenderAssets, ARendererCopiesItsMaterialOnceAndLeavesTheSharedOneAlone) {
    const auto renderer = Spawn<MeshRenderer>();
    const auto shared = renderer->SharedMaterial = Resources::Require<Material>("Materials/Scenery");
    renderer->OwnMaterial()->SetColor("_Color", kBlack);
    // Read after OwnMaterial, which has put the copy in the place of the shared material.
    const Material* own = renderer->SharedMaterial.get();
    EXPECT_EQ(renderer->OwnMaterial().get(), own);
    EXPECT_EQ(shared->GetColor("_Color"), kWhite);

    // The clone starts out with the first renderer's copy, so it must make another before it
    // changes the colour.
    Instantiate(renderer)->OwnMaterial()->SetColor("_Color", kClear);
    EXPECT_EQ(own->GetColor("_Color"), kBlack);
}

TEST_F(RenderAssets, EveryShippedShaderMaterialAndModelLoads) {
    Global<GraphicsDevice>();
    for (const std::string& path : Resources::List("Shaders", ".glsl")) {
        // These are pieces for other shaders to include and do not build alone.
        if (path.starts_with("Shaders/Include/")) continue;
        EXPECT_TRUE(Shader::Find(path.substr(path.find('/') + 1))->Program({}, 0, false)) << path;
    }
    for (const std::string& path : Resources::List("Materials", ".json")) Resources::Require<Material>(path);
    for (const std::string& path : Resources::List("Models", ".glb")) RequireTemplate(path);
}

}  // namespace
}  // namespace ironwake

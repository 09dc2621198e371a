/*
 * Builds the sea as two discs, fine and coarse, and picks mesh and shader by graphics level. Each
 * frame the disc is moved under the local player's ship; without one it stays where it is. The
 * plain sea takes its wave textures and scales from the material of the wave buffer's sheet, so at
 * the low level that controller must have woken first.
 */
#include "presentation/rendering/scenery/water_controller.h"

#include "base/log.h"
#include "battle/ships/ship_controller.h"
#include "engine/assets/component_type.h"
#include "engine/math/rotation.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "presentation/rendering/graphics_level.h"

namespace ironwake {
namespace {

// Haze has swallowed the sea well before its rim.
constexpr float kSeaRadius = 680;
constexpr float kInnerRingRadius = 3;

// The rings widen outwards, so that their cells look about equally large from the middle.
std::shared_ptr<Mesh> MakeSeaDisc(int rings, int spokes) {
    MeshBuilder disc;
    for (int ring = 0; ring <= rings; ++ring) {
        const float outwards = InverseLerp(1, static_cast<float>(rings), static_cast<float>(ring));
        // Each ring is a fixed factor wider than the one before. With 12 rings the factor is about
        // 1.64, so the radii run 0, 3, 4.9, 8.0 and so on to 680.
        const float radius = ring == 0 ? 0 : kInnerRingRadius * std::pow(kSeaRadius / kInnerRingRadius, outwards);
        for (int spoke = 0; spoke <= spokes; ++spoke) {
            // The remainder puts the last spoke exactly on the first, which closes the disc
            // without a gap from rounding.
            const float bearing = 360.0f * static_cast<float>(spoke % spokes) / static_cast<float>(spokes);
            disc.Vertices.push_back({.Position = AngleAxis(bearing, kUp) * kForward * radius});
        }
    }
    // Rows are rings and columns are spokes, each one more than the count asked for: 36 rings of
    // 48 spokes make 37 by 49 vertices.
    disc.JoinGrid(spokes + 1, rings + 1);
    return disc.Build();
}

void CopyWaveSettings(const Material& waves, Material& sea) {
    for (const char* name : {"_MainWaterTex", "_DetailWaterTex"}) sea.SetTexture(name, waves.GetTexture(name));
    for (const char* name : {"_WaveScale", "_DetailIntensity", "_MainTexSize", "_DetailTexSize"}) {
        sea.SetFloat(name, waves.GetFloat(name));
    }
}

}  // namespace

REGISTER_COMPONENT(WaterController);
REGISTER_COMPONENT(WaveBufferController);

std::string_view WaterController::GetWaterShaderName() {
    const int level = GameSettings::GraphicsLevel();
    if (level == 1) return "Environment/Water/WaterTesselated";
    // An unknown level is logged and then gets the plain shader, as level 0 does.
    if (level != 0) Log::Error("Grapghics level uncorrect: {}", level);
    return "Environment/Water/WaterNormal";
}

void WaterController::Start() {
    TeselatedMesh = MakeSeaDisc(36, 48);
    PlainMesh = MakeSeaDisc(12, 16);
    _MeshRenderer = GetComponent<MeshRenderer>();
    _MeshRenderer->OwnMaterial()->SetColor("_WaterColor", DefaultColor);
    // Comes last, because ApplySettings needs both meshes and the renderer.
    FollowGraphicsLevel(*this, [this] { ApplySettings(); });
}

void WaterController::Update() {
    if (!ShipController::LocalPlayerShip) return;

    const SceneObject& ship = ShipController::LocalPlayerShip->Object();
    Object().SetPosition(WithY(ship.Position(), YOffset));
    // Only the ship's heading is taken, so the sea does not pitch or roll with it. The right-hand
    // rotation applies first: BaseRotation, then the heading.
    if (CopyRotation) Object().SetRotation(FromEuler(0, ToEuler(ship.Rotation()).y, 0) * FromEuler(BaseRotation));
}

void WaterController::ApplySettings() {
    Material& material = *_MeshRenderer->OwnMaterial();
    material.SetShader(Shader::Find(GetWaterShaderName()));
    if (!IsHighGraphics()) CopyWaveSettings(*WaveBufferController::Instance()->WaveBufferMaterial(), material);
    _MeshRenderer->SharedMesh = IsHighGraphics() ? TeselatedMesh : PlainMesh;
}

// A new environment wakes just before the old one goes, and takes over from it.
void WaveBufferController::Wake() {
    ReregisterSingleton();
    _Material = GetComponent<MeshRenderer>()->SharedMaterial;
}

}  // namespace ironwake

/*
 * Runs a calm sea and reads back what the renderer made of it. The tests change the graphics
 * level, sail and sink a ship, or lower the player's health, and then compare pixels, buffer sizes
 * and component states. Buffers are found through the global shader textures, so the tests see
 * what the water shader is given. Effects of a change appear only once a frame has been run or
 * captured.
 */
#include "battle/ships/buoyancy_controller.h"
#include "battle/ships/ship_movement.h"
#include "battle/ships/ship_view.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "presentation/camera/ship_camera.h"
#include "presentation/rendering/buffers/buffer_generators.h"
#include "presentation/rendering/post/post_process_controller.h"
#include "presentation/rendering/scenery/lens_flare.h"
#include "presentation/rendering/scenery/scenery_details.h"
#include "presentation/rendering/scenery/water_controller.h"
#include "presentation/rendering/screen_fader_by_hp.h"
#include "support/calm_sea_test.h"

namespace ironwake {
namespace {

class SeaTest : public CalmSeaTest {
protected:
    void SetUp() override {
        CalmSeaTest::SetUp();
        // A few frames let the scene's components start and publish their buffers before a test
        // looks for them.
        RunFrames(5);
    }

    // Both the owner and its component must exist, as the results are dereferenced unchecked. The
    // extra template keyword is needed because the owner's type depends on a parameter.
    template <class Part, class Owner>
    static Part& PartOf() {
        return *Scenes::FindFirst<Owner>()->template GetComponent<Part>();
    }

    static PixelSize SizeOf(const char* buffer) { return Shader::Globals().GetTexture(buffer)->Size(); }

    // What one of the buffers holds for a place on the sea.
    static Color Read(const char* buffer, Vec3 place) {
        // The capture comes first so that the buffer holds the scene as it stands now, not as it
        // was at the last frame drawn.
        Global<FrameRenderer>().Capture();
        auto& texture = dynamic_cast<RenderTexture&>(*Shader::Globals().GetTexture(buffer));
        // Viewport coordinates run from 0 to 1 and are scaled by the buffer's own size: x = 0.5 in
        // a buffer 640 wide is column 320. The place must be in the camera's view, or the pixel
        // lies outside the bitmap.
        const Vec3 point = Camera::Main()->WorldToViewportPoint(place);
        const Bitmap pixels = Global<GraphicsDevice>().ReadPixels(&texture);
        return pixels.At(FloorToInt(point.x * pixels.Size.Width), FloorToInt(point.y * pixels.Size.Height));
    }
};

TEST_F(SeaTest, TheLowLevelDropsTheFineryAndTheHighOneRestoresIt) {
    // The second high pass proves that what the low level switched off comes back.
    for (const bool isHigh : {true, false, true}) {
        SCOPED_TRACE(isHigh);
        Get<GameSettings>().MaxGraphics.SetVal(isHigh);
        GameSettings::ApplySettings();
        const Bitmap frame = Global<FrameRenderer>().Capture();

        // A single place may be foam.
        const auto isBlue = [&](int x) { return frame.At(x, 200).B > frame.At(x, 200).R + 0.2f; };
        EXPECT_GE(std::ranges::count_if(std::array{100, 200, 300, 400, 500}, isBlue), 3);
        // At the low level the reflection buffer shrinks to a single pixel, while the water buffer
        // is only halved.
        EXPECT_EQ(SizeOf("_ReflectionBuffer"), (isHigh ? PixelSize{640, 360} : PixelSize{1, 1}));
        EXPECT_EQ(SizeOf("_WaterBuffer"), (isHigh ? PixelSize{640, 360} : PixelSize{320, 180}));
        EXPECT_EQ((PartOf<Camera, ReflectionBufferGenerator>().IsEnabled()), isHigh);
        EXPECT_EQ(Camera::Main()->OnRenderImage.HasSubscribers(), isHigh);
        EXPECT_EQ(Camera::Main()->GetComponent<FlareLayer>()->IsEnabled(), isHigh);
        EXPECT_EQ((PartOf<MeshRenderer, WaterController>().SharedMaterial->GetShader()->Name()),
                  isHigh ? "Environment/Water/WaterTesselated" : "Environment/Water/WaterNormal");

        const ParticleSystem& plants = PartOf<ParticleSystem, VegetationRenderer>();
        EXPECT_EQ(plants.IsDrawn, isHigh);
        // The plants keep one particle for each child at both levels, so the low level hides them
        // without discarding them.
        EXPECT_EQ(static_cast<int>(plants.Particles().size()), plants.Object().ChildCount());
    }
}

TEST_F(SeaTest, AGameStartedAtTheLowLevelHasNoWeatherAndGrowsItsPlantsLater) {
    EXPECT_TRUE(Scenes::FindFirst<WeatherEffectController>());
    // The level has to be stored before the restart, since the point is what a game does when it
    // starts low.
    Prefs().SetInt("GraphicsLevel", 0);
    Restart();
    RunFrames(5);
    EXPECT_FALSE(Scenes::FindFirst<WeatherEffectController>());

    Get<GameSettings>().MaxGraphics.SetVal(true);
    GameSettings::ApplySettings();
    EXPECT_FALSE((PartOf<ParticleSystem, VegetationRenderer>().Particles().empty()));
    EXPECT_EQ(SizeOf("_ReflectionBuffer"), (PixelSize{640, 360}));
}

TEST_F(SeaTest, AShipUnderWayLeavesAWakeUntilItSinks) {
    ShipCamera::Instance()->ToGlobalModeBtnOnPress();
    // The ship starts 20 units to the side of the player and 10 behind, so the two wakes stay
    // apart.
    const Vec3 start = Flat(Player().Object().Position()) + Vec3(-20, 0, -10);
    const Ref<ShipController> ship = LaunchShip("enemy_frigate", start);
    ship->Model.EquippedCamouflage = "camo_rust";
    ship->ShipView->BuildShip();
    ship->Model.MovementController->SetThrottle(1);
    ASSERT_TRUE(RunUntil([&] { return ship->Object().Position().z > start.z + 12; }, 20));

    // Eight units behind the ship in its own frame, so the point stays astern even if the ship has
    // turned.
    const Vec3 astern = Flat(ship->Object().TransformPoint({0, 0, -8}));
    EXPECT_GT(Read("_FoamBuffer", astern).R, 0.2f);
    EXPECT_EQ(Read("_FoamBuffer", astern + kRight * 8.0f).R, 0);
    // Alpha tells whether anything was drawn into the reflection: 1 at the hull, 0 over open
    // water.
    EXPECT_EQ(Read("_ReflectionBuffer", WithY(ship->Object().Position(), -0.7f)).A, 1);
    EXPECT_EQ(Read("_ReflectionBuffer", astern + kRight * 8.0f).A, 0);

    // Buoyancy is switched off first, as it would otherwise work against the lowered position.
    ship->Model.BuoyancyController->SetEnabled(false);
    ship->Object().SetPosition(WithY(ship->Object().Position(), -3));
    RunFrames(1);
    // Only one frame has passed, so the foam is dropped at once rather than left to fade.
    EXPECT_EQ(Read("_FoamBuffer", astern).R, 0);
}

TEST_F(SeaTest, TheScreenReddensOnlyWhenTheShipIsInDanger) {
    const Graphic& tint = PartOf<Graphic, ScreenFaderByHp>();
    EXPECT_EQ(tint.GetColor().A, 0);
    Player().SetHealth(Player().GetMaxHealth() * 0.1);
    RunFrames(1);
    EXPECT_GT(tint.GetColor().A, 0.5f);
}

}  // namespace
}  // namespace ironwake

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/render/cameras/camera_view.h"
#include "engine/render/gpu/render_texture.h"
#include "engine/scene/component.h"

namespace ironwake {

class Shader;
struct CommandBuffer;

// An eye on the scene, looking along its object's forward axis. Every enabled camera draws once a frame, onto the
// screen or into its target texture. Its hooks run only in frames that are drawn, so they must not affect the game.
class Camera final : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("fieldOfView", self.FieldOfView);
        field("near", self.NearPlane);
        field("far", self.FarPlane);
        field("order", self.Order);
        field("cullingMask", self.CullingMask);
        field("background", self.Background);
    }

    // The first enabled camera whose object is tagged "MainCamera", if any.
    static Ref<Camera> Main();

    // Of the target texture, or of the screen.
    PixelSize Size() const;
    float Aspect() const;

    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    CameraView View() const { return {WorldToCamera(), Projection(), CullingMask}; }

    // From (0, 0) at the bottom left to (1, 1), or in pixels. z is the distance ahead of the camera: a point behind
    // it has a negative one and appears mirrored.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;

    // Draws now, enabled or not.
    void Render();

    // Vertical, in degrees.
    float FieldOfView = 60;
    float NearPlane = 0.3f;
    float FarPlane = 1000;
    // Lower orders draw first.
    int Order = 0;
    LayerMask CullingMask = kAllLayers;
    // With none, the camera draws over what is there.
    std::optional<Color> Background = kBlack;
    std::shared_ptr<RenderTexture> TargetTexture;
    // Its target is read only by the world's own shaders, as a reflection is: while nothing of the world can show,
    // it need not be drawn.
    bool OnlyFeedsWorld = false;

    // For a mirror: a view that is not the object's pose, in which front faces are wound the other way.
    std::optional<Mat4> ViewOverride;
    bool InvertCulling = false;
    // Draws everything with this shader, and with each material's own properties.
    std::shared_ptr<Shader> ReplacementShader;
    std::vector<std::shared_ptr<CommandBuffer>> CommandBuffers;

    // In this order. During the last, the picture is still the device's target and can be drawn on.
    Event<> OnPreCull;
    Event<> OnPreRender;
    Event<> OnPostRender;
    // With a handler, the camera draws into a source texture, and the handler blits that to the destination (null for
    // the screen). Its shader reads the source through Include/SmoothEdges, which saves the edge filter's own pass.
    Event<std::shared_ptr<RenderTexture>, RenderTexture*> OnRenderImage;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<RenderTexture> DrawToTemporary(int samples);
    void DrawScene(RenderTexture* target);
};

}  // namespace ironwake

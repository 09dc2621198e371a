/*
 * Collects line vertices in global state and draws them in one call after the main camera has
 * rendered. `DrawLine` only appends to a list, and the component on the camera later turns the
 * lists into geometry. Timed lines are a routine that adds the same single-frame line again each
 * frame.
 */
#include "foundation/diagnostics/debug_line_drawer.h"

#include <numeric>
#include <vector>

#include "base/globals.h"
#include "base/log.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/gpu/graphics_device.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/time.h"

namespace ironwake {
namespace {

// Two vertices make a line. The lines outlive the drawer.
struct DebugLines {
    Ref<DebugLineDrawer> Drawer;
    std::vector<MeshVertex> Permanent;
    std::vector<MeshVertex> SingleFrame;
};

// The time is tested after drawing, so even a duration of zero or less shows the line once.
Routine Repeat(double until, Vec3 start, Vec3 end, Color color) {
    do {
        DebugLineDrawer::DrawLine(start, end, color, false);
        co_await NextFrame();
    } while (Time::Now() < until);
}

}  // namespace

void DebugLineDrawer::DrawLine(Vec3 start, Vec3 end, Color color, bool permanent) {
    Ensure();
    DebugLines& lines = Global<DebugLines>();
    for (const Vec3& point : {start, end}) {
        MeshVertex& vertex = (permanent ? lines.Permanent : lines.SingleFrame).emplace_back();
        vertex.Position = point;
        vertex.Color = PackedColor::From(color);
    }
}

void DebugLineDrawer::DrawLineFor(float seconds, Vec3 start, Vec3 end, Color color) {
    Ensure().StartRoutine(Repeat(Time::Now() + seconds, start, end, color));
}

void DebugLineDrawer::ClearPermanentLines() {
    Global<DebugLines>().Permanent.clear();
}

// The reference turns null once the component is destroyed, for instance along with its camera.
// The next line then attaches a new drawer to the current main camera, while the permanent lines
// are still in the global lists.
DebugLineDrawer& DebugLineDrawer::Ensure() {
    Ref<DebugLineDrawer>& drawer = Global<DebugLines>().Drawer;
    if (!drawer) {
        SceneObject& camera = Camera::Main()->Object();
        camera.Name = "__DebugLineDrawer (draws lines in game view)";
        drawer = camera.AddComponent<DebugLineDrawer>();
        drawer->Mat = std::make_shared<Material>(Shader::Find("Unlit/VertexColor"));
    }
    return *drawer;
}

void DebugLineDrawer::OnEnable() {
    WhileEnabled(GetComponent<Camera>()->OnPostRender, &DebugLineDrawer::DrawLines);
}

void DebugLineDrawer::DrawLines() {
    if (!Mat) {
        Log::Error("Debug line drawer has no material");
        return;
    }
    DebugLines& lines = Global<DebugLines>();
    // A copy, so that adding the single-frame vertices leaves the permanent list unchanged.
    std::vector<MeshVertex> vertices = lines.Permanent;
    vertices.insert(vertices.end(), lines.SingleFrame.begin(), lines.SingleFrame.end());
    // Emptied on each draw, which is what limits these lines to one frame.
    lines.SingleFrame.clear();
    if (vertices.empty()) return;

    std::vector<uint32_t> indices(vertices.size());
    // No vertices are shared, so the indices just count up: two lines give 0, 1, 2, 3, read in
    // pairs.
    std::iota(indices.begin(), indices.end(), 0);
    VertexBuffer geometry(MeshVertex::Layout(), Topology::Lines);
    geometry.Set(vertices, indices);
    // The points are already in world space, hence the identity matrix.
    Mat->SetMatrix("_ObjectToWorld", Mat4(1));
    Global<GraphicsDevice>().Draw(geometry, *Mat);
}

}  // namespace ironwake

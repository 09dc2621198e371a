/*
 * Builds a scene for rendering tests from a JSON template and plays it forward so that its moving
 * parts have a history to draw. The template is written to the caller's folder, registered with
 * the resources and instantiated. A render texture then links the second camera to the monitor,
 * and a loop moves the boat and the shell while frames run. The returned scene stands at the end
 * of that motion.
 */
#pragma once

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/platform/application.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderer.h"
#include "support/temp_folder.h"

namespace ironwake {

// One of everything that cameras draw, a second into its life: a ship on a flat sea, smoke, a splash, an explosion,
// a wake, a tracer, a beam, and a monitor that shows a second camera's view of a buoy.
inline Ref<SceneObject> MakeSampleSeascape(const TempFolder& folder) {
    // The bursts live for 2 or 3 seconds, so they are still visible when the loop below ends. The
    // buoy and its camera stand 500 units aside, and with a far plane of 10 that camera sees
    // nothing of the main scene.
    folder.Write("Seascape.json", R"({"children": {
        "Eye": {"tag": "MainCamera", "position": [13, 6, -9], "rotation": [14, -52, 0],
                "Camera": {"fieldOfView": 50, "background": "#CFE9F2"}},
        "Sun": {"rotation": [42, -105, 0], "Light": {}},
        "Sea": {"scale": 300, "MeshRenderer": {"mesh": "Plane", "material": {"shader": "Lit/VertexColor", "_Color": "#14669E"}}},
        "Ship": {"extends": ["Models/Ships/ship_tempest/chassis/ship_tempest_chassis_2",
                             "Models/Ships/ship_tempest/deck/ship_tempest_deck_2",
                             "Models/Ships/ship_tempest/structure/ship_tempest_structure_2"]},
        "Smoke": {"position": [0, 2.3, -2], "ParticleSystem": {
            "material": "Materials/Particles/Smoke", "looping": true, "prewarm": true, "rate": 12, "lifetime": 3,
            "speed": 1, "angle": 10, "wind": [0, 0, -1.5], "rotation": [0, 360], "spin": [-30, 30], "color": "#30343A",
            "sizeOverLife": [[0, 0.6], [1, 2.6]], "colorOverLife": ["#FFFFFF", "#FFFFFF00"]}},
        "Splash": {"position": [-2, 0, 11],
            "ParticleSystem#ring": {"material": "Materials/Particles/Ring", "burst": 1, "lifetime": 2, "facing": "Flat",
                                    "wind": [0, 0.05, 0], "size": 10, "sizeOverLife": [[0, 0], [1, 1]]},
            "ParticleSystem#column": {"material": "Materials/Particles/Splash", "burst": 1, "lifetime": 2, "size": 3,
                                      "facing": "Upright", "aspect": 2, "pivot": [0.5, 0]}},
        "Blast": {"position": [-16, 3, -3],
            "ParticleSystem#fire": {"material": "Materials/Particles/Explosion", "burst": 1, "lifetime": 3, "size": 7,
                                    "columns": 4, "rows": 4},
            "ParticleSystem#sparks": {"material": "Materials/Particles/Spark", "burst": 30, "lifetime": 2, "size": 0.4,
                                      "shape": "Hemisphere", "speed": [4, 8], "gravity": 0.3, "facing": "Velocity",
                                      "stretch": 0.2, "color": "#FFB938"}},
        "Boat": {"rotation": [90, 0, 0], "TrailRenderer": {
            "material": "Materials/Strips/Wake", "time": 2, "facing": "Forward", "tileLength": 4,
            "widthCurve": [[0, 0.8], [1, 2.5]], "color": ["#FFFFFF", "#FFFFFF00"]}},
        "Shell": {"TrailRenderer": {"material": "Materials/Strips/Tracer", "time": 0.5, "width": 0.5, "color": "#FF8030"}},
        "Beam": {"LineRenderer": {"material": "Materials/Strips/Beam", "points": [[0, 1.5, 3], [-30, 1, 22]], "width": 0.6,
                                  "tileLength": 3, "startColor": "#FF2020", "endColor": "#FF2020"}},
        "Buoy": {"position": [500, 0, 0], "MeshRenderer": {"mesh": "Sphere", "material": {"shader": "Lit/VertexColor", "_Color": "#FF0000"}}},
        "Lookout": {"position": [500, 0.2, -1.5], "Camera": {"order": -1, "far": 10, "background": "#00C000"}},
        "Eye/Monitor": {"position": [2.9, -1.2, 5], "scale": 1.6,
                        "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit/Texture"}}}}})");
    // Has to come after the write and before the lookup, which finds Seascape.json by its name
    // without the extension.
    Resources::AddFolder(folder.Path());
    const Ref<SceneObject> scene = Instantiate(RequireTemplate("Seascape"));

    // One texture serves both ends: Lookout draws into it and the monitor shows it. It is attached
    // before the first frame runs.
    const auto picture = RenderTexture::Temporary({.Size = {256, 256}, .DepthBits = 16});
    scene->Find("Lookout")->GetComponent<Camera>()->TargetTexture = picture;
    scene->Find("Eye/Monitor")->GetComponent<Renderer>()->OwnMaterial()->SetTexture("_MainTex", picture);

    // Both ends are included, which makes 31 frames and lets t reach exactly 1.
    for (int frame = 0; frame <= 30; ++frame) {
        // Without the cast, integer division would leave t at 0 until the last frame.
        const float t = static_cast<float>(frame) / 30;
        // A curved path, so the wake bends: x starts at 5, dips to about 4.45 at t = 0.25 and ends
        // near 7.97, while z runs from -9 to 1. The height of 0.05 keeps the strip just above the
        // sea at 0.
        scene->Find("Boat")->SetPosition({5 - 3 * std::cos(t * 3) * t, 0.05f, -9 + 10 * t});
        // An arc that climbs from 1 to its top of 5.41 at t = 0.7, frame 21, and has sunk to 4.6
        // at the end.
        scene->Find("Shell")->SetPosition({-8, 1 + 9 * t * (1.4f - t), -10 + 18 * t});
        // Runs after both moves, so that each frame sees the new positions and the trails grow
        // from them.
        App().RunFrame();
    }
    return scene;
}

}  // namespace ironwake

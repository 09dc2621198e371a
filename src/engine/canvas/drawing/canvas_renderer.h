#pragma once

#include <span>

#include "engine/canvas/drawing/atlas.h"
#include "engine/canvas/drawing/canvas_batcher.h"

namespace ironwake {

struct ShownObject;

// Draws the canvases. Only graphics that have changed are painted again, and while none has, the last frame's
// vertices stay on the graphics card.
class CanvasRenderer {
public:
    // Needs no graphics context.
    void Prepare(std::span<const ShownObject> shown);
    void Draw() { _batcher.Draw(); }

private:
    struct Item {
        const CanvasMesh* Mesh;
        std::shared_ptr<Material> Look;

        bool operator==(const Item&) const = default;
    };

    // Fills the list of items, and answers whether any of them was painted anew.
    bool Paint(std::span<const ShownObject> shown);

    Atlas _atlas;
    CanvasBatcher _batcher;
    std::vector<Item> _items;
    std::vector<Item> _batchedItems;
};

}  // namespace ironwake

#pragma once

#include <memory>
#include <string>

#include "engine/canvas/edges.h"
#include "engine/render/gpu/bitmap.h"

namespace ironwake {

// A picture of the interface: a PNG file, read only when it is drawn. One of its pixels is one canvas unit.
class Sprite {
public:
    // A bare name is looked for in every folder of assets/Sprites; a name with a slash is a resource path.
    // Null when there is no such file.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    // The same, but a missing sprite is logged as an error.
    static std::shared_ptr<Sprite> Named(std::string_view name);
    // For Resources, which keeps what it has loaded.
    static std::shared_ptr<Sprite> Load(const std::string& name);

    // Throws when the file is no PNG.
    Sprite(std::string file, Edges border);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return _size; }
    // The frame that keeps its thickness when the picture is stretched.
    const Edges& Border() const { return _border; }
    bool IsSliced() const { return _border != Edges{}; }

    // Premultiplied, at full size.
    Bitmap ReadPixels() const;
    // Lets another thread decode the pixels for the next ReadPixels.
    void ReadAhead() const;

private:
    std::string _file;
    std::string _name;
    Vec2 _size{0};
    Edges _border;
};

// A missing sprite is logged, and does not keep the rest of its template from loading.
void ReadField(const FieldSource& source, std::shared_ptr<Sprite>& sprite);

}  // namespace ironwake

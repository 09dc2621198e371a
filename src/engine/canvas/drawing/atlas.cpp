/*
 * Packs sprites and glyphs into a shared texture page and remembers where each one lies. Place
 * looks for an earlier result first, and on a miss gets the pixels and packs them, or gives a
 * large picture its own texture. When the page has no room, the result is an empty region and
 * IsFull turns true; that region stays on record until Clear, after which everything has to be
 * placed anew. Decoded pictures are held until FinishFrame, so placing them again within the frame
 * needs no second decoding.
 */
#include "engine/canvas/drawing/atlas.h"

#include <stb_rect_pack.h>

#include <cstring>

namespace ironwake {

namespace {

constexpr PixelSize kFirstPage{2048, 2048};
constexpr PixelSize kLargestPage{4096, 4096};
constexpr int kLargestSharedSide = 640;
constexpr int kMostHalvings = 4;
// Bilinear sampling shrinks a picture cleanly to a little more than half its size.
constexpr float kSmallestCleanScale = 0.56f;

int HalvingsFor(float scale) {
    int halvings = 0;
    // A scale of 0.2 doubles to 0.4 and then 0.8, which makes two halvings. The cap also ends the
    // loop for a scale of zero, which no doubling would raise.
    for (; scale < kSmallestCleanScale && halvings < kMostHalvings; scale *= 2) ++halvings;
    return halvings;
}

// Each pixel the mean of a square of four, the last row and column standing in for those beyond an odd edge.
Bitmap Halved(const Bitmap& source) {
    const int width = source.Size.Width;
    const int height = source.Size.Height;
    const size_t rowBytes = width * size_t{4};
    Bitmap half(PixelSize{(width + 1) / 2, (height + 1) / 2});
    uint8_t* out = half.Bytes.data();
    for (int y = 0; y < height; y += 2) {
        const uint8_t* upper = &source.Bytes[y * rowBytes];
        const uint8_t* lower = y + 1 < height ? upper + rowBytes : upper;
        for (int x = 0; x < width; x += 2) {
            const size_t left = x * size_t{4};
            const size_t right = x + 1 < width ? left + 4 : left;
            for (int channel = 0; channel < 4; ++channel) {
                // Adding 2 rounds to the nearest value instead of down, so that repeated halving
                // does not darken the picture: a sum of 3 gives 1, not 0.
                const int sum =
                    upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// White, inside a clear margin of one pixel that lets the edge fade when the glyph is drawn off the pixel grid.
Bitmap ToBitmap(const GlyphCoverage& coverage) {
    Bitmap bitmap(PixelSize{coverage.Width + 2, coverage.Height + 2});
    for (int y = 0; y < coverage.Height; ++y) {
        // The rows are turned over: with a height of 10, row 0 lands in row 10 and row 9 in row 1,
        // which leaves rows 0 and 11 clear. The 1 added to the offset skips the clear column on
        // the left.
        uint8_t* row = &bitmap.Bytes[((coverage.Height - y) * bitmap.Size.Width + 1) * 4];
        for (int x = 0; x < coverage.Width; ++x) std::memset(row + x * 4, coverage.Values[y * coverage.Width + x], 4);
    }
    return bitmap;
}

// Repeats the outermost pixels once more, so that sampling at the edge never reaches a neighbour.
void CopyWithRim(const Bitmap& source, Bitmap& page, const PixelRect& area) {
    const size_t rowBytes = source.Size.Width * size_t{4};
    for (int y = 0; y < area.Height; ++y) {
        // The area is two pixels larger each way than the source. For 10 source rows, y runs from
        // 0 to 11 and reads rows 0, 0, 1 and so on up to 9, 9.
        const uint8_t* from = &source.Bytes[Clamp(y - 1, 0, source.Size.Height - 1) * rowBytes];
        uint8_t* to = &page.Bytes[((area.Y + y) * page.Size.Width + area.X) * size_t{4}];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
}

}  // namespace

// The context holds pointers into Nodes and into itself, so a packer must stay where it was made
// and is replaced as a whole. With a node for every pixel of the width, stb_rect_pack need not
// round widths up.
struct Atlas::Packer {
    explicit Packer(PixelSize size) : Nodes(size.Width) {
        stbrp_init_target(&Context, size.Width, size.Height, Nodes.data(), size.Width);
    }

    stbrp_context Context{};
    std::vector<stbrp_node> Nodes;
};

Atlas::Atlas() : _page(std::make_shared<Texture>(Bitmap(kFirstPage))) {
    Clear();
}

Atlas::~Atlas() = default;

const AtlasRegion& Atlas::Place(const std::shared_ptr<Sprite>& sprite, float scale) {
    const int halvings = HalvingsFor(scale);
    // The map's entries do not move when others are added, so the reference returned stays good
    // until the map is cleared.
    const auto [entry, isNew] = _sprites.try_emplace({sprite, halvings});
    AtlasRegion& region = entry->second;
    if (!isNew) return region;

    if (const auto kept = _unsharedBeforeClear.extract({sprite, halvings})) return region = kept.mapped();

    const Bitmap& fullSize = ReadPixels(sprite);
    Bitmap pixels = halvings > 0 ? Halved(fullSize) : fullSize;
    for (int i = 1; i < halvings; ++i) pixels = Halved(pixels);
    // The size counts after halving: a picture of 1200 by 800 drawn at 0.5 shrinks to 600 by 400
    // and shares the page, while at full size it gets its own texture.
    if (std::max(pixels.Size.Width, pixels.Size.Height) <= kLargestSharedSide) return region = Pack(pixels);
    return region = {std::make_shared<Texture>(std::move(pixels)), {Vec2(0), Vec2(1)}, {}};
}

void Atlas::ReadAhead(const std::shared_ptr<Sprite>& sprite) const {
    const auto isPacked = [&sprite](const auto& placed) {
        // Keys sort by sprite and then by halvings, so the first one at or after zero halvings
        // belongs to this sprite if it is there at any size.
        const auto found = placed.lower_bound({sprite, 0});
        return found != placed.end() && found->first.first == sprite;
    };
    if (!isPacked(_sprites) && !isPacked(_unsharedBeforeClear) && !_readThisFrame.contains(sprite)) sprite->ReadAhead();
}

const Bitmap& Atlas::ReadPixels(const std::shared_ptr<Sprite>& sprite) {
    const auto [entry, isNew] = _readThisFrame.try_emplace(sprite);
    if (isNew) entry->second = sprite->ReadPixels();
    return entry->second;
}

void Atlas::FinishFrame() {
    _readThisFrame.clear();
    _unsharedBeforeClear.clear();
}

const AtlasRegion& Atlas::Place(const Glyph& glyph, float size, float shift, float outline) {
    const auto [entry, isNew] = _glyphs.try_emplace({glyph.Face, glyph.Index, size, shift, outline});
    AtlasRegion& region = entry->second;
    if (!isNew) return region;

    const GlyphCoverage coverage = glyph.Face->Rasterize(glyph.Index, size, shift, outline);
    // A glyph without ink, such as a space, stays on record with a null Page and is not rasterized
    // again.
    if (coverage.Values.empty()) return region;
    region = Pack(ToBitmap(coverage));
    // Takes in the clear margin of ToBitmap. A glyph with Left 2, Top 10, width 6 and height 10
    // gets a corner at (1, -1) and a size of 8 by 12.
    region.Bounds = Rect::FromSize(Vec2(coverage.Left - 1, coverage.Top - coverage.Height - 1),
                                   Vec2(coverage.Width + 2, coverage.Height + 2));
    return region;
}

void Atlas::Clear() {
    // A picture with a texture of its own takes no room on the page: what is still on screen keeps it.
    for (auto& [key, region] : _sprites) {
        if (region.Page && region.Page != _page) _unsharedBeforeClear.insert_or_assign(key, std::move(region));
    }
    _sprites.clear();
    _glyphs.clear();
    _packer = std::make_unique<Packer>(_page->Size());
    _isFull = false;
    ++_generation;

    Bitmap white(PixelSize{1, 1});
    white.Set(0, 0, kWhite);
    _white = Pack(white);
    // Shrunk to the middle of the pixel, so that a shape of any size samples nothing but white.
    _white.Uv = Rect::FromSize(_white.Uv.Center(), Vec2(0));
}

void Atlas::Grow() {
    if (_page->Size() != kLargestPage) _page = std::make_shared<Texture>(Bitmap(kLargestPage));
    Clear();
}

AtlasRegion Atlas::Pack(const Bitmap& pixels) {
    stbrp_rect slot{};
    slot.w = pixels.Size.Width + 2;
    slot.h = pixels.Size.Height + 2;
    if (!stbrp_pack_rects(&_packer->Context, &slot, 1)) {
        _isFull = true;
        return {};
    }

    const PixelRect area{slot.x, slot.y, slot.w, slot.h};
    CopyWithRim(pixels, _page->EditPixels(area), area);
    const Vec2 pageSize(_page->Size().Width, _page->Size().Height);
    const Vec2 size(pixels.Size.Width, pixels.Size.Height);
    // Leaves out the rim: a picture 30 wide in a slot at x = 100 spans 101 to 131, divided by the
    // page's width.
    return {_page, Rect::FromSize(Vec2(slot.x + 1, slot.y + 1) / pageSize, size / pageSize), {}};
}

}  // namespace ironwake

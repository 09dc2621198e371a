/*
 * Finds installed font files, measures their characters and draws them as coverage bitmaps. Get
 * opens each family and weight once and keeps it, and a font likewise remembers the characters it
 * has looked up. Measures are read in font units and turned into fractions of the size, so only
 * Rasterize sets a pixel size. Each load overwrites the face's single glyph slot, so results are
 * taken out of it at once.
 */
#include "engine/canvas/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "base/globals.h"

namespace ironwake {

namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct LoadedFonts {
    LoadedFonts() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw std::runtime_error("Cannot start FreeType");
        Library.reset(library, FT_Done_FreeType);
    }

    // Declared before the fonts and so destroyed after them, and each font holds a share as well:
    // FreeType must outlive its faces.
    std::shared_ptr<FT_LibraryRec_> Library;
    std::map<std::pair<std::string, bool>, Font> ByFamilyAndWeight;
};

std::string FindInstalledFont(const std::string& fileName) {
    for (const char* folder : kFontFolders) {
        std::error_code noSuchFolder;
        const auto options = std::filesystem::directory_options::skip_permission_denied;
        // With an error code, a folder that does not exist gives an empty walk instead of an
        // exception.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, options, noSuchFolder)) {
            if (entry.path().filename() == fileName) return entry.path();
        }
    }
    throw std::runtime_error("The font " + fileName + " is not installed");
}

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphCoverage CopyCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < coverage.Height; ++y) {
        // Rows may be padded, so each starts one pitch after the last, but only its width is
        // copied.
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        coverage.Values.insert(coverage.Values.end(), row, row + coverage.Width);
    }
    return coverage;
}

}  // namespace

const Font& Font::Get(const std::string& family, bool bold) {
    LoadedFonts& fonts = Global<LoadedFonts>();
    const auto key = std::pair(family, bold);
    if (const auto found = fonts.ByFamilyAndWeight.find(key); found != fonts.ByFamilyAndWeight.end()) {
        return found->second;
    }
    const std::string path = FindInstalledFont(family + (bold ? "-Bold.ttf" : "-Regular.ttf"));
    // Built in place, as a Font cannot be copied; a map never moves its entries, so references
    // returned earlier stay good.
    return fonts.ByFamilyAndWeight.try_emplace(key, fonts.Library, path, bold).first->second;
}

Font::Font(std::shared_ptr<FT_LibraryRec_> library, const std::string& path, bool bold)
    : _library(std::move(library)), _isBold(bold) {
    if (FT_New_Face(_library.get(), path.c_str(), 0, &_face)) throw std::runtime_error("Cannot read the font " + path);
    FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = ToFraction(_face->glyph->metrics.horiBearingY);
}

Font::~Font() {
    FT_Done_Face(_face);
}

Glyph Font::Find(char32_t codePoint) const {
    const auto found = _glyphs.find(codePoint);
    return found != _glyphs.end() ? found->second : _glyphs[codePoint] = Measure(codePoint);
}

Glyph Font::Measure(char32_t codePoint) const {
    const uint32_t index = FT_Get_Char_Index(_face, codePoint);
    if (index == 0) {
        // The glyph's Face then names the text font, and its index holds only there. The text font
        // itself goes on with index 0, which ends the search.
        const Font& fallback = Get(kTextFont, _isBold);
        if (&fallback != this) return fallback.Find(codePoint);
    }
    FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE);
    return {this, index, ToFraction(_face->glyph->metrics.horiAdvance)};
}

float Font::Kerning(uint32_t leftIndex, uint32_t rightIndex) const {
    if (!FT_HAS_KERNING(_face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_face, leftIndex, rightIndex, FT_KERNING_UNSCALED, &kerning);
    return ToFraction(kerning.x);
}

float Font::ToFraction(long fontUnits) const {
    // An advance of 1024 units on an em of 2048 is 0.5, or 20 pixels at size 40.
    return static_cast<float>(fontUnits) / _face->units_per_EM;
}

GlyphCoverage Font::Rasterize(uint32_t index, float size, float shift, float outline) const {
    // Light hinting moves only heights onto the pixel grid, and so agrees with the measures.
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is one pixel, so a size in pixels can be passed as it is.
    if (FT_Set_Char_Size(_face, 0, ToFixed(size), 72, 72) ||
        FT_Load_Glyph(_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(_face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) Fatten(_library.get(), glyph, outline);

    GlyphCoverage coverage;
    FT_Vector origin{ToFixed(shift), 0};
    // Success replaces the outline glyph with the bitmap, and failure leaves the outline, so the
    // one FT_Done_Glyph below frees whichever remains.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true)) {
        coverage = CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace ironwake

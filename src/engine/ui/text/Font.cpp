/*
 * Finds the fonts, measures characters and renders single glyphs through FreeType. Faces opens the
 * files at first use and remembers each character's face, index and measures. CapHeight and
 * Advance read those measures, while Rasterize sets the size on the shared face, reshapes the
 * outline and renders it. Faces, stroker and cache are shared without a lock, so calls must not
 * overlap.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/Log.h"

#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace Font {
namespace {

// In order of preference; a character that none of them has goes to the last one loaded.
constexpr const char* FontFiles[] = {"Play-Bold.ttf", "DejaVuSans-Bold.ttf"};
constexpr const char* FontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
// FreeType counts in 64ths of a pixel, so a quarter is 16 of them.
constexpr int UnitsPerSubPixel = 64 / SubPixels;
constexpr FT_Fixed FixedOne = 0x10000;

// The defaults serve when no font could be loaded: text still takes up room, but the null face
// keeps it from being rendered.
struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0.5f;
    float height = 0.7f;
};

std::filesystem::path Locate(std::string_view file)
{
    namespace fs = std::filesystem;
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    std::error_code ignored;
    for (const char* folder : FontFolders)
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ignored))
            if (entry.path().filename() == file)
                return entry.path();
    return {};
}

class Faces {
public:
    static Faces& Get()
    {
        static Faces faces;
        return faces;
    }

    Faces()
    {
        FT_Init_FreeType(&library);
        FT_Stroker_New(library, &stroker);
        for (const char* file : FontFiles) {
            if (FT_Face face = nullptr; FT_New_Face(library, Locate(file).c_str(), 0, &face) == 0)
                faces.push_back(face);
            else
                Log::Warning("the font {} is not installed", file);
        }
    }

    ~Faces()
    {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // The reference stays valid while other characters are added, as an unordered_map does not
    // move its elements; Advance relies on this for its second lookup.
    const Glyph& Find(char32_t character)
    {
        const auto [entry, isNew] = glyphs.try_emplace(character);
        if (isNew && !faces.empty())
            entry->second = Load(character);
        return entry->second;
    }

    FT_Stroker stroker = nullptr;

private:
    Glyph Load(char32_t character) const
    {
        const auto has = std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
        const FT_Face face = has == faces.end() ? faces.back() : *has;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Unscaled metrics are in font units, so 600 in an em of 1000 becomes 0.6 of the font
        // size.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            return {};
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        const float em = face->units_per_EM;
        return {face, index, float(metrics.horiAdvance) / em, float(metrics.horiBearingY) / em};
    }

    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    std::unordered_map<char32_t, Glyph> glyphs;
};

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphPicture picture{Bitmap(int(source.width), int(source.rows)), glyph.left, glyph.top};
    // Coverage goes into all four channels, which makes white already multiplied by its alpha.
    // Rows are stepped by pitch, as they may be padded.
    for (int y = 0; y < picture.bitmap.height; ++y)
        for (int x = 0; x < picture.bitmap.width; ++x)
            std::fill_n(picture.bitmap.At(x, y), 4, source.buffer[y * source.pitch + x]);
    return picture;
}

} // namespace

float CapHeight()
{
    return Faces::Get().Find('H').height;
}

float Advance(char32_t character, char32_t next)
{
    const Glyph& left = Faces::Get().Find(character);
    const Glyph& right = Faces::Get().Find(next);
    FT_Vector kerning{};
    // Kerning exists only between glyphs of one face, so a pair from two faces keeps the plain
    // advance.
    if (!left.face || left.face != right.face ||
        FT_Get_Kerning(left.face, left.index, right.index, FT_KERNING_UNSCALED, &kerning) != 0)
        return left.advance;
    return left.advance + float(kerning.x) / float(left.face->units_per_EM);
}

GlyphPicture Rasterize(const GlyphKey& key)
{
    const Glyph& glyph = Faces::Get().Find(key.character);
    // At 72 dots per inch a point is a pixel: a key size of 80 quarters gives 1280, or 20 pixels.
    const FT_F26Dot6 size = key.size * UnitsPerSubPixel;
    if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, size, 72, 72) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    FT_Outline& shape = glyph.face->glyph->outline;
    if (key.bold)
        FT_Outline_EmboldenXY(&shape, FT_Pos(float(size) * BoldGain), 0);
    if (const FT_Matrix shear{FixedOne, FT_Fixed(Slant * FixedOne), 0, FixedOne}; key.slanted)
        FT_Outline_Transform(&shape, &shear);
    FT_Outline_Translate(&shape, key.offset * UnitsPerSubPixel, 0);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(glyph.face->glyph, &copy) != 0)
        return {};
    if (key.outline > 0) {
        const FT_Stroker stroker = Faces::Get().stroker;
        FT_Stroker_Set(stroker, key.outline * UnitsPerSubPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, so the result is a grown, filled letter and not a ring.
        FT_Glyph_StrokeBorder(&copy, stroker, false, true);
    }
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(copy));
    FT_Done_Glyph(copy);
    return picture;
}

} // namespace Font

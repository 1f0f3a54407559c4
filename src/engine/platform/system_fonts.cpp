/*
 * Finds four fonts through fontconfig, measures their letters with HarfBuzz and draws them with
 * FreeType. The files are located together once, while each typeface is opened on its first use
 * and then kept. Measurements are fractions of the font size, so they hold for any scale. Drawing
 * lays a text down in layers, and each letter passes from its outline through optional thickening
 * and stroking to spans that are blended into the bitmap.
 */
#include "engine/platform/system_fonts.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/platform/handle.h"

namespace engine {
namespace {

struct FontName {
  const char* postScript;
  const char* family;
  const char* package;
};

/// In the order of `Face`.
constexpr std::array<FontName, 4> kFonts{{
    {"RobotoCondensed-Regular", "Roboto Condensed", "fonts-roboto-unhinted"},
    {"RobotoCondensed-Bold", "Roboto Condensed Bold", "fonts-roboto-unhinted"},
    {"BebasNeueBold", "Bebas Neue Bold", "fonts-bebas-neue"},
    {"WenQuanYiMicroHei", "WenQuanYi Micro Hei", "fonts-wqy-microhei"},
}};

/// The Chinese font has one weight; beside bold letters its strokes grow by this much of the size.
constexpr float kChineseBoldening = 0.025f;

struct FontFile {
  std::string path;
  int index = 0;
};

// Asks for the PostScript name and takes the first font that fontconfig lists for it.
FontFile locate(const FontName& name, FcConfig* config) {
  const Handle<FcPattern, FcPatternDestroy> pattern(
      FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.postScript, nullptr));
  const Handle<FcObjectSet, FcObjectSetDestroy> wanted(
      FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));
  FcChar8* path = nullptr;
  if (!found || found->nfont == 0 ||
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(
        fmt::format("the font {} is missing; install the package {}", name.family, name.package));
  }
  // The path belongs to `found`, so it is copied before that set is freed on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  return file;
}

// Filled on the first call. If a font is missing, the exception leaves `files` uninitialised, so
// the next call searches again.
const std::array<FontFile, 4>& fontFiles() {
  static const auto files = [] {
    const Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    std::array<FontFile, 4> located;
    for (std::size_t i = 0; i < kFonts.size(); ++i) located[i] = locate(kFonts[i], config.get());
    return located;
  }();
  return files;
}

/// FreeType measures in 64ths of a pixel.
FT_Pos sixtyFourths(float pixels) {
  return std::lround(pixels * 64);
}

/// One letter's shape and how it is laid on; all in pixels.
struct Stamp {
  char32_t character;
  Vec2 size;
  Vec2 pen;
  float boldening;
  float border;
  Pixel color;
};

struct SpanTarget {
  Bitmap& bitmap;
  Pixel color;
};

/// FreeType's y axis points up, so its row -1 is the bitmap's row 0.
void blendSpans(int y, int count, const FT_Span* spans, void* user) {
  const auto& [bitmap, color] = *static_cast<SpanTarget*>(user);
  Pixel* row = bitmap.row(-1 - y).data();
  for (const FT_Span& span : std::span(spans, static_cast<std::size_t>(count))) {
    // Colours carry their alpha in the top byte and are already multiplied by it. An opaque colour
    // at coverage 128 gives ink with an alpha of about 128, and the old pixel keeps about 127/255
    // of itself.
    const Pixel ink = scaled(color, span.coverage);
    for (Pixel& pixel : std::span(row + span.x, span.len)) {
      pixel = ink + scaled(pixel, 255 - (ink >> 24));
    }
  }
}

}  // namespace

class SystemFonts::Typeface {
 public:
  explicit Typeface(const FontFile& file) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The first failure skips the calls after it. The handles take over whatever was opened before
    // the exception is thrown, so that it is released again.
    const bool failed = FT_Init_FreeType(&library) ||
                        FT_New_Face(library, file.path.c_str(), file.index, &face) ||
                        FT_Stroker_New(library, &stroker);
    m_library.reset(library);
    m_face.reset(face);
    m_stroker.reset(stroker);
    if (failed) throw std::runtime_error("cannot read the font " + file.path);

    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> shapingFace(
        hb_face_create(blob.get(), static_cast<unsigned>(file.index)));
    // HarfBuzz counts references, so the font keeps its face and file data alive after the two
    // local handles let go. Its scale is left at the default, which is the font's own units;
    // `inSizes` relies on that.
    m_metrics.reset(hb_font_create(shapingFace.get()));
  }

  std::optional<float> advance(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(m_metrics.get(), character, &glyph)) return std::nullopt;
    return inSizes(hb_font_get_glyph_h_advance(m_metrics.get(), glyph));
  }

  float kerning(char32_t left, char32_t right) {
    // Both characters share one key, the left in the upper 32 bits and the right in the lower, so
    // AV and VA stay apart. Pairs without kerning are remembered as well.
    const auto [entry, isNew] = m_kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = measureKerning(left, right);
    return entry->second;
  }

  void draw(const Stamp& stamp, Bitmap& target) {
    const Glyph glyph = shapeOf(stamp);
    if (!glyph) return;
    // The cast holds because `shapeOf` loads no bitmaps. The outline is this glyph's own copy, so
    // moving it leaves the typeface untouched.
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
    // Baselines lie on whole pixels to stay crisp; along the line, letters keep their exact places.
    FT_Outline_Translate(&outline, sixtyFourths(stamp.pen.x),
                         -sixtyFourths(std::round(stamp.pen.y)));

    SpanTarget spans{target, stamp.color};
    // In direct mode FreeType hands over spans instead of filling a bitmap, and the clip box alone
    // keeps them inside the target. For a height of 50 it admits y from -50 to -1, which
    // `blendSpans` turns into rows 49 to 0.
    FT_Raster_Params parameters{
        .flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
        .gray_spans = blendSpans,
        .user = &spans,
        .clip_box = {0, -target.size.y, target.size.x, 0}};
    FT_Outline_Render(m_library.get(), &outline, &parameters);
  }

 private:
  using Glyph = Handle<FT_GlyphRec, FT_Done_Glyph>;

  float inSizes(hb_position_t fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(m_face->units_per_EM);
  }

  float measureKerning(char32_t left, char32_t right) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::array<std::uint32_t, 2> pair{left, right};
    hb_buffer_add_utf32(buffer.get(), pair.data(), 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(m_metrics.get(), buffer.get(), nullptr, 0);
    // A pair that the font would join is drawn as two plain letters.
    if (hb_buffer_get_length(buffer.get()) != 2) return 0;
    // The kerning is what shaping adds to the left letter's plain advance: 0.55 in the pair
    // against 0.60 alone gives -0.05.
    return inSizes(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance) -
           advance(left).value_or(0);
  }

  Glyph shapeOf(const Stamp& stamp) {
    // The face keeps its size between letters, so it is set only on a change. With the resolution
    // left at 0 FreeType assumes 72 dots per inch, where a point is a pixel: 24 becomes 1536
    // sixty-fourths.
    if (stamp.size != m_size) {
      m_size = stamp.size;
      FT_Set_Char_Size(m_face.get(), sixtyFourths(m_size.x), sixtyFourths(m_size.y), 0, 0);
    }
    if (FT_Load_Char(m_face.get(), stamp.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
      return nullptr;
    }
    if (stamp.boldening > 0) {
      // Thickens sideways only, and in the face's slot, so it must come before the copy is taken.
      // The next letter loaded overwrites the slot.
      FT_Outline_EmboldenXY(&m_face->glyph->outline, sixtyFourths(stamp.boldening), 0);
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph)) return nullptr;
    if (stamp.border > 0) {
      FT_Stroker_Set(m_stroker.get(), sixtyFourths(stamp.border), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // Replaces the glyph by its outer border and frees the old one. Filled, that is the letter
      // grown by the border on all sides, so the plain letter has to be drawn over it.
      FT_Glyph_StrokeBorder(&glyph, m_stroker.get(), false, true);
    }
    return Glyph(glyph);
  }

  // Members are destroyed from last to first, so the library must stay declared before the face
  // and the stroker, which were made from it.
  Handle<FT_LibraryRec_, FT_Done_FreeType> m_library;
  Handle<FT_FaceRec, FT_Done_Face> m_face;
  Handle<FT_StrokerRec_, FT_Stroker_Done> m_stroker;
  Handle<hb_font_t, hb_font_destroy> m_metrics;
  std::unordered_map<std::uint64_t, float> m_kerning;
  Vec2 m_size;
};

// Defined here because the header only declares `Typeface`, and the array of owners needs the
// whole type to destroy it.
SystemFonts::SystemFonts() = default;
SystemFonts::~SystemFonts() = default;

void SystemFonts::requireInstalled() {
  fontFiles();
}

std::optional<float> SystemFonts::advance(Face face, char32_t character) {
  return typeface(face).advance(character);
}

float SystemFonts::kerning(Face face, char32_t left, char32_t right) {
  return typeface(face).kerning(left, right);
}

void SystemFonts::draw(const ShapedText& text, Color color, Vec2 scale, Vec2 corner,
                       Bitmap& target) {
  const TextStyle& style = text.style;
  const Vec2 size = style.size * scale;
  // An outline has one width for both directions, so it grows by the geometric mean: scales of 2
  // and 4.5 make it 3 times as wide.
  const float border = style.outlineWidth * std::sqrt(scale.x * scale.y);

  // Each layer covers the whole text before the next begins, so that no letter's outline or shadow
  // lies on top of its neighbour.
  const auto drawLayer = [&](Vec2 shift, float layerBorder, const auto& colorOf) {
    for (const PlacedGlyph& glyph : text.glyphs) {
      const bool boldened = glyph.face == Face::Chinese && text.face != Face::Body;
      typeface(glyph.face)
          .draw({glyph.character, size, corner + shift + glyph.pen * scale,
                 boldened ? size.x * kChineseBoldening : 0, layerBorder, pixelOf(colorOf(glyph))},
                target);
    }
  };
  if (style.shadowColor.a > 0) {
    // Units count upward and pixels downward, so an offset of (1, -1) at scale 2 moves the shadow
    // two pixels right and two down.
    const Vec2 shift = glm::round(style.shadowOffset * Vec2(scale.x, -scale.y));
    drawLayer(shift, border, [&](const PlacedGlyph&) { return style.shadowColor; });
  }
  if (border > 0) drawLayer({}, border, [&](const PlacedGlyph&) { return style.outlineColor; });
  drawLayer({}, 0, [&](const PlacedGlyph& glyph) { return glyph.color.value_or(color); });
}

SystemFonts::Typeface& SystemFonts::typeface(Face face) {
  const auto index = static_cast<std::size_t>(face);
  if (!m_typefaces[index]) m_typefaces[index] = std::make_unique<Typeface>(fontFiles()[index]);
  return *m_typefaces[index];
}

}  // namespace engine

/*
 * Measures, shrinks and draws a text within its node's rectangle. The public fields may change at
 * any time, so nothing is marked dirty: the fields are gathered into a request or style, and the
 * layout is redone when that differs from the last one. Measuring uses the full font size, while
 * drawing and `overflows()` share the possibly shrunken layout from `shown()`.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include "engine/io/xml.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.5f;
/// The empty space above and below a line's letters, as a share of the font size.
constexpr float kLeading = 0.25f;
constexpr float kRoundingSlack = 0.5f;

bool fits(const TextLayout& layout, Vec2 room, float fontSize) {
  // A room of 0 means no limit on that axis. The height may exceed it by the empty leading, 4
  // pixels at size 16, since no letters are cut there.
  const Vec2 excess = layout.size() - room;
  return !layout.cutsWord() && (room.x == 0 || excess.x <= kRoundingSlack) &&
         (room.y == 0 || excess.y <= fontSize * kLeading);
}

}  // namespace

void Text::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("minFontSize", &Text::minFontSize)
      .field("align", &Text::align)
      .field("anchor", &Text::anchor)
      .field("wrap", &Text::wrap)
      .field("rich", &Text::rich)
      .field("lineSpacing", &Text::lineSpacing)
      .field("letterSpacing", &Text::letterSpacing)
      .field("outlineWidth", &Text::outlineWidth)
      .field("outlineColor", &Text::outlineColor)
      .field("shadowOffset", &Text::shadowOffset)
      .field("shadowColor", &Text::shadowColor)
      .field("fitWidth", &Text::fitWidth)
      .field("fitHeight", &Text::fitHeight)
      .reads(&Text::checkFont);
}

void Text::checkFont(const XmlElement& element) {
  if (!isFontName(font)) throw ContentError(element.origin, "no font is called \"" + font + '"');
}

void Text::onCreate() {
  widgets().texts.emplace_back(this);
}

TextStyle Text::style() const {
  return {.font = font,
          .size = fontSize,
          .lineSpacing = lineSpacing,
          .letterSpacing = letterSpacing,
          .align = align,
          .anchor = anchor,
          .rich = rich,
          .outlineWidth = outlineWidth,
          .outlineColor = outlineColor,
          .shadowOffset = shadowOffset,
          .shadowColor = shadowColor};
}

float Text::preferredWidth() const {
  return m_unwrapped.get(text, style()).size().x;
}

float Text::preferredHeight() const {
  return m_wrapped.get(text, style(), wrapWidth()).size().y;
}

void Text::fitNode() {
  if (!fitWidth && !fitHeight) return;
  const Vec2 size = node().size();
  // Both sizes can be taken before the node is resized: with `fitWidth` on, `wrapWidth()` is 0 and
  // the height doesn't depend on the old width.
  node().setSize({fitWidth ? preferredWidth() : size.x, fitHeight ? preferredHeight() : size.y});
}

Vec2 Text::room() const {
  // A negative size becomes 0 and so counts as unlimited.
  const Vec2 size = glm::max(node().size(), Vec2());
  return {fitWidth ? 0 : size.x, fitHeight ? 0 : size.y};
}

const Text::Shown& Text::shown() const {
  Request request{text, style(), room(), wrapWidth(), minFontSize};
  if (request == m_request) return m_shown;
  // Stored before the loop shrinks the local copy, so the next call compares against the full
  // size.
  m_request = request;

  for (TextStyle& style = request.style;;
       style.size = std::max(style.size - kShrinkStep, minFontSize)) {
    m_shown.layout = TextLayout(text, style, request.wrapWidth);
    m_shown.overflows = !fits(m_shown.layout, request.room, style.size);
    // With sizes 20 and 12 it tries 20, 19.5 and so on, and accepts 12 even if the text still
    // overflows. Without a minimum the first try stands.
    if (!m_shown.overflows || minFontSize <= 0 || style.size <= minFontSize) return m_shown;
  }
}

void Text::draw(Painter& painter) const {
  if (!text.empty()) painter.text(shown().layout, node().rect());
}

}  // namespace engine

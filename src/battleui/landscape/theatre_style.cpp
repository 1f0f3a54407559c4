/*
 * Loads the colours and figure lists of a theatre from its prefab and wraps drawings in SVG that
 * carries these colours as style variables. TheatreStyle is the component that the prefab fills;
 * the rest of the landscape handles only its plain TheatreLook part.
 */
#include "battleui/landscape/theatre_style.h"

#include <fmt/format.h>

#include "engine/io/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"

namespace cvn {

// The enum's value is the index, so the names must keep the order of the enum.
std::string TheatreLook::templateOf(Theatre theatre) {
  return fmt::format("Prefabs/theatres/{}", kTheatreNames[static_cast<std::size_t>(theatre)]);
}

TheatreLook TheatreLook::load(Theatre theatre) {
  const auto prefab = engine::Prefab::load(templateOf(theatre));
  // Returning by value copies just the TheatreLook part out of the component.
  if (prefab) return prefab.build()->require<TheatreStyle>();
  engine::logError("{} is missing", templateOf(theatre));
  return {};
}

std::string TheatreLook::svg(const engine::Rect& area, std::string_view body) const {
  // Channels must lie between 0 and 1 to fit two hex digits: 0.5 becomes 128, written as 80.
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  // Width and height serve both as the size and as the view, so one unit of `body` is one pixel.
  // The palette is inserted as it stands and must be valid style declarations.
  return fmt::format(
      R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {0} {1}" stroke-linejoin="round" )"
      R"(stroke-linecap="round" style="--shallows:#{4:02x}{5:02x}{6:02x};{7}">{8}</svg>)",
      area.size().x, area.size().y, area.min.x, area.min.y, byte(shallows.r), byte(shallows.g),
      byte(shallows.b), palette, body);
}

engine::Sprite TheatreLook::figure(const std::string& id, const engine::Rect& canvas) const {
  const std::string body = fmt::format(R"(<use href="parts/landscape#{}"/>)", id);
  // The canvas has the figure's foot as its origin, so the part needs no shift. Unlike a tile of
  // linework, this SVG is written at once.
  return engine::Sprite::fromSvg(id, svg(canvas, body));
}

void TheatreStyle::describe(engine::Schema& schema) {
  Component::describe(schema);
  const auto field = [&]<class T>(const char* name, T TheatreLook::*member) {
    // The member belongs to the base class, and the cast turns it into a member of TheatreStyle,
    // the class that is being described.
    schema.field(name, static_cast<T TheatreStyle::*>(member));
  };
  field("ground", &TheatreLook::ground);
  field("groundLight", &TheatreLook::groundLight);
  field("groundDark", &TheatreLook::groundDark);
  field("shade", &TheatreLook::shade);
  field("forestFloor", &TheatreLook::forestFloor);
  field("scree", &TheatreLook::scree);
  field("sand", &TheatreLook::sand);
  field("lush", &TheatreLook::lush);
  field("shallows", &TheatreLook::shallows);
  field("sea", &TheatreLook::sea);
  field("deepSea", &TheatreLook::deepSea);
  field("palette", &TheatreLook::palette);
  field("cover", &TheatreLook::cover);
  field("fields", &TheatreLook::fields);
  field("dunes", &TheatreLook::dunes);
  field("waves", &TheatreLook::waves);
  field("trees", &TheatreLook::trees);
  field("shrubs", &TheatreLook::shrubs);
  field("mountains", &TheatreLook::mountains);
  field("peaks", &TheatreLook::peaks);
}

}  // namespace cvn

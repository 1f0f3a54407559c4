/*
 * Loads the look of every theatre and composes each figure it lists, so that faulty figures show
 * up without a battle being drawn.
 */
#include "battleui/landscape/theatre_style.h"
#include "engine/render/sprite.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

using namespace cvn;

/// Composing a figure logs a missing id or colour.
void checkTheatre(ContentCheck& check, Theatre theatre) {
  check.templates({TheatreLook::templateOf(theatre)});
  const TheatreLook look = TheatreLook::load(theatre);
  for (const auto& figures : {look.cover, look.fields, look.dunes, look.waves, look.trees,
                              look.shrubs, look.mountains, look.peaks}) {
    // An empty list would pass the loop below unnoticed, so it is reported on its own.
    check.expect(!figures.empty(), TheatreLook::templateOf(theatre) + " lacks a list of figures");
    for (const std::string& id : figures) look.figure(id, {{0, 0}, {1, 1}});
  }
}

const ContentRule kRule([](ContentCheck& check) {
  check.files({"parts/lines.svg"});
  // The index doubles as the enum value, so kTheatreNames has to follow the order of Theatre.
  for (std::size_t theatre = 0; theatre < kTheatreNames.size(); ++theatre) {
    checkTheatre(check, static_cast<Theatre>(theatre));
  }
});

}  // namespace
}  // namespace tools

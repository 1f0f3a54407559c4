/*
 * Draws one built level as a single picture. The level is opened in a Harness, the cells are
 * measured to find the area they cover, and a camera and screen are fitted to that area before the
 * screenshot. Optional labels are added to the scene as nodes of their own.
 */
#include <fmt/core.h>

#include "board/board_logic.h"
#include "board/landscape.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/headless.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tools/dev/levels/battlefield.h"
#include "tools/dev/levels/level_builder.h"
#include "tools/dev/verb.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using engine::Vec2;

/// Around the centres of the outermost cells, in world units.
constexpr float kMargin = 0.9f;
// The local depth given to the top piece of a cell that also holds a lower one.
constexpr float kOverTheBuilding = -3;

void label(const cvn::BoardTile& tile) {
  constexpr Vec2 kAboveThePiece{0, 0.34f};
  auto& text = engine::scene().create("label").add<engine::WorldText>();
  text.node().setPosition(Vec2(tile.position()) + kAboveThePiece);
  text.text = coordinatesOf(tile.mIdx);
  text.size = 15;
  text.outlineWidth = 1.5f;
  text.sortingLayer = engine::SortingLayer::Unit;
  // The highest order in the layer, so that pieces of the same layer do not cover the text.
  text.sortingOrder = std::numeric_limits<int>::max();
}

class Map final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("LEVEL", m_level, "A built level file, such as river_line_2_A");
    arguments.option("PNG", m_picture, "Where the picture goes");
    arguments.option("--width", m_width, "In pixels");
    arguments.flag("--places", m_showsPlaces, "Write its column and row on each cell");
  }

  bool run() override {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path()});
    game.loadData();
    const cvn::BoardLogic& board = openLevelFile(m_level);

    // Starting from a real cell keeps the origin out of the area when the board lies away from it.
    // The board must have at least one cell.
    const Vec2 first = board.tiles().front()->position();
    engine::Rect area{first, first};
    for (const cvn::BoardTile* tile : board.tiles()) {
      const Vec2 centre = tile->position();
      // A cell at (2, 1) stretches the area to take in (1.1, 0.1) to (2.9, 1.9).
      area = area.united({centre - kMargin, centre + kMargin});
      if (tile->lower()) tile->top()->node().setLocalZ(kOverTheBuilding);
      if (m_showsPlaces) label(*tile);
    }
    auto& camera = engine::scene().create("camera").add<engine::Camera>();
    camera.node().setPosition(area.center());
    // The orthographic size is half the height of the view. The screen gets the proportions of the
    // area, so the width fits as well: 18 by 9 units at 1800 pixels wide make 100 pixels a unit
    // and a picture of 1800 by 900.
    camera.orthographicSize = area.size().y / 2;
    // No frame is run, since the pieces would start a battle.
    game.devices().screen.size = area.size() * static_cast<float>(m_width) / area.size().x;
    game.screenshot(m_picture);
    return true;
  }

 private:
  std::string m_level;
  std::string m_picture;
  int m_width = 1800;
  bool m_showsPlaces = false;
};

const VerbEntry<Map> kVerb("map", "Draws a whole level with its pieces as one picture");

}  // namespace
}  // namespace tools

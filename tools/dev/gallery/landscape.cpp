// One small map with every kind of ground, in each theatre, under fog, markers and pieces;
// and the backdrops of the close-up fights.

#include <fmt/format.h>

#include "battleui/landscape/terrain_grid.h"
#include "engine/io/resources.h"
#include "engine/motion/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tools/dev/gallery.h"

namespace tools {
namespace {

using cvn::Site;
using engine::Vec2;

// One character stands for one cell, and the rows alternate between 14 and 13 cells. Both the
// landscape and the grid that places the pieces read this text, so an edit here moves the ground
// and the buildings together. The trailing comment marks keep a formatter from joining the lines.
const std::vector<std::string> kRows{"XXmfff.r.m=.mX",  //
                                     "Xmmff.r.T=ffm",   //
                                     "m.f..==b=.:fff",  //
                                     "==C==.:r.:.ff",   //
                                     "..:.=...r.V.~~",  //
                                     "ff::=.ssr.~~~",   //
                                     "fff.V.sssr~~.~",  //
                                     "f.rr..ssD~~~~",   //
                                     "..rr..~~~~~~~~"};

// Characters of kRows that get a piece standing on their cell. A character missing here leaves its
// cell without a building.
const std::map<char, const char*> kBuildings{
    {'T', "town"}, {'C', "city"}, {'V', "village"}, {'D', "dock"}};

// The name is also the last part of a resource path: a skeleton for kUnits, a marker texture for
// kMarkers.
struct Placed {
  const char* name;
  Site site;
};

// In these tables x and y of a site add up to an even number, as in {9, 3} or {12, 4}. Keep to
// that when adding a piece.
constexpr Placed kUnits[]{{"axis_medium_tank_2", {9, 3}},   {"axis_infantry_1", {4, 2}},
                          {"axis_field_gun_1", {5, 5}},     {"axis_infantry_2", {3, 1}},
                          {"allies_infantry_1", {9, 1}},    {"allies_medium_tank_1", {12, 4}},
                          {"allies_light_tank_1", {14, 6}}, {"allies_bomber_1", {17, 3}},
                          {"torpedo_boat", {19, 7}}};

// Six of the move flags ring the selected tank at {9, 3}: {7, 3} and {11, 3} in its own row, two
// apart in x, and {8, 2}, {10, 2}, {8, 4} and {10, 4} in the rows next to it, one apart. The
// seventh, {7, 1}, lies further off.
constexpr Placed kMarkers[]{{"selected", {9, 3}},  {"attackflag", {12, 4}}, {"moveflag", {8, 2}},
                            {"moveflag", {10, 2}}, {"moveflag", {11, 3}},   {"moveflag", {7, 3}},
                            {"moveflag", {8, 4}},  {"moveflag", {10, 4}},   {"moveflag", {7, 1}}};

// Converts the centre of a site from pixels to scene units and flips y, because rows count
// downwards while the scene's y points up. A positive drop lowers the node further.
engine::Node& nodeAt(Site site, float drop = 0) {
  engine::Node& node = engine::scene().create("cell");
  node.setPosition(cvn::centreOf(site) * Vec2(1, -1) / engine::kPixelsPerUnit - Vec2(0, drop));
  return node;
}

void mark(Site site, const std::string& marker) {
  nodeAt(site).add<engine::SpriteRenderer>().sprite =
      engine::Sprite::load("texture/markers/" + marker);
}

// The skeleton is set 0.32 units below the centre of the cell, whereas markers sit right on it.
void stand(Site site, const std::string& piece) {
  constexpr float kGroundLevel = 0.32f;
  nodeAt(site, kGroundLevel)
      .add<engine::Skeleton>()
      .setData(engine::SkeletonData::load("skeletons/units/" + piece));
}

// The entry runs after this function has returned, so the theatre is captured by value. The name
// is looked up by the enum's number, which ties the order of kTheatreNames to that of Theatre.
GalleryEntry sampler(cvn::Theatre theatre) {
  const auto show = [theatre](Harness&) {
    nodeAt({13, 4}).add<engine::Camera>().orthographicSize = 3.45f;
    auto& landscape = engine::instantiate("Prefabs/landscape").add<cvn::Landscape>();
    landscape.theatre = theatre;
    landscape.rows = kRows;
    landscape.pitch = cvn::kCellPitch / engine::kPixelsPerUnit;

    // A second reading of the same rows, needed here to find the sites; the landscape receives the
    // plain text.
    const cvn::TerrainGrid grid(kRows);
    for (const Site& site : grid.sites()) {
      // The grid's list of sites can reach beyond the map, so both passes filter it.
      if (!grid.isOnMap(site)) continue;
      mark(site, "6bianxing");
      const auto building = kBuildings.find(static_cast<char>(grid.at(site)));
      if (building != kBuildings.end()) stand(site, building->second);
    }
    // Fog covers the corner where x is much larger than y: {20, 2} gives 18 and is covered, {19,
    // 3} gives 16 and stays clear. None of the units above stands in it.
    for (const Site& site : grid.sites()) {
      if (grid.isOnMap(site) && site.x - site.y > 17) mark(site, "miwu");
    }
    for (const auto& [name, site] : kMarkers) mark(site, name);
    for (const auto& [name, site] : kUnits) stand(site, name);
  };
  return {fmt::format("landscape_{}", cvn::kTheatreNames[static_cast<std::size_t>(theatre)]), show,
          0.1f};
}

void showStages(Harness&) {
  constexpr int kColumns = 5;
  constexpr Vec2 kStep{5.7f, -4.1f};
  const std::vector<std::string> paths = engine::resources().list("texture/stages", ".svg");
  // Rounds up, so a partly filled last row counts: 11 paths give (11 + 4) / 5 = 3 rows.
  const int rows = (static_cast<int>(paths.size()) + kColumns - 1) / kColumns;
  auto& camera = engine::scene().create("camera").add<engine::Camera>();
  // Stages are placed by their centres, so the middle of the sheet is half of the last column and
  // row. Three rows give step (2, 1), which is (11.4, -4.1).
  camera.node().setPosition(
      kStep * Vec2(static_cast<float>(kColumns - 1) / 2, static_cast<float>(rows - 1) / 2));
  // The size is half the visible height. kStep.y is negative, hence the minus sign; three rows
  // give 6.15 plus a margin of 0.3.
  camera.orthographicSize = -kStep.y * static_cast<float>(rows) / 2 + 0.3f;
  int shown = 0;
  for (const std::string& path : paths) {
    engine::Node& node = engine::scene().create("stage");
    // Fills row by row: the seventh path has shown = 6, so it goes to column 1 of row 1.
    node.setPosition(kStep * Vec2(shown % kColumns, shown / kColumns));
    node.add<engine::SpriteRenderer>().sprite = engine::Sprite::load(path);
    ++shown;
  }
}

const GalleryEntries kEntries = {{"stages", showStages, 0.1f},
                                 sampler(cvn::Theatre::Summer),
                                 sampler(cvn::Theatre::Autumn),
                                 sampler(cvn::Theatre::Snow),
                                 sampler(cvn::Theatre::Desert)};

}  // namespace
}  // namespace tools

// Contact sheets of the pieces, markers, portraits and icons, and film strips of the animations.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/motion/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "tools/dev/gallery.h"

namespace tools {
namespace {

using engine::Vec2;
using Paths = std::vector<std::string>;

constexpr engine::Color kGrass{0.545f, 0.612f, 0.333f, 1};
constexpr float kCaptionSize = 11;
constexpr int kSheetColumns = 10;
// Also the number of columns of a film strip sheet, which is what gives every clip a row of its
// own.
constexpr int kStripFrames = 8;
/// The time after which a film strip is photographed.
constexpr float kExposure = 1;

/// A grid of captioned cells on grass, with a camera that shows all of it.
class Sheet {
 public:
  Sheet(int columns, size_t cellCount, Vec2 cellSize) : m_columns(columns), m_cellSize(cellSize) {
    // Rounds up, so that a partly filled row counts: 23 cells in 10 columns make (23 + 9) / 10 = 3
    // rows.
    const int rows = (static_cast<int>(cellCount) + columns - 1) / columns;
    const Vec2 size = Vec2(columns, rows) * cellSize;
    const Vec2 screen = engine::screenSize();
    auto& camera = engine::scene().create("camera").add<engine::Camera>();
    // The first cell touches the origin and the rows go down into negative y, hence the minus sign
    // for the middle of the sheet.
    camera.node().setPosition(Vec2(size.x, -size.y) / 2.0f);
    // The size is half the visible height, and the larger need wins. A sheet of 10.5 by 2.94 on a
    // 1600x900 screen needs a height of 10.5 * 900 / 1600 = 5.91 for its width, so the size is
    // 2.95.
    camera.orthographicSize = std::max(size.y, size.x * screen.y / screen.x) / 2;
    camera.background = kGrass;
  }

  /// A node in the next cell, at these fractions of it from the top left.
  engine::Node& next(const std::string& caption, Vec2 anchor) {
    // Cells fill row by row: with 10 columns, the cell after 23 others is in column 3 of row 2,
    // both counted from 0. The position is taken before the counter moves on.
    const Vec2 cell(m_filled % m_columns, m_filled / m_columns);
    ++m_filled;
    auto& label = placeAt(cell + Vec2(0.5f, 0.92f)).add<engine::WorldText>();
    label.text = caption;
    label.size = kCaptionSize;
    label.color = engine::kBlack;
    return placeAt(cell + anchor);
  }

 private:
  // Takes a position in cells, with y pointing down, and turns it into scene units. The node is
  // created in the scene, so it stays when the local Sheet is gone.
  engine::Node& placeAt(Vec2 cell) const {
    engine::Node& node = engine::scene().create("cell");
    node.setPosition(Vec2(cell.x, -cell.y) * m_cellSize);
    return node;
  }

  int m_columns;
  Vec2 m_cellSize;
  int m_filled = 0;
};

std::string nameOf(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is returned.
  return path.substr(path.rfind('/') + 1);
}

void addPicture(engine::Node& node, const std::string& path) {
  node.add<engine::SpriteRenderer>().sprite = engine::Sprite::load(path);
}

engine::Skeleton& addSkeleton(engine::Node& node, const std::string& path) {
  auto& skeleton = node.add<engine::Skeleton>();
  // The data must be set before the caller asks for the default animation or plays one.
  skeleton.setData(engine::SkeletonData::load(path));
  return skeleton;
}

/// The pieces whose keys begin with that camp; with an empty one, those of no camp.
void showPieces(const std::string& camp) {
  Paths paths = engine::resources().list("texture/units", ".svg");
  // The filter runs before the sheet is made, because the sheet takes its rows and camera from the
  // number of paths left.
  std::erase_if(paths, [&](const std::string& path) {
    const std::string key = nameOf(path);
    return camp.empty() ? key.starts_with("axis_") || key.starts_with("allies_")
                        : !key.starts_with(camp);
  });
  Sheet sheet(camp.empty() ? 7 : kSheetColumns, paths.size(), {1.05f, 0.98f});
  for (const std::string& path : paths) {
    // The camp is cut from the caption, as the whole sheet shares it: axis_bomber_1 becomes
    // bomber_1.
    addPicture(sheet.next(nameOf(path).substr(camp.size()), {0.5f, 0.44f}), path);
  }
}

/// Every picture whose path begins with one of the prefixes.
GalleryEntry contactSheet(std::string name, int columns, Vec2 cellSize, Paths prefixes) {
  // Captures copies, since the entry is shown long after the parameters are gone.
  const auto show = [=](Harness&) {
    Paths paths;
    for (const std::string& prefix : prefixes) {
      // A prefix may end within a file name. For texture/UI/skill/junxian_ the folder
      // texture/UI/skill is listed, and the test below keeps the files that begin with junxian_. A
      // prefix that ends in a slash keeps the whole folder.
      const std::string folder = prefix.substr(0, prefix.rfind('/'));
      for (const std::string& path : engine::resources().list(folder, ".svg")) {
        if (path.starts_with(prefix)) paths.push_back(path);
      }
    }
    Sheet sheet(columns, paths.size(), cellSize);
    for (const std::string& path : paths) addPicture(sheet.next(nameOf(path), {0.5f, 0.44f}), path);
  };
  return {std::move(name), show};
}

struct Clip {
  std::string skeleton;
  /// Empty for the skeleton's default.
  std::string animation{};
};

/// One row for each clip. Every frame plays at the speed that brings it to its moment in time.
GalleryEntry filmStrips(std::string name, std::string folder, Vec2 anchor,
                        std::vector<Clip> clips) {
  const auto show = [=](Harness&) {
    Sheet sheet(kStripFrames, clips.size() * kStripFrames, {1.3f, 1.0f});
    for (const Clip& clip : clips) {
      for (int frame = 0; frame < kStripFrames; ++frame) {
        // The first frame carries the caption for its row; the others get an empty one.
        auto& skeleton = addSkeleton(sheet.next(frame == 0 ? clip.skeleton : "", anchor),
                                     folder + clip.skeleton);
        const std::string animation =
            clip.animation.empty() ? skeleton.defaultAnima() : clip.animation;
        // The moments are spread between start and end without touching either: frame 0 is at 0.6
        // / 8 = 0.075 of the animation and frame 7 at 7.6 / 8 = 0.95.
        const float share = (static_cast<float>(frame) + 0.6f) / kStripFrames;
        // For an animation of 2 seconds, frame 7 plays at speed 0.95 * 2 / 1 = 1.9 and has reached
        // 1.9 seconds when the exposure of 1 second is over.
        skeleton.timeScale = share * skeleton.data().lengthOf(animation).value() / kExposure;
        skeleton.play(animation);
      }
    }
  };
  // The settling time must be the exposure that the speeds were worked out for. With the default
  // of 1.5 seconds every frame would have run half as far again.
  return {std::move(name), show, kExposure};
}

// The cell sizes are in scene units and chosen for each sheet; the camera adapts to them, so
// larger cells make the pictures smaller on the screen.
const GalleryEntries kEntries = {
    {"pieces_axis", [](Harness&) { showPieces("axis_"); }},
    {"pieces_allies", [](Harness&) { showPieces("allies_"); }},
    {"pieces_neutral", [](Harness&) { showPieces(""); }},
    contactSheet("markers", 7, {1.2f, 1.25f}, {"texture/markers/"}),
    contactSheet("portraits", 9, {1.8f, 2.35f}, {"texture/UI/generals/"}),
    contactSheet("portraits_small", 9, {0.55f, 0.55f}, {"texture/battle/generals/"}),
    contactSheet("icons_skills", 8, {0.95f, 0.85f},
                 {"texture/skill_buf_icon/skill1_bg_", "texture/UI/skills/"}),
    contactSheet(
        "icons_insignia", 8, {0.8f, 0.85f},
        {"texture/UI/skill/junxian_", "texture/UI/troop/badge_", "texture/UI/general/flag_a",
         "texture/battle_camp_", "texture/UI/shop/badge_", "texture/battle/battle_level_"}),
    contactSheet("icons_techs", 12, {0.95f, 0.85f}, {"texture/UI/techs/"}),
    contactSheet("icons_shop_items", 7, {1.7f, 1.7f}, {"texture/UI/shop/items/"}),
    contactSheet("icons_shop_offers", 5, {4.3f, 3.25f}, {"texture/UI/shop/offers/"}),
    contactSheet("mission_pictures", 5, {4.2f, 2.9f}, {"texture/UI/mission/pictures/"}),
    filmStrips("film_attacks", "skeletons/units/", {0.5f, 0.78f},
               {{"axis_infantry_2", "attack"},
                {"allies_cavalry", "attack"},
                {"allies_medium_tank_2", "attack"},
                {"axis_field_gun_1", "attack"},
                {"axis_bomber_1", "attack"},
                {"allies_infantry_1", "standby2"}}),
    filmStrips("film_muzzle_fire", "skeletons/effects/", {0.2f, 0.5f},
               {{"atkEft_pao"},
                {"atkEft_mg"},
                {"atkEft_flak"},
                {"atkEft_flame"},
                {"atkEft_torpedo"},
                {"sangshe_fire_eft"}}),
    filmStrips("film_impacts", "skeletons/effects/", {0.5f, 0.6f},
               {{"hurtEft", "hurt"},
                {"hurtEft", "hurt1"},
                {"deadExplosion"},
                {"sangshe_atkeft"},
                {"atkEft_mine"},
                {"friePrefab"}}),
    filmStrips("film_signals", "skeletons/effects/", {0.5f, 0.6f},
               {{"guanghuan"},
                {"mine_waring", "1"},
                {"eft_sangbing"},
                {"mine_waring", "2"},
                {"occupy_eft"},
                {"shiqiFlag", "up1"}}),
};

}  // namespace
}  // namespace tools

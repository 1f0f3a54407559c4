/*
 * Plays the loading screen and, behind it, builds the map of the coming battle. The start checks
 * that the level exists, sets the animations going and launches a routine that opens the map
 * bundle and instantiates the map over several frames. The typed briefing and the routine meet at
 * isTextFinish: the battle scene is let in when both are through. If the level, the bundle or the
 * map is missing, the battle is abandoned and hide() is not reached.
 */
#include "menus/loading_view.h"

#include <algorithm>

#include "board/abandon_battle.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/random.h"
#include "engine/io/xml.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/tr.h"
#include "units/pieces_logic.h"

namespace cvn {

using namespace engine;
using enum res_Location;

namespace {

constexpr std::string_view kMapBundle = "mission_level";
constexpr const char* kTutorialMap = "Level_0";

constexpr float kTypingSeconds = 2.5f;
constexpr float kSheetRise = 170;
constexpr float kSheetDelay = 0.1f;
constexpr float kSheetSeconds = 0.8f;
constexpr Vec2 kSheetStartScale{1.3f, 1.6f};
constexpr float kDotsSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

std::string loadingLabel() {
  if (Global.resType == res_Location_ch) return "载入中";
  return Global.resType == res_Location_de ? "Wird geladen" : "Loading";
}

std::string tipPrefix() {
  if (Global.isChinese()) return "小提示 : ";
  return Global.resType == res_Location_de ? "Tipps : " : "Tips : ";
}

}  // namespace

void LoadingView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("m_text", &LoadingView::m_text)
      .field("m_txtTips", &LoadingView::m_txtTips)
      .field("load_Bg", &LoadingView::load_Bg)
      .field("load_Text", &LoadingView::load_Text)
      .field("m_txtPecent", &LoadingView::m_txtPecent)
      .field("skipButton", &LoadingView::skipButton)
      .field("plane", &LoadingView::plane)
      .reads(&LoadingView::readTips);
}

void LoadingView::readTips(const XmlElement& element) {
  for (const XmlElement& tip : element.children) {
    // Each tip adds one entry to each of the three lists, so an index means the same tip in all
    // languages.
    m_strTips.push_back(tip.require("en"));
    m_strTipsDe.push_back(tip.require("de"));
    m_strTipsCh.push_back(tip.require("ch"));
  }
}

void LoadingView::onStart() {
  Global.resetBattleStatistics();
  PiecesLogic::m_maxpGuid = 0;
  if (Global.m_isInTeach) Global.m_curSelectedCamp = Camp::Camp_Axis;

  const LevelData* level = Global.currentLevel();
  // The tutorial needs its level too: the briefing comes from it, though the map is the fixed
  // Level_0.
  if (!level) {
    logError("There is no level {}", Global.getCurfightLevelId());
    abandonBattle();
    return;
  }
  skipButton->node().setActive(false);
  skipButton->node().at<Text>("Text").text = tr("key_trs_skip");
  showBriefing(withLineBreaks(level->mDescrib));
  showLoadingLabel();
  showTip();
  launchPlanes();
  startRoutine(loadBattle(Global.m_isInTeach ? kTutorialMap : level->mPrefab));
}

void LoadingView::showBriefing(const std::string& briefing) {
  // Typing takes 2.5 seconds and the closing fade 0.8, so the battle scene comes no sooner than
  // 3.3 seconds after the start.
  tween::text(*load_Text, briefing, kTypingSeconds).then(this, [this] { isTextFinish = true; });
  Node& sheet = load_Bg->node();
  rise(sheet);
  sheet.setLocalScale(kSheetStartScale);
  tween::scale(sheet, 1, kSheetSeconds);
  // Typing begins while the sheet still rises, so the briefing rides up with it, at its own size;
  // had it waited in its place, its first words would stand above the sheet.
  rise(load_Text->node());
}

void LoadingView::rise(Node& node) {
  // The goal is measured from where the node stands now: one at -100 goes to 70.
  tween::moveLocalY(node, node.localPosition().y + kSheetRise, kSheetSeconds).delay(kSheetDelay);
}

void LoadingView::showLoadingLabel() {
  m_text->text = loadingLabel();
  // The target is built from the label just set, so the order of these two lines matters.
  // "Loading" has 7 characters, and 13 with the dots, so at half progress 7 are written and no dot
  // shows yet.
  tween::text(*m_text, m_text->text + "......", kDotsSeconds).loops(Tween::kForever);
}

void LoadingView::showTip() {
  const std::vector<std::string>& tips = Global.isChinese()                  ? m_strTipsCh
                                         : Global.resType == res_Location_de ? m_strTipsDe
                                                                             : m_strTips;
  // Only the first eleven are drawn, so that tips added later wait for their turn.
  constexpr std::size_t kDrawnTips = 11;
  if (tips.empty()) return;
  // A short list lowers the upper bound, which the index must not reach: with 8 tips the bound is
  // 8, and tip 8 would be past the end.
  const int drawn =
      engine::random().nextInt(0, static_cast<int>(std::min(tips.size(), kDrawnTips)));
  m_txtTips->text = tipPrefix() + tips[static_cast<std::size_t>(drawn)];
}

void LoadingView::launchPlanes() {
  constexpr float kInterval = 0.4f;
  constexpr float kLowestLane = 40;
  constexpr float kHeadroom = 100;
  constexpr float kOvershoot = 200;
  constexpr float kSmallest = 0.4f, kLargest = 0.5f;
  constexpr float kFastest = 1.2f, kSlowest = 2.5f;

  const Vec2 sky = screenSize();
  // On a screen 640 high a lane is (320 - 100) / 3, about 73, so the planes fly at 40, 113 and 187
  // and leave 0.4 seconds apart.
  const float laneHeight = (sky.y / 2 - kHeadroom) / static_cast<float>(plane.size());
  float lane = 0;
  for (Node* aircraft : plane) {
    aircraft->setLocalY(kLowestLane + lane * laneHeight);
    aircraft->setLocalScale(Vec2(-1, 1) * engine::random().nextFloat(kSmallest, kLargest));
    tween::moveX(*aircraft, sky.x + kOvershoot, engine::random().nextFloat(kFastest, kSlowest))
        .delay(lane * kInterval)
        .ease(Ease::Linear);
    ++lane;
  }
}

// Each stage gets a frame of its own, so that the percentage before it is seen while it works.
Routine LoadingView::loadBattle(std::string mapName) {
  // The map's name is taken by value because the routine outlives the string that onStart passed.
  co_await NextFrame{};
  Global.m_levelAsset = Bundle::open(kMapBundle);
  if (!Global.m_levelAsset) {
    logError("Cannot open the bundle {}", kMapBundle);
    abandonBattle();
    co_return;
  }
  logInfo("Opened the bundle {}", kMapBundle);
  logInfo("curfightlevel:{}", Global.getCurfightLevelId());
  logInfo("pb:{}", mapName);
  m_txtPecent->text = "98%";

  co_await NextFrame{};
  const Prefab map = Global.m_levelAsset->prefab(mapName);
  if (!map) {
    logError("The bundle {} has no map {}", kMapBundle, mapName);
    abandonBattle();
    co_return;
  }
  mMap = &map.instantiate();
  // A board that cannot read its file has given the battle up itself.
  if (!Global.mBoardLogic) co_return;
  // Without this the map would go with the loading scene when GameScene replaces it.
  mMap->keepAcrossScenes();
  mMap->setActive(false);
  m_txtPecent->text = "100%";

  while (!isTextFinish) co_await NextFrame{};
  hide();
}

void LoadingView::hide() {
  tween::fade(*m_text, 0, kFadeSeconds);
  tween::fade(*load_Text, 0, kFadeSeconds);
  for (Node* decoration : load_Bg->node().children()) decoration->setActive(false);
  for (const Node* aircraft : plane) tween::fade(aircraft->require<Image>(), 0, kFadeSeconds);
  // The sheet's fade is the longest, 0.8 seconds against 0.5, so the scene change waits on it and
  // cuts none of the others short.
  tween::fade(*load_Bg, 0, kSheetSeconds).then(this, [] { scene().load("GameScene"); });
}

}  // namespace cvn

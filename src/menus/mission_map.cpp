// The campaign's map: its items, the marker, and how it scrolls and zooms.

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/motion/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menus/mission_labels.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kZoom = 2.5f;
constexpr float kZoomInSeconds = 1;
constexpr float kTravelSeconds = 1.5f;
/// Where the item of a briefing goes, before the zoom.
constexpr Vec2 kBriefedItemPlace{-100, 0};
constexpr float kArrivalItemScale = 0.8f;
constexpr float kHubDelay = 0.8f;
constexpr float kPopInterval = 0.03f;

constexpr Vec2 kLevelMarkerOffset{10, -22};
constexpr Vec2 kComingSoonMarkerOffset{12, -25};

// Difficulties 0, 1 and 2 use faces 1, 3 and 4, and a locked level uses face 2 on each of them.
// The Axis faces add a "g", so a locked Axis level loads bg_5_2g.
Sprite itemFace(bool unlocked) {
  constexpr std::array kByDifficulty{1, 3, 4};
  constexpr int kLocked = 2;
  const int number =
      unlocked ? kByDifficulty.at(static_cast<std::size_t>(Global.m_diffMode)) : kLocked;
  return Sprite::load(
      fmt::format("texture/UI/mission/bg_5_{}{}", number, Global.playsAllies() ? "" : "g"));
}

void scaleShownItems(const Node& page, float scale) {
  for (Node* item : page.children()) {
    if (item->isActive()) item->setLocalScale(scale);
  }
}

void showDifficulty(Node& button, bool chosen) {
  constexpr Color kChosen{238 / 255.0f, 227 / 255.0f, 128 / 255.0f};
  constexpr Color kOther{147 / 255.0f, 147 / 255.0f, 147 / 255.0f};
  constexpr float kOutline = 1.5f;

  auto& face = button.require<Image>();
  const std::string_view name = face.sprite.name();
  // The last character of the sprite's name is its state: it is cut off and replaced by 1 for
  // chosen or 2 for not. A button's sprite must therefore have a name that ends in such a digit.
  face.sprite =
      Sprite::load(fmt::format("mission/{}{}", name.substr(0, name.size() - 1), chosen ? 1 : 2));
  auto& label = button.child(0).require<Text>();
  label.color = chosen ? kChosen : kOther;
  label.outlineWidth = chosen ? kOutline : 0;
}

}  // namespace

// Item names count from one while level ids count from zero, so level 0 is "missionItem1". Returns
// null when the page has no such item.
Node* MissionSelected::itemOf(const Node& page, int levelId) {
  return page.find(fmt::format("missionItem{}", levelId + 1));
}

Node& MissionSelected::currentPage() const {
  return Global.playsAllies() ? *m_MissionItemRootAllines : *m_MissionItemRootAxis;
}

Node& MissionSelected::showPage() {
  m_Scollorpage->node().setActive(true);
  m_MissionItemRootAxis->setActive(!Global.playsAllies());
  m_MissionItemRootAllines->setActive(Global.playsAllies());
  return currentPage();
}

void MissionSelected::setMapTouchable(bool touchable) {
  m_Scollorpage->node().require<Image>().catchesTouches = touchable;
}

// Arriving

void MissionSelected::zoomInOnArrival() {
  // The items are shrunk to nothing while the bare page zooms out from 2.5 to 1. Only when that
  // ends does enter() run, which gives them a scale again.
  Node& page = showPage();
  scaleShownItems(page, 0);
  page.setLocalScale(kZoom);
  tween::scale(page, 1, kZoomInSeconds).then(this, &MissionSelected::enter);
}

void MissionSelected::startMissionAnima() {
  Node& page = showPage();
  scaleShownItems(page, kArrivalItemScale);
  // The resting place is stored before the travel starts, because zoomOut returns the page there
  // even if a briefing interrupts the travel.
  m_pageRest = placeCentredOnFront(page);
  tween::moveLocal(page, m_pageRest, kTravelSeconds);
  startRoutine(showRootViewDelay(kHubDelay));
}

// As near as the page can come without showing what lies beyond its edge.
Vec2 MissionSelected::placeCentredOnFront(const Node& page) const {
  // With the whole campaign done, openLevel() can lie past the last item, so the last level stands
  // in for it.
  const int front = std::min(openLevel(), Global.m_maxLevel - 1);
  const Node* item = itemOf(page, front);
  if (!item) {
    logError("The map has no item for level {}", front);
    return page.localPosition();
  }
  // Half of what the page has over the view is how far it can shift each way. A page 2000 wide in
  // a view of 1200 gives 400, so an item at x = 700 asks for -700 and gets -400. A page smaller
  // than the view gives 0 and stays in the middle.
  const Vec2 reach = glm::max(page.size() - m_Scollorpage->node().size(), 0.0f) / 2.0f;
  return glm::clamp(-Vec2(item->localPosition()), -reach, reach);
}

// Choosing what it shows

void MissionSelected::keySelectedCamp(int camp) {
  // Must be worked out before the next line overwrites the selected camp.
  const bool switches = camp != toInt(Global.m_curSelectedCamp);
  Global.m_curSelectedCamp = static_cast<Camp>(camp);
  if (Global.playsAllies() || Global.m_curSelectedCamp == Camp::Camp_Axis) {
    m_btnAllines->interactable = !Global.playsAllies();
    m_btnAxis->interactable = Global.playsAllies();
  }
  updateMissionState();
  // Choosing the same camp again redraws the items but leaves the page alone. startInitView relies
  // on this: it calls here while the page is still travelling to its place.
  if (!switches) return;

  // The pointer at the first mission belongs to the page that has just gone.
  hideGuide();
  setMapTouchable(true);
  m_Scollorpage->stopMovement();
  // A tween still running on the page would go on moving it after it has been placed.
  tween::complete(*m_MissionItemRoot);
  m_MissionItemRoot->setLocalPosition(placeCentredOnFront(*m_MissionItemRoot));
  // The items take their scale from their distance to the middle, which has just changed without a
  // scroll. The argument is not used.
  onScollorValueChanged({});
}

void MissionSelected::keySelectedDifMode(int idx) {
  Global.m_diffMode = static_cast<game_DiffcultMode>(std::clamp(idx, 0, kDifficultyCount - 1));
  playClick();
  // The buttons must be listed in the order of the difficulties, since a button's place in the
  // list is its mode.
  for (int mode = 0; const Button* button : m_difBtns) {
    showDifficulty(button->node(), mode++ == toInt(Global.m_diffMode));
  }
  updateMissionState();
}

void MissionSelected::updateMissionState() {
  Node& page = showPage();
  m_MissionItemRoot = &page;
  m_Scollorpage->content = &page;

  const int count = Global.playsAllies() ? Global.m_levelCountAllines : Global.m_levelCount;
  for (int id = 0; id < count; ++id) {
    Node* item = itemOf(page, id);
    if (!item) return;
    const LevelData* level = findLevel(id);
    if (level && isOnMap(*level)) {
      drawItem(*item, *level);
    } else {
      item->setActive(false);
    }
  }

  // The item numbered one past the last level is the "coming soon" sign: with 40 levels it is
  // missionItem41. It is marked after the loop, so it takes the marker from any level marked
  // there.
  if (Node* comingSoon = itemOf(page, count)) {
    const int last = Global.playsAllies() ? Global.m_maxLevelAllines : Global.m_maxLevel;
    comingSoon->setActive(openLevel() >= last);
    if (comingSoon->isActive()) markItem(*comingSoon, kComingSoonMarkerOffset);
  }
}

void MissionSelected::drawItem(Node& item, const LevelData& level) {
  // While startInitView holds this flag at false, each item is hidden and pops in after a delay
  // that grows with its id: level 10 waits 0.3 seconds. Later redraws change only the contents.
  if (!m_isExcuteItemInitAnima) {
    item.setActive(false);
    startRoutine(MissionItemAnimation(&item, kPopInterval * static_cast<float>(level.mId)));
  }
  item.require<Image>().sprite = itemFace(isDifficultyOpen(level.mId));
  item.at<Text>("number").text = levelLabel(level);
  item.at<Text>("name").text = level.mName;

  const bool isNext = level.m_realLevel == openLevel();
  const int earned = starCount(level.mId);
  for (int place = 1; place <= kStarTasksPerLevel; ++place) {
    auto& star = item.at<Image>(fmt::format("star{}", place));
    // Stars fill from the first place by their number, not by task: two earned stars light places
    // 1 and 2 whichever tasks they came from.
    star.sprite =
        Sprite::load(place <= earned ? "texture/UI/mission/bg_4" : "texture/UI/mission/bg_4_1");
    if (isNext) star.node().setActive(false);
  }
  if (isNext) markItem(item, kLevelMarkerOffset);
}

Routine MissionSelected::MissionItemAnimation(Ref<Node> trs, float delay) {
  constexpr float kStartScale = 3.5f;
  constexpr float kStartHeight = 150;
  constexpr float kSeconds = 0.1f;

  co_await Seconds{delay};
  // The item may have been destroyed during the delay, which is why it is held by a Ref and tested
  // here.
  if (!trs) co_return;
  trs->setActive(true);
  // The enlarged scale is where the tween begins, and the item's present scale is where it ends:
  // an item at 0.8 shrinks from 2.8.
  tween::scale(*trs, trs->localScale() * kStartScale, kSeconds).from().ease(Ease::OutBack);
  dropIn(*trs, kStartHeight, kSeconds);
}

// The marker

void MissionSelected::markItem(Node& item, Vec2 offset) {
  if (!light) return;
  // Set only once the light is known to exist, so placeMarker can use the light whenever there is
  // a marked item.
  m_markedItem = &item;
  m_markerOffset = offset;
  // Both camps share one marker, so it moves to the page now shown. As a child of that page it is
  // also caught by the loops that rescale the items.
  light->setParent(m_MissionItemRoot);
  light->setSiblingIndex(0);
  light->setActive(true);
  placeMarker();
  auto& rings = light->require<Skeleton>();
  rings.play("standby1");
  rings.queue("standby2", true);
}

void MissionSelected::placeMarker() {
  // A tweening item has a passing scale and position, so the marker waits for a later call.
  if (!m_markedItem || tween::isTweening(*m_markedItem)) return;
  const float scale = m_markedItem->localScale().x;
  // The offset shrinks with the item: at scale 0.5, {10, -22} becomes {5, -11}.
  light->setLocalPosition(Vec2(m_markedItem->localPosition()) + m_markerOffset * scale);
  light->setLocalScale(scale);
}

// Scrolling and zooming

void MissionSelected::onScollorValueChanged(Vec2 /*oft*/) {
  // An open briefing has set its own item scales in selectedAnima, which a scroll event must not
  // undo. The page is null until updateMissionState has run once.
  if (m_missionDialog->isActive() || !m_MissionItemRoot) return;
  const Node& page = *m_MissionItemRoot;
  const float radius = glm::length(page.size() / 2.0f);
  // The radius is a divisor below, so a page without a size has to stop here.
  if (radius == 0) {
    logError("{} has no size", page.path());
    return;
  }
  for (Node* item : page.children()) {
    if (!item->isActive() || tween::isTweening(*item)) continue;
    // The sum is the item's offset from the middle of the view. On a page of 800 by 600 the radius
    // is 500, so an item 250 away gets a scale halfway between the largest and the smallest.
    const float distance = glm::length(Vec2(item->localPosition() + page.localPosition()));
    // In the middle of a zoom the page stands further out than it can be scrolled.
    item->setLocalScale(
        glm::mix(m_itemMaxScale, m_itemMinScale, std::min(distance / radius, 1.0f)));
  }
  // Comes after the loop, which has rescaled the marker like any other child of the page.
  placeMarker();
}

void MissionSelected::selectedAnima(const Node& target) {
  Node& page = *m_MissionItemRoot;
  // A page in motion is not at rest, so the place stored earlier, to which it was heading, is
  // kept.
  if (!tween::isTweening(page)) m_pageRest = page.localPosition();
  tween::kill(page);
  tween::scale(page, kZoom, kZoomInSeconds);
  // Allows for the final zoom: an item at (40, 10) sends the page to (-350, -25), and with its own
  // offset of (100, 25) at 2.5 it ends at (-250, 0).
  tween::moveLocal(page, (kBriefedItemPlace - Vec2(target.localPosition())) * kZoom,
                   kZoomInSeconds);
  for (Node* item : page.children()) {
    if (item->isActive()) item->setLocalScale(item == &target ? 1.0f : 0.0f);
  }
}

void MissionSelected::zoomOut() {
  Node& page = *m_MissionItemRoot;
  setMapTouchable(false);
  tween::kill(page);
  // Touches come back only when the page has its normal scale. The move takes equally long, so a
  // drag does not compete with it.
  tween::scale(page, 1, kTravelSeconds).then(this, [this] { setMapTouchable(true); });
  tween::moveLocal(page, m_pageRest, kTravelSeconds);
}

}  // namespace cvn

// The pages of the tech tree, and the ways out of it.

#include "screens/tech_view.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/text.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "screens/screen_links.h"
#include "services/shop_view.h"

namespace cvn {

using namespace engine;
using enum ui_view;

namespace {

constexpr int kBuildingsPage = 4;
constexpr Vec2 kPageSize{704, 1070};
constexpr Vec2 kBuildingsPageSize{704, 800};
/// A page's first child is its decoration.
constexpr int kFirstNode = 1;

constexpr Color kBlockedTint{0.4f, 0.4f, 0.4f, 1};
constexpr std::string_view kGlowName = "techL";
constexpr Vec2 kWaitingMarkPlace{50, 0};
constexpr float kWaitingMarkScale = 0.5f;

/// The page to come back to, in the bag that waits while the shop is open.
constexpr std::string_view kReturnPage = "type";

// Reads what follows the last underscore: "a_b_12" gives 12, and a name without an underscore
// gives nothing.
std::optional<int> numberIn(const std::string& name) {
  const std::size_t mark = name.rfind('_');
  return mark == std::string::npos ? std::nullopt : parseInt(name.substr(mark + 1));
}

std::size_t at(int page) {
  return static_cast<std::size_t>(page);
}

bool isResearched(const TechNode& shown) {
  return PlayerData.IsPlayerHasTech(shown.tech->m_id, Global.m_curSelectedCamp);
}

/// The tech under research, else the first that is still to be researched, else the first of all.
const TechNode& frontOf(const std::vector<TechNode>& nodes) {
  return *std::ranges::min_element(nodes, {}, [](const TechNode& shown) {
    const int id = shown.tech->m_id;
    // false sorts before true, so a tech under research wins, then an unresearched one, then the
    // lowest id. With 3 researched, 5 open and 7 under research the result is 7; without that
    // research it is 5. Prerequisites play no part, so the result may be a blocked tech. The list
    // must not be empty.
    return std::tuple(!PlayerData.isTeachUnlocking(id, Global.m_curSelectedCamp),
                      isResearched(shown), id);
  });
}

}  // namespace

void UI_TechView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_TeachGroup", &UI_TechView::m_TeachGroup)
      .field("m_AllLine", &UI_TechView::m_AllLine)
      .field("m_AllLineMask", &UI_TechView::m_AllLineMask)
      .field("mContent", &UI_TechView::mContent)
      .field("mCanvas", &UI_TechView::mCanvas)
      .field("m_techDesGm", &UI_TechView::m_techDesGm)
      .field("mUnlockPanel", &UI_TechView::mUnlockPanel)
      .field("m_light", &UI_TechView::m_light)
      .field("m_waitingEft", &UI_TechView::m_waitingEft)
      .field("m_flag", &UI_TechView::m_flag)
      .field("m_bgAlines", &UI_TechView::m_bgAlines)
      .field("m_btnTips", &UI_TechView::m_btnTips)
      .field("mPanelIndex", &UI_TechView::mPanelIndex)
      .handler("keyType", &UI_TechView::keyType)
      .handler("keyTech", &UI_TechView::keyTech)
      .handler("keyUpgrade", &UI_TechView::keyUpgrade)
      .handler("keyQuickFinish", &UI_TechView::keyQuickFinish)
      .handler("keyExitPanel", &UI_TechView::keyExitPanel)
      .handler("keyExit", &UI_TechView::keyExit)
      .handler("ToXzShop", &UI_TechView::ToXzShop)
      .handler("ToMoneyShop", &UI_TechView::ToMoneyShop)
      .handler("updateMoney", &UI_TechView::updateMoney);
}

void UI_TechView::onStart() {
  m_flag->sprite = campEmblem();
  BaseUI::onStart();
  // Each offset is the number of techs on the pages before it, without the decorations. If the
  // first offset is 0 and the first two pages have 11 and 9 children, the next offsets are 10 and
  // 18. nodesOf() needs them, so this comes before keyType().
  for (std::size_t page = 1; page < m_oftIdx.size(); ++page) {
    m_oftIdx[page] = m_oftIdx[page - 1] + m_TeachGroup[page - 1]->childCount() - kFirstNode;
  }
  if (Global.playsAllies()) mContent->parent()->require<Image>().sprite = m_bgAlines;
  // Taken before the first scroll, because scrollToFront() measures its positions from here.
  m_srcPos = mContent->anchoredPosition();
  updateMoney();
  keyType(openingPage());
  m_btnTips->clicked.connect(this, [this] { showTips(*mCanvas, mPanelIndex); });
}

int UI_TechView::openingPage() const {
  const ParamBag& bag = ParamSession();
  // The page noted by openShop() takes precedence over a requested one. No bag, or a page out of
  // range, opens page 0.
  const int page = bag ? bag->GetIntValue(kReturnPage, bag->GetIntValue(uiParam::kPage, 0)) : 0;
  return page >= 0 && page < kPageCount ? page : 0;
}

void UI_TechView::updateMoney() {
  mCanvas->at<Text>("moneybg/Text").text = std::to_string(PlayerData.Money);
  mCanvas->at<Text>("xunzhangbg/Text").text = std::to_string(PlayerData.xuanzhang);
}

// Pages

void UI_TechView::keyType(int idx) {
  m_isHasTar = true;
  playClick();
  // Tapping the open tab again only plays the click.
  if (idx == mCurselect) return;
  // Comes before updateContent(), since scrollToFront() derives its scroll range from this size.
  mContent->setSize(idx == kBuildingsPage ? kBuildingsPageSize : kPageSize);
  updateContent(idx);
  updateButtonIcon(idx);
  mCurselect = idx;
}

// A tab is lit unless its "Image" covers it.
void UI_TechView::updateButtonIcon(int idx) {
  for (int page = 0; page < kPageCount; ++page) {
    mCanvas->child(fmt::format("bg/btn_page{}/Image", page)).setActive(page != idx);
  }
}

// Pairs a page's nodes with their techs, in child order, which scrollToFront() relies on for the
// first and last node. Numbers in node names restart per page: number 4 on a page with offset 10
// means tech 14. A node without a matching tech is hidden and left out.
std::vector<TechNode> UI_TechView::nodesOf(int page) const {
  const Node& group = *m_TeachGroup[at(page)];
  std::vector<TechNode> nodes;
  for (int i = kFirstNode; i < group.childCount(); ++i) {
    const std::optional<int> number = numberIn(group.child(i).name());
    const TechData* tech =
        number ? GameData.mTechDatas.find(*number + m_oftIdx[at(page)]) : nullptr;
    group.child(i).setActive(tech != nullptr);
    if (tech) nodes.push_back({tech, &group.child(i)});
  }
  return nodes;
}

void UI_TechView::updateContent(int idx) {
  for (int page = 0; page < kPageCount; ++page) {
    for (const auto* layer : {&m_TeachGroup, &m_AllLine, &m_AllLineMask}) {
      (*layer)[at(page)]->setActive(page == idx);
    }
  }
  const std::vector<TechNode> nodes = nodesOf(idx);
  showLines(idx, nodes);
  // Cleared before the loop; showNode() sets both again if this page holds the tech under
  // research.
  m_curUnlockTech = -1;
  m_waitingEft->setActive(false);
  for (const TechNode& shown : nodes) showNode(shown);

  // After a research has ended the selection moves on, but the page stays where it is and the
  // description keeps the tech that has just been researched.
  const bool isFreshLook = std::exchange(m_isHasTar, true);
  mCurTech = nodes.empty() ? -1 : frontOf(nodes).tech->m_id;
  if (!isFreshLook || nodes.empty()) return;
  scrollToFront(idx, nodes);
  const TechNode& front = frontOf(nodes);
  // Passing the node also moves the highlight to it.
  showTechDes(front.tech->m_id, front.node);
}

void UI_TechView::showLines(int page, const std::vector<TechNode>& nodes) {
  Node& lit = *m_AllLine[at(page)];
  // Lines are laid on the first visit to a page. layLinks() creates a "line_<id>" child for each
  // node, even one that leads nowhere, so a non-empty page passes this test once and the lookup
  // below finds its child.
  if (lit.childCount() == 0) {
    layLinks(nodes, *m_AllLineMask[at(page)], lit);
    showMask(*m_AllLineMask[at(page)]);
  }
  for (const TechNode& shown : nodes) {
    // A lit branch appears once the tech it starts from is researched, over the same route as the
    // unlit line.
    lit.child(fmt::format("line_{}", shown.tech->m_id)).setActive(isResearched(shown));
  }
}

void UI_TechView::showMask(Node& lines) {
  constexpr float kFaintestAlpha = 0.2f;
  for (const Node* piece : lines.subtree()) {
    auto* image = piece->get<Image>();
    // Pieces with an alpha of 0.2 or less keep their colour.
    if (image && image->color.a > kFaintestAlpha) image->color = kGrey;
  }
}

void UI_TechView::setActiveLine(Node& line) {
  lightLine(line);
  // Starts at 1, so the first child and what hangs below it are left unlit.
  for (int i = 1; i < line.childCount(); ++i) setActiveLine(line.child(i));
}

// Runs again for each node whenever the page is refreshed, so every step must work on a node that
// has been set up before.
void UI_TechView::showNode(const TechNode& shown) {
  Node& node = *shown.node;
  const TechData& tech = *shown.tech;
  const State state = stateOf(tech);
  node.at<Text>("Text").text = nameOf(tech);
  node.at<Image>("Image").sprite = Sprite::load(tech.m_icon);
  node.at<Image>("Image").color = state == State::Blocked ? kBlockedTint : kWhite;
  node.child("flag").setActive(state == State::Researched);
  node.child("LastTime").setActive(state == State::UnderResearch);
  showPlate(shown);
  if (Node* line = node.find("line"); line && state == State::Researched) setActiveLine(*line);

  // An existing glow is kept while the tech is available, so refreshes do not stack them. This
  // depends on copies of m_light bearing the name kGlowName.
  Node* glow = node.find(kGlowName);
  if (glow && state != State::Available) glow->destroy();
  if (!glow && state == State::Available) m_light.instantiate(&node).setLocalPosition(kPlateOffset);

  if (state == State::UnderResearch) {
    m_curUnlockTech = tech.m_id;
    // One mark serves all pages and moves to the node under research; showCountdowns() finds that
    // node's clock through the mark's parent.
    m_waitingEft->setParent(&node);
    m_waitingEft->setLocalPosition(kWaitingMarkPlace);
    m_waitingEft->setLocalScale(kWaitingMarkScale);
    m_waitingEft->setActive(true);
  }

  auto& button = node.at<Button>("bg");
  // Without this, each refresh would add another handler and one tap would run them all.
  button.clicked.clear();
  // node refers to the scene's node, not to the entry in the caller's list, which is gone by the
  // time of a tap.
  button.clicked.connect(this, [this, id = tech.m_id, &node] {
    playClick();
    showTechDes(id, &node);
  });
}

void UI_TechView::showPlate(const TechNode& shown) const {
  const bool isLit = m_curLightBut && m_curLightBut->tech == shown.tech;
  auto& plate = shown.node->at<Image>("bg");
  plate.sprite =
      Sprite::load(isLit ? "texture/UI/tech/tech_light" : "texture/UI/tech/tech_lightNormal");
  // The highlighted plate keeps its full colour even when its tech is blocked.
  plate.color = !isLit && stateOf(*shown.tech) == State::Blocked ? kBlockedTint : kWhite;
  // Follows the change of sprite, because the size is taken from the new picture.
  plate.setNativeSize();
}

void UI_TechView::highlight(const TechNode& shown) {
  // The new selection is stored first, so showPlate() already draws the previous plate as unlit.
  if (const std::optional<TechNode> last = std::exchange(m_curLightBut, shown)) showPlate(*last);
  showPlate(shown);
}

// Brings the first row that still has something to research to the top; the first time, gliding.
void UI_TechView::scrollToFront(int page, const std::vector<TechNode>& nodes) {
  constexpr float kGlideDistance = 200;
  constexpr float kGlideSeconds = 0.5f;
  const auto open = std::ranges::find_if_not(nodes, isResearched);
  // With everything researched the last node is the target. The list must not be empty.
  const Node& target = *(open == nodes.end() ? nodes.back() : *open).node;
  const float depth = std::abs(target.localPosition().y - nodes.front().node->localPosition().y);
  const float room = std::max(mContent->size().y - mContent->parent()->size().y, 0.0f);
  // Content 1070 high in a parent of 800 can scroll by 270, so a target 450 down ends at 270. A
  // page that fits has no room and stays at 0.
  const float end = std::min(depth, room);

  // An earlier glide or the scroll view's own momentum would otherwise keep moving the content.
  tween::kill(*mContent);
  mContent->getInParents<ScrollView>()->stopMovement();
  const auto scrollTo = [this](float y) { mContent->setAnchoredPosition(m_srcPos + Vec2(0, y)); };
  if (std::exchange(m_isRef[at(page)], true)) return scrollTo(end);
  // In the same example the glide starts at 250, which is 200 short of the target, and runs to
  // 270.
  const float start = std::clamp(depth - kGlideDistance, 0.0f, end);
  scrollTo(start);
  tween::value(*mContent, start, end, kGlideSeconds, scrollTo);
}

// The ways out

void UI_TechView::keyExit() {
  playClick();
  // Drops the bag, and with it any return page that openShop() put there.
  UIManager::get().m_uiParam.reset();
  changeScreen(*this, ui_view_mission, ui_view_none);
}

void UI_TechView::openShop(int page) {
  playClick();
  const ParamBag bag = pageParam(page);
  // One bag serves both directions: pageParam() fills it for the shop, and this entry tells
  // openingPage() which tab to show on the return.
  bag->PutIntValue(kReturnPage, mCurselect);
  UIManager::get().m_uiParam = bag;
  fadeToScreen(*this, ui_view_shop, ui_view_Tech, bag);
}

void UI_TechView::ToXzShop() {
  androidMethd::onEvent("tap_medal_shop", "view,TechView");
  openShop(ShopView::kMedalsPage);
}

// Also the way to the shop that keyUpgrade() offers when money is short.
void UI_TechView::ToMoneyShop() {
  openShop(ShopView::kMoneyPage);
}

}  // namespace cvn

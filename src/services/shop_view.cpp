/*
 * Fills the shop screen from the table of shop items and turns taps into purchases. Opening sorts
 * copies of the items into a list per page; keyPage picks a page, and updateCells builds its cells
 * anew, with addCell wiring them to keyBuy and keyShowDetail. Items priced in the store's currency
 * go to the host, and onUpdate redraws once the flags in Global report a change; the others are
 * paid for and redrawn within keyBuy. Which items are listed is settled at opening, while
 * ownership is asked again whenever cells are built.
 */
#include "services/shop_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/global.h"
#include "engine/scene/schema.h"
#include "engine/system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/gift_dialog.h"
#include "services/purchase.h"
#include "services/sign_in.h"
#include "ui/advisor.h"
#include "ui/small_widgets.h"
#include "ui/tr.h"
#include "ui/ui_manager.h"

namespace cvn {

using namespace engine;
using enum pay_type;
using enum ui_view;

namespace {

constexpr float kLeaveSeconds = 0.5f;
constexpr float kExitSeconds = 0.3f;
constexpr Color kSoldOutTint{0.5f, 0.5f, 0.5f, 1};

bool isForSelectedCamp(const shopData& item) {
  // An item whose camp is -1 belongs to both sides.
  return item.m_camp == Global.m_curSelectedCamp || toInt(item.m_camp) == -1;
}

// Runs once per item, at opening. A champion already owned is left out of the packs, whereas other
// sold items stay and are drawn as sold out. An item with an unknown page is refused, which keeps
// itemsOf within its range.
bool isListed(const shopData& item) {
  const bool isChampion =
      item.idx == shop_item::kAxisChampion || item.idx == shop_item::kAlliesChampion;
  switch (item.m_pageIdx) {
    case ShopView::kPacksPage:
      return isForSelectedCamp(item) && !(isChampion && GlobalState::hasBought(item.idx));
    case ShopView::kUnitsPage:
      return isForSelectedCamp(item);
    case ShopView::kMedalsPage:
    case ShopView::kMoneyPage:
      return true;
    default:
      return false;
  }
}

/// The dearest first; but only a top troop stays in front of the runner-up.
void orderUnits(std::vector<shopData>& items) {
  std::ranges::stable_sort(items, std::greater{},
                           [](const shopData& item) -> int { return item.Price; });
  if (items.size() < 2) return;
  // Prices 50, 300 and 200 stand as 300, 200, 50 by now. Unless the 300 is a top troop, the swap
  // makes that 200, 300, 50.
  const int dearest = items.front().idx;
  if (dearest != shop_item::kAxisTopTroop && dearest != shop_item::kAlliesTopTroop) {
    std::swap(items[0], items[1]);
  }
}

/// German has no pictures of its own.
std::string localPicture(std::string_view name) {
  // The folder brings its own slash: with "de/", shop_SoldOut becomes
  // texture/en/shop/shop_SoldOut.
  const std::string& folder = Global.mResRoottPath;
  return fmt::format("texture/{}shop/{}", folder == "de/" ? "en/" : folder, name);
}

std::string backgroundOf(int page, int position) {
  if (page == ShopView::kMoneyPage) return "texture/UI/shop/shop_bg_000";
  if (page != ShopView::kMedalsPage) return {};
  // The first two cells share shop_bg_00; position 2 gets shop_bg_01 and position 3 gets
  // shop_bg_02.
  return fmt::format("texture/UI/shop/shop_bg_0{}", std::max(position - 1, 0));
}

/// Hides the image when there is no such picture.
Image& showPicture(Node& cell, std::string_view child, std::string_view path) {
  auto& image = cell.at<Image>(child);
  image.sprite = path.empty() ? Sprite() : Sprite::load(path);
  image.node().setActive(static_cast<bool>(image.sprite));
  return image;
}

void showAmount(Node& cell, const shopData& item) {
  // Money wins when an item holds both. Item 3 with 500 money shows "X 500" beside the money
  // picture; item 20 with the same 500 shows its description, because amounts are for indices
  // below kFirstOneTime.
  const int amount = item.Money > 0 ? item.Money : item.Xunzhang;
  const bool isShown = item.idx < shop_item::kFirstOneTime && amount > 0;
  cell.child("Text").setActive(isShown);
  cell.at<Text>("Text").text = fmt::format("X {}", amount);
  showPicture(cell, "GainIcon", !isShown ? "" : item.Money > 0 ? kMoneyPicture : kMedalPicture);
  // Where no amount says what the item is, its description does.
  cell.child("describ").setActive(!isShown);
}

void showPrice(Node& button, const shopData& item) {
  auto& label = button.at<Text>("Text");
  if (item.m_payType == pay_type_dollor) {
    label.text = storePriceText(item.Price);
    // No currency picture stands beside this label, so it moves to 0. Cells are built anew for
    // each drawing, so the other branch has no position to restore.
    label.node().setLocalX(0);
    button.child("Image").setActive(false);
  } else {
    label.text = std::to_string(item.Price);
    showPicture(button, "Image", item.m_payType == pay_type_money ? kMoneyPicture : kMedalPicture);
  }
}

// Two questions about ownership are kept apart: hasBought greys the icon and hides the button,
// while isMarkedBought takes away the hot picture. A running VIP card need not count as sold out,
// yet it has no button until it has run out.
void showOwnership(Node& cell, const shopData& item) {
  const bool isSoldOut = GlobalState::hasBought(item.idx);
  const bool isActiveCard = item.idx == shop_item::kVipCard && PlayerData.m_isVip;
  const bool isHot = item.m_hotscale == 1 && !shop_item::isMarkedBought(item.idx);
  showPicture(cell, "Image_hs", isHot ? localPicture("img_hs") : "");
  showPicture(cell, "SoldOut", isSoldOut ? localPicture("shop_SoldOut") : "");
  if (isSoldOut) cell.at<Image>("icon").color = kSoldOutTint;
  cell.child("Button").setActive(!isSoldOut && !isActiveCard);

  const bool isBuildable = isSoldOut && shop_item::unlocksBuilding(item.idx);
  cell.child("Text1").setActive(isBuildable || isActiveCard);
  cell.at<Text>("Text1").text =
      tr(isActiveCard ? "key_shop_vip_active" : "key_trs_youcanbuildongame");
}

}  // namespace

void ShopView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_cell", &ShopView::m_cell)
      .field("m_cell2", &ShopView::m_cell2)
      .field("m_listRoot", &ShopView::m_listRoot)
      .field("m_pageBtns", &ShopView::m_pageBtns)
      .field("m_bg", &ShopView::m_bg)
      .field("m_txtAdsTips", &ShopView::m_txtAdsTips)
      .field("m_freeNote", &ShopView::m_freeNote)
      .handler("keyPage", &ShopView::keyPage)
      .handler("keyGeneral", &ShopView::keyGeneral)
      .handler("keyRestore", &ShopView::keyRestore)
      .handler("keyExit", &ShopView::keyExit);
}

void ShopView::onStart() {
  // Comes first, because keyPage builds its cells from these lists.
  sortIntoPages();
  BaseUI::onStart();
  updateMoney();
  m_txtAdsTips->node().setActive(showsAdvertHint());
  m_freeNote->setActive(isStoreFree());
  m_pageBtns[0]->node().child("../Button6").setActive(systemInfo().platform == Platform::Ios);
}

void ShopView::initView(const ParamBag& param) {
  // Without parameters the shop opens on the units; parameters that name no page lead to the
  // packs.
  keyPage(param ? param->GetIntValue(uiParam::kPage, kPacksPage) : kUnitsPage);
}

void ShopView::onUpdate() {
  // m_buySuccess stays up until onLateUpdate, so that other objects can still see it during this
  // frame's updates, while m_flashGold is taken down here. The renewal of the VIP card raises
  // m_flashGold too, which is why the cells are redrawn along with the purse.
  if (!Global.m_buySuccess && !Global.m_flashGold) return;
  Global.m_flashGold = false;
  updateMoney();
  updateCells(m_curPageIdx);
}

void ShopView::onLateUpdate() {
  Global.m_buySuccess = false;
}

std::vector<shopData>& ShopView::itemsOf(int page) {
  // The array holds pointers, so the result is the member itself and outlives the temporary. A
  // page outside 0 to 3, such as the initial -1 of m_curPageIdx, makes at() throw.
  return *std::array{&m_data1, &m_data2, &m_data3, &m_data4}.at(static_cast<std::size_t>(page));
}

// Appends to the lists without clearing them, so a second run would list the items twice.
void ShopView::sortIntoPages() {
  for (const auto& [index, item] : GameData.m_shopDatas) {
    if (isListed(item)) itemsOf(item.m_pageIdx).push_back(item);
  }
}

void ShopView::keyPage(int idx) {
  playClick();
  // The initial -1 equals no page, so the first call gets through. Tapping the page that is
  // already open clicks, but keeps the cells and the scroll position.
  if (idx == m_curPageIdx) return;
  m_curPageIdx = idx;
  m_curSelected = m_pageBtns.at(static_cast<std::size_t>(idx));
  m_curSelected->node().parent()->require<TabStrip>().select(idx);
  updateCells(idx);
  // Follows updateCells, because the position is relative to the width that is set there.
  m_listRoot->getInParents<ScrollView>()->setNormalizedPosition({0, 0});
}

void ShopView::updateCells(int page) {
  for (const Ref<Node>& cell : std::exchange(m_listCells, {})) cell->destroy();
  std::vector<shopData>& items = itemsOf(page);
  if (page == kUnitsPage) orderUnits(items);

  float width = 0;
  for (int position = 0; const shopData& item : items) {
    Node& cell = addCell(item, page, position++);
    m_listCells.emplace_back(&cell);
    width += cell.require<LayoutElement>().minWidth;
  }
  // The list is as wide as the minimum widths of its cells together: three cells of 200 give 600.
  // The height stays as it was.
  m_listRoot->setSize({width, m_listRoot->size().y});
}

Node& ShopView::addCell(const shopData& item, int page, int position) {
  Node& cell = (page < kMedalsPage ? m_cell : m_cell2).instantiate(m_listRoot);
  cell.setName(fmt::format("item{}", item.idx));
  cell.at<Text>("name").text = item.m_name;
  cell.at<Text>("describ").text = item.m_describ;
  showPicture(cell, "Image_bg", backgroundOf(page, position));
  showPicture(cell, "Image_off", item.m_off).setNativeSize();
  showAmount(cell, item);
  showOwnership(cell, item);

  Node& button = cell.child("Button");
  showPrice(button, item);
  // The handler keeps its own copy of the item. orderUnits moves items about within the list, so a
  // reference could come to mean another item.
  button.require<Button>().clicked.connect(this, [this, item] { keyBuy(item); });

  auto& icon = cell.at<Image>("icon");
  icon.sprite = Sprite::load(item.m_icon);
  if (item.idx == shop_item::kVipCard) icon.setNativeSize();
  if (item.idx >= shop_item::kFirstOneTime) {
    // From kFirstOneTime on, the icon doubles as a button for the details, so its image has to
    // take touches.
    icon.catchesTouches = true;
    icon.node().add<Button>().clicked.connect(this, [this, item] { keyShowDetail(item); });
  }
  return cell;
}

void ShopView::updateMoney() {
  m_bg->at<Text>("title/xunzhang_bg/Text").text = std::to_string(PlayerData.xuanzhang);
  m_bg->at<Text>("title/money_bg/Text").text = std::to_string(PlayerData.Money);
}

void ShopView::keyBuy(const shopData& spd) {
  playClick();
  if (spd.m_payType == pay_type_dollor) {
    // Nothing is granted in this method for such an item; completeStorePurchase does that with the
    // host's answer.
    startStorePurchase(spd);
    return;
  }
  if (!sell(spd, Counter::Shop, [this](const std::string& text) { toast(text); })) return;
  // A pack that can be bought again leaves the cells as they are. spd lives in the handler of the
  // tapped button, so it must not be used once the rebuild has destroyed that cell.
  if (GlobalState::hasBought(spd.idx)) updateCells(m_curPageIdx);
  updateMoney();
  AudioManager::playAudio("buy_success");
}

// The order of the cases matters: a bought item that unlocks building is explained before the
// general case of a bought one, which offers the way to the troops. Whatever is neither bought nor
// a running card opens the gift dialog, whose callback redraws the page.
void ShopView::keyShowDetail(const shopData& spd) {
  playClick();
  const bool isBought = GlobalState::hasBought(spd.idx);
  if (isBought && shop_item::unlocksBuilding(spd.idx)) {
    showNpcMsg(tr("key_trs_youhasbuypie"));
  } else if (spd.idx == shop_item::kVipCard && PlayerData.m_isVip) {
    // A count of 3 is reported as 3 days, with 7 - 3 = 4 to come.
    const int days = PlayerData.m_VipDayCount;
    showNpcMsg(tr("key_trs_getdailyreward", GlobalState::m_VipMedal, GlobalState::m_VipMoney, days,
                  SignInUnits::kVipDays - days));
  } else if (isBought) {
    ncpPanel::ask(tr("key_trs_youhasbuttroop"), whileAlive(this, &ShopView::leaveForTroops),
                  playClick);
  } else {
    ui_giftDialog::open(spd.idx).mCallBack =
        whileAlive(this, [this] { updateCells(m_curPageIdx); });
  }
}

void ShopView::showNpcMsg(std::string msg) {
  ncpPanel::say(std::move(msg));
}

void ShopView::leaveForTroops() {
  constexpr int kRosterPage = 2;
  leaveFor(ui_view_troop, pageParam(kRosterPage));
}

void ShopView::keyGeneral() {
  if (!PlayerData.m_isteachGeneral && PlayerData.openLevel(Global.m_curSelectedCamp) <= 0) {
    showNpcMsg(tr("key_trs_opencondition"));
  } else {
    leaveFor(ui_view_general, nullptr);
  }
}

void ShopView::leaveFor(ui_view view, ParamBag param) {
  UIManager& screens = UIManager::get();
  screens.m_uiParam.reset();
  screens.loadViewWithFade(view, ui_view_shop, *this, kLeaveSeconds, std::move(param), false);
  playClick();
}

void ShopView::keyRestore() {
  playClick();
}

void ShopView::keyExit() {
  UIManager& screens = UIManager::get();
  // Asked before goBack, which may change the answer. The parameters are handed to goBack first
  // and cleared afterwards, except on the way to research, where they are kept.
  const bool returnsToResearch = screens.NextView() == ui_view_Tech;
  screens.goBack(*this, kExitSeconds, screens.m_uiParam);
  if (!returnsToResearch) screens.m_uiParam.reset();
  playClick();
}

}  // namespace cvn

/*
 * Shows the medal packs in a small window and starts a store purchase for the one that is tapped.
 * onStart fills the cells from the shop table, and keyBuy passes the chosen row to
 * startStorePurchase. The outcome comes back through the shared flag Global.m_buySuccess, which
 * completeStorePurchase sets: onUpdate then refreshes the medal count and onLateUpdate clears the
 * flag.
 */
#include "services/mini_shop.h"

#include <fmt/core.h>

#include "core/global.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/purchase.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kMedalPacks = 4;

void fillCell(Node& cell, const shopData& pack) {
  cell.at<Text>("Button/Text").text = storePriceText(pack.Price);
  cell.at<Text>("Text").text = std::to_string(pack.Xunzhang);
  cell.at<Text>("name").text = pack.m_name;
  cell.at<Image>("icon").sprite = Sprite::load(pack.m_icon);

  auto& badge = cell.at<Image>("Image");
  // A pack without m_off keeps the sprite the cell already has. The badge is then hidden if it has
  // no sprite at all, as when loading yields none.
  if (!pack.m_off.empty()) badge.sprite = Sprite::load(pack.m_off);
  badge.node().setActive(static_cast<bool>(badge.sprite));
}

}  // namespace

void miniShop::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_bg", &miniShop::m_bg)
      .field("m_txt", &miniShop::m_txt)
      .handler("keyBuy", &miniShop::keyBuy)
      .handler("keyEit", &miniShop::keyEit);
}

miniShop& miniShop::open() {
  return instantiate<miniShop>("Prefabs/uiPrefab/miniShop");
}

void miniShop::propose() {
  MsgDialog::ask(tr("key_trs_xzbz"), [] { open(); }).exchangeBtnPos();
}

void miniShop::onStart() {
  BaseUI::onStart();
  dropIn(*m_bg, kDropHeight, kPopSeconds);
  showMedals();
  m_bg->child("freeNote").setActive(isStoreFree());
  for (int index = 0; index < kMedalPacks; ++index) {
    // Table rows count from 0 and the cell nodes from 1, so row 0 fills "ui_shop_cell1". A row
    // that the table lacks hides its cell.
    Node& cell = m_bg->child(fmt::format("ui_shop_cell{}", index + 1));
    const shopData* pack = GameData.m_shopDatas.find(index);
    cell.setActive(pack != nullptr);
    if (pack) fillCell(cell, *pack);
  }
}

void miniShop::onUpdate() {
  if (Global.m_buySuccess) showMedals();
}

void miniShop::onLateUpdate() {
  // Cleared in the late step, not in onUpdate, so that others who read the flag while updating
  // still find it set.
  Global.m_buySuccess = false;
}

void miniShop::showMedals() {
  m_txt->text = std::to_string(PlayerData.xuanzhang);
}

void miniShop::keyBuy(int idx) {
  playClick();
  // An index without a row does nothing beyond the click sound.
  if (const shopData* pack = GameData.m_shopDatas.find(idx)) startStorePurchase(*pack);
}

void miniShop::keyEit() {
  playClick();
  node().destroy();
}

}  // namespace cvn

// The troop screen's panel of the selected troop, and what the player can do to it there.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menus/headquarters.h"
#include "menus/mission_labels.h"
#include "menus/troop_looks.h"
#include "menus/troop_name_dialog.h"
#include "menus/unit_type_dialog.h"
#include "profile/player_data.h"
#include "screens/screen_links.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

/// One of the unit type's values, and the value that fills its bar.
struct Gauge {
  std::string_view group;
  float (troopData::*valueAt)(int level) const;
  float full;
};

// A bar is full at the third number: a base hp of 149 fills a third of 447.
constexpr std::array<Gauge, 3> kGauges{{{"hp_bg", &troopData::getBaseHp, 447},
                                        {"atk_bg", &troopData::getBaseAtk, 129},
                                        {"def_bg", &troopData::getBaseDef, 31}}};
constexpr float kGaugeSeconds = 0.5f;
constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};

bool isCommitted(const troopData& troop) {
  return PlayerData.isTroopUsed(troop.m_idx);
}

int supplyPriceOf(const troopData& troop) {
  return supplyPrice(troop.Level2(), troop.m_hp_pecent);
}

// Sums the kills over the victims' types, leaving out the entry for battle_type_zhanling.
int killsOf(const troopData& troop) {
  int kills = 0;
  for (const auto& [victims, count] : troop.m_killedNum) {
    if (victims != pieces_battle_type::battle_type_zhanling) kills += count;
  }
  return kills;
}

void pulse(Node& label) {
  constexpr float kPeakScale = 1.6f;
  constexpr float kSwellSeconds = 0.3f;
  constexpr float kSettleSeconds = 0.7f;
  // Stops a pulse still running from an earlier tap, which would otherwise compete for the same
  // scale. The settling waits out the swelling, so the whole takes one second.
  tween::kill(label);
  tween::scale(label, kPeakScale, kSwellSeconds).ease(Ease::InBack);
  tween::scale(label, 1, kSettleSeconds).delay(kSwellSeconds).ease(Ease::OutBack);
}

void celebrateAt(Node& place) {
  constexpr float kEffectSeconds = 0.84f;
  AudioManager::playAudio("hmk_levelup");
  instantiate("Prefabs/uiPrefab/ui_levelupeft", &place).destroyAfter(kEffectSeconds);
}

}  // namespace

// The price is the cube root of level + 1, times the missing tenths of strength, times 800. At
// level 7 and strength 0.5 that is 2 * 5 * 800 = 8000.
int supplyPrice(int level, float strength) {
  constexpr int kTenths = 10;
  constexpr float kPerTenth = 800;
  // The cast drops the fraction, so a begun tenth counts as missing: 0.95 leaves 9 tenths and one
  // to pay for. Only full strength costs nothing.
  const int missing = kTenths - static_cast<int>(strength * kTenths);
  const float levelFactor = std::pow(static_cast<float>(level + 1), 1.0f / 3);
  return static_cast<int>(levelFactor * static_cast<float>(missing) * kPerTenth);
}

// Redraws the whole panel, and does nothing while no troop is selected. The helpers it calls
// dereference the selection without a check, so they need one in place.
void HeadQuarters::updateSelectedTroopMessage() {
  if (!m_curSelectedTd) return;
  // Capped before anything is drawn, since the percentage, the bar and the supply price all read
  // this value.
  m_curSelectedTd->m_hp_pecent = std::min(m_curSelectedTd->m_hp_pecent, 1.0f);
  showIdentity();
  showCommitment();
  showUpgradeOffer();
  showStrength();
  UpdateLevelData();

  Node& sheet = details().child("zdjlbg");
  const float sheetEnd = details().child("emptyForSzie").localPosition().y;
  // The sheet keeps its width and reaches down to the marker node: with the sheet at y 100 and the
  // marker at -300, it becomes 400 high.
  sheet.setSize({sheet.size().x, sheet.localPosition().y - sheetEnd});
}

// Also runs after a rename, which is why it redraws the troop's cell in the list along with the
// panel. An unknown type leaves the name blank and hides the icon.
void HeadQuarters::showIdentity() {
  const troopData& troop = *m_curSelectedTd;
  const piecesData* type = GameData.mPiecesData.find(troop.PiecesIdx());
  const Node& panel = details();
  panel.at<Image>("flag").sprite = Sprite::load(badgeOf(troop));
  panel.at<Text>("flag/Text").text = troop.m_name;
  panel.at<Text>("unitName").text = type ? type->mName : "";
  panel.at<Image>("stage").sprite = Sprite::load(stageOf(type));
  showUnitIcon(panel.at<Image>("icon"), type);
  // Shown when the troop has more than one unit type to choose from.
  panel.child("Image").setActive(troop.m_useablePiecesIdx.size() > 1);
  showInCell(troop, m_curSelectedTdBtn->node());
}

// A troop tied to a battle can be neither supplied, changed nor given another flag; the label then
// says where it is engaged. This is also what enables the supply button again after keySupply2 has
// switched it off.
void HeadQuarters::showCommitment() {
  const usedTroop* tie = PlayerData.getUsedToopData(m_curSelectedTd->m_idx);
  const Node& panel = details();
  for (const char* button : {"supply_1", "Button", "changeflag"}) {
    panel.at<Button>(button).interactable = !tie;
  }
  panel.at<Image>("Button/Image").color = tie ? kGreyedOut : kWhite;
  panel.child("usinginfo").setActive(tie);
  if (tie) panel.at<Text>("usinginfo").text = combatLabel(*tie);
}

// Levels count from 0 but are shown from 1, so level 0 reads "LV.1". At the cap the price gives
// way to "MAX". A troop in use still shows its price, but the button is disabled; the badge
// further requires enough money.
void HeadQuarters::showUpgradeOffer() {
  const troopData& troop = *m_curSelectedTd;
  const bool belowCap = troop.Level2() < Global.m_maxTroopLevel;
  const bool offered = belowCap && !isCommitted(troop);
  const int price = troop.nextLevelPrice();
  details().at<Text>("Text_lv").text = fmt::format("LV.{}", troop.Level2() + 1);

  const Node& button = *m_btnPriceUpgrade;
  button.require<Button>().interactable = offered;
  button.at<Text>("Text").text = belowCap ? std::to_string(price) : "MAX";
  button.child("Image").setActive(belowCap);
  button.child("Warming").setActive(offered && PlayerData.Money >= price);
}

void HeadQuarters::showStrength() {
  const float strength = m_curSelectedTd->m_hp_pecent;
  const int price = supplyPriceOf(*m_curSelectedTd);
  const Node& panel = details();
  // The fraction is cut, not rounded, so a troop just short of full strength never reads 100%.
  panel.at<Text>("Text_lv2").text = fmt::format("{}%", static_cast<int>(strength * 100));
  panel.at<Image>("levelpecent2").setFillAmount(strength);
  panel.at<Text>("supply_1/Text").text = std::to_string(price);
  panel.child("supply_1/Warming").setActive(price > 0);
}

// Each gauge has two bars: the value at the present level and the value at the highest one. The
// label shows the whole part, while the bars use the exact value.
void HeadQuarters::UpdateLevelData() {
  const troopData& troop = *m_curSelectedTd;
  for (const Gauge& gauge : kGauges) {
    const Node& group = details().child(gauge.group);
    const float now = (troop.*gauge.valueAt)(troop.Level2());
    const float best = (troop.*gauge.valueAt)(Global.m_maxTroopLevel);
    tween::text(group.at<Text>("Text1"), std::to_string(static_cast<int>(now)), kGaugeSeconds);
    tween::fill(group.at<Image>("pecentcur"), now / gauge.full, kGaugeSeconds);
    tween::fill(group.at<Image>("pecentnext"), best / gauge.full, kGaugeSeconds);
  }
}

void HeadQuarters::refreshBattleData() {
  const auto show = [this](std::string_view row, int number) {
    // The number sits in the row's first child, so the order of children in the template matters.
    m_battleDataPancel->child(row).child(0).require<Text>().text = std::to_string(number);
  };
  show("mainbatttleNum", m_curSelectedTd->m_battleNum);
  show("mainatkDamage", m_curSelectedTd->m_mainAtkDamage);
  show("mainkillNum", killsOf(*m_curSelectedTd));
}

// Relies on showUpgradeOffer to have disabled the button at the level cap or for a troop in use;
// neither is tested again here.
void HeadQuarters::keyUpgradeLevel() {
  if (!m_curSelectedTd) return;
  playClick();
  troopData& troop = *m_curSelectedTd;
  // The price is read before the level rises, and a refused payment leaves the troop as it was.
  if (!pay(troop.nextLevelPrice())) return;

  PlayerData.comDailyTask(dailyTaskLimit::limit_troopUpgrade);
  troop.setLevel2(troop.Level2() + 1);
  // Saved once both the money and the level have changed, so the file holds the two together.
  PlayerData.saveToFile();

  showUpgradeOffer();
  // Supply costs more at the new level.
  showStrength();
  UpdateLevelData();
  for (const Gauge& gauge : kGauges) pulse(details().child(gauge.group).child("Text1"));
  celebrateAt(details().child("Button"));
}

void HeadQuarters::keySupply2() {
  if (!m_curSelectedTd) return;
  playClick();
  troopData& troop = *m_curSelectedTd;
  // Strength is tested first, so a full troop never brings up the request for money.
  if (troop.m_hp_pecent >= 1 || !pay(supplyPriceOf(troop))) return;

  troop.m_hp_pecent = 1;
  PlayerData.saveToFile();
  androidMethd::onEvent("troop_supply_2");

  showStrength();
  details().at<Button>("supply_1").interactable = false;
  // The money may no longer be enough for an upgrade.
  showUpgradeOffer();
  celebrateAt(details().child("icon"));
}

// Takes the price if the player has at least that much; otherwise it asks for money and answers
// false. It does not save, so the caller must do so after applying what was bought.
bool HeadQuarters::pay(int price) {
  if (PlayerData.Money < price) {
    showNeedMoreFundDialog();
    return false;
  }
  PlayerData.Money -= price;
  updateMoney();
  return true;
}

void HeadQuarters::showNeedMoreFundDialog() {
  askForMoney(whileAlive(this, &HeadQuarters::ToMoneyShop));
}

void HeadQuarters::keyChangeTroopName() {
  if (!m_curSelectedTd) return;
  playClick();
  settingTroopName& dialog = settingTroopName::open(*m_curSelectedTd);
  dialog.setTitle(tr("key_trs_changetroopname"));
  // The dialog edits the troop itself; the callback just brings its name and badge up to date on
  // this screen.
  dialog.m_exitCallback = whileAlive(this, &HeadQuarters::showIdentity);
}

void HeadQuarters::keyMaintain() {
  if (!m_curSelectedTd) return;
  playClick();
  auto& dialog = instantiate<dialog_troopList>("Prefabs/uiPrefab/ui_dialog_trooplist");
  // The dialog gets the troop itself and this screen, so the selection must stay valid while it
  // works.
  dialog.m_targetTroop = m_curSelectedTd;
  dialog.m_targetScript = this;
  AudioManager::playAudio("ui_msg");
}

// Compares addresses, not ids: td must be the roster's own entry for the panel to be redrawn.
// Money and file are updated whichever troop it is.
void HeadQuarters::updateCurIcon(const troopData& td) {
  updateMoney();
  if (&td == m_curSelectedTd) updateSelectedTroopMessage();
  PlayerData.saveToFile();
}

}  // namespace cvn

#pragma once

#include <set>
#include <vector>

#include "core/enums.h"
#include "engine/scene/prefab.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace cvn {

class GuidView;
struct troopData;

/// The money that brings a troop of that unit level back to full strength.
int supplyPrice(int level, float strength);

/// The troop screen: the roster of one camp's army, and the selected troop's details beside it.
class HeadQuarters : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// Refreshes the money and medal counters.
  void updateMoney();
  /// Shows and saves the selected troop after its unit type has changed.
  void updateCurIcon(const troopData& td);

 protected:
  void onStart() override;
  void initView(const ParamBag& param) override;

 private:
  using Troops = std::vector<troopData*>;

  // The screen and its ways out (headquarters.cpp)

  void onUpdate() override;
  void keyTroop();
  void keyHelp();
  void keyExit();
  void keyShop();
  /// To the shop's medals.
  void ToXzShop();
  void ToMoneyShop();

  // The lesson of the first visit (headquarters.cpp)

  void showTeach(int idx);
  /// Goes on from step `idx`.
  void keySkipTeach(int idx);
  /// Skips the whole lesson.
  void keySkipTeach2();
  void showLessonTarget(int step);
  void endLesson();

  // The roster (troop_roster.cpp)

  void keyCamp(int camp);
  /// Rebuilds the roster and selects its first troop.
  void FlushOwnTroopList();
  engine::Node& addCell();
  void addTroopCell(troopData& troop);
  void addLockedCell();
  void makeFree(engine::Node& cell);
  static void showInCell(const troopData& troop, engine::Node& cell);
  void keySelectedTroop(troopData& td, engine::Button& btn);
  void keyTroopSortUp() { moveSelectedTroop(-1); }
  void keyTroopSortDown() { moveSelectedTroop(1); }
  void moveSelectedTroop(int step);
  void updateScrollCell(engine::Vec2 position);

  void keyBuySlot();
  void buySlotSuccess();
  void buySlotFailed() { ToXzShop(); }
  void addTroopSlot();

  // The selected troop (troop_details.cpp)

  engine::Node& details() const { return m_TroopView->child("attr_bg"); }
  void updateSelectedTroopMessage();
  void showIdentity();
  void showCommitment();
  void showUpgradeOffer();
  void showStrength();
  void UpdateLevelData();
  void refreshBattleData();

  void keyUpgradeLevel();
  void keySupply2();
  /// Takes the money, or offers the shop and answers false.
  bool pay(int price);
  void showNeedMoreFundDialog();
  void keyChangeTroopName();
  /// Opens the choice of unit types.
  void keyMaintain();

  engine::Prefab m_TroopCell;
  /// Holds the roster and the details.
  engine::Ref<engine::Node> m_TroopView;
  /// The parent of the cells.
  engine::Ref<engine::Node> m_TroopRoot;
  engine::Ref<engine::Text> m_money;
  /// The medal counter.
  engine::Ref<engine::Text> m_xunzhang;
  engine::Ref<engine::Node> m_canvas;
  engine::Ref<engine::Node> m_btnPriceUpgrade;
  /// The switches to the Axis and to the Allies.
  engine::Ref<engine::Button> m_btnAsix;
  engine::Ref<engine::Button> m_btnAllines;
  engine::Ref<engine::Button> m_btnTips;
  PanelTab mPanelIndex = PanelTab::ui_TroopView;
  engine::Ref<engine::ScrollView> m_scroll;
  /// The panel of the battle record.
  engine::Ref<engine::Node> m_battleDataPancel;

  /// The camp on show, which need not be the one that is played.
  Camp m_curSelectedCamp = Camp::Camp_Axis;
  /// The Allies' troops.
  Troops m_troopsAllines;
  Troops m_troopsAxis;
  /// One of those two, in the order of the cells.
  Troops* curlistdata = &m_troopsAxis;
  /// In the order of creation; only cells with a troop ever change places.
  std::vector<engine::Ref<engine::Node>> m_listObjectCell_troop;
  std::set<const engine::Node*> m_fadedCells;
  /// Null while the camp has no troop.
  troopData* m_curSelectedTd = nullptr;
  engine::Ref<engine::Button> m_curSelectedTdBtn;
  engine::Ref<GuidView> mTeachPanel;
};

}  // namespace cvn

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/scene/prefab.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cvn {

enum class ui_view;

/// The shop screen. Its parameter "page" is one of the four below.
class ShopView : public BaseUI {
 public:
  static constexpr int kPacksPage = 0;
  static constexpr int kUnitsPage = 1;
  static constexpr int kMedalsPage = 2;
  static constexpr int kMoneyPage = 3;
  static constexpr int kPageCount = 4;

  static void describe(engine::Schema& schema);

  void keyPage(int idx);
  void keyBuy(const shopData& spd);
  void keyShowDetail(const shopData& spd);
  void keyGeneral();
  /// No store here has purchases to restore, so it only clicks.
  void keyRestore();
  void keyExit();

 protected:
  void onStart() override;
  void initView(const ParamBag& param) override;

 private:
  void onUpdate() override;
  void onLateUpdate() override;

  std::vector<shopData>& itemsOf(int page);
  void sortIntoPages();
  void updateCells(int page);
  engine::Node& addCell(const shopData& item, int page, int position);
  void updateMoney();
  void leaveForTroops();
  void leaveFor(ui_view view, ParamBag param);
  static void showNpcMsg(std::string msg);

  /// The cell of packs and units, and that of medals and money.
  engine::Prefab m_cell;
  engine::Prefab m_cell2;
  engine::Ref<engine::Node> m_listRoot;
  std::array<engine::Ref<engine::Button>, kPageCount> m_pageBtns;
  engine::Ref<engine::Node> m_bg;
  engine::Ref<engine::Text> m_txtAdsTips;
  engine::Ref<engine::Node> m_freeNote;
  engine::Ref<engine::Button> m_curSelected;
  /// The items of each page.
  std::vector<shopData> m_data1;
  std::vector<shopData> m_data2;
  std::vector<shopData> m_data3;
  std::vector<shopData> m_data4;
  std::vector<engine::Ref<engine::Node>> m_listCells;
  int m_curPageIdx = -1;
};

}  // namespace cvn

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
}

namespace cvn {

class HeadQuarters;
struct piecesData;
struct troopData;

/// The unit types that one troop may field, on a page for each arm. Its opener sets the public
/// fields before its first frame.
class dialog_troopList : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// No shop item stands between the player and that type.
  static bool IsTroopUnlock(const piecesData& pd);

  troopData* m_targetTroop = nullptr;
  /// Is told of every change, if there is one.
  engine::Ref<HeadQuarters> m_targetScript;

 protected:
  void onStart() override;

 private:
  using Page = std::vector<const piecesData*>;
  static constexpr std::size_t kPages = 5;

  std::array<Page*, kPages> pages() { return {&m_bubing, &m_tank, &m_pao, &m_plane, &m_navy}; }
  const Page& shownPage() { return *pages().at(static_cast<std::size_t>(m_curSelected)); }
  void list(const piecesData& type);
  /// Lists the types of the shop pack that the troop came with.
  void AddShopTroop();

  void showPageButtons();
  void updateCells();
  void addCell(const piecesData& type);
  void showCellStates();
  bool holds(int typeId) const;

  void keySelectedType(int idx);
  /// Has the troop field the type of that button's cell.
  void keyOn(const engine::Button& btn);
  void keyBuy(const piecesData& pd);
  void keyUnlockUnit(const piecesData& pd);
  void keyExit();

  engine::Prefab m_cell;
  engine::Ref<engine::Node> m_cellRoot;
  engine::Ref<engine::Node> m_root;
  /// The sprite paths of each page's button, while another page is shown and while its own is.
  std::array<std::string, kPages> m_spirtceNormal;
  std::array<std::string, kPages> m_spirtcePressed;
  int m_curSelected = 0;

  /// Infantry.
  Page m_bubing;
  Page m_tank;
  /// Artillery.
  Page m_pao;
  Page m_plane;
  Page m_navy;

  /// The switch button of each type on the shown page, and of the fielded one if it is among them.
  std::vector<engine::Ref<engine::Button>> m_listbtns;
  engine::Ref<engine::Button> m_curUsedBtn;
};

}  // namespace cvn

#pragma once

#include <array>
#include <string>
#include <vector>

#include "battleui/build_tabs.h"
#include "core/records.h"
#include "engine/scene/prefab.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class HorizontalLayout;
class Text;
}  // namespace engine

namespace cvn {

/// On every cell of a build panel that stands for a type.
class cellData : public engine::Component {
 public:
  explicit cellData(int typeId) : m_pinessIdx(typeId) {}

  /// The type's id.
  int m_pinessIdx;
};

/// The chooser of what a building produces or infantry builds. Its opener gives it an offer and
/// then shows it; the battle screen closes it and makes the purchase.
class BuildView final : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// The offer: every type of these kinds, or these types.
  void setEnableTypes(std::vector<int> types);
  void setEnableIdxs(std::vector<int> idxs);

  void keySelectedTab(engine::Node& tab);
  void keyCell(engine::Node& cell);
  void keyBuild();

 private:
  using TextRef = engine::Ref<engine::Text>;

  void onEnable() override;
  std::vector<const piecesData*> offer() const;
  /// Unlocks these tabs and selects the first of them.
  void openTabs(const std::vector<BuildTab>& tabs);
  void dressTab(bool selected) const;

  void createCells();
  void createCellByType(pieces_type kind);
  void createCellbyIdx(const std::vector<int>& idxs);
  void createDefaultCell(std::size_t count);
  engine::Node& addCell();
  engine::Node& addCell(const piecesData& type);

  /// Null empties them.
  void showFigures(const piecesData* type) const;
  void construct(const piecesData& type) const;
  void produce(const piecesData& type);

  engine::Ref<engine::HorizontalLayout> m_layoutGroup;
  engine::Prefab m_cellPrefab;
  /// The picture of each tab, at rest and selected.
  std::array<std::string, kBuildTabCount> m_spirtceNormal;
  std::array<std::string, kBuildTabCount> m_spirtcePressed;
  std::array<engine::Ref<engine::Button>, kBuildTabCount> m_tabs;

  /// The description.
  TextRef m_textDescrib;
  TextRef m_txtAtk;
  TextRef m_txtshiqi;  ///< Morale.
  TextRef m_txtbulletSize;
  TextRef m_txtoil;
  TextRef m_txtshiye;  ///< Sight.
  TextRef m_txthp;
  TextRef m_txtdef;
  TextRef m_txtmovedis;
  TextRef m_txtatkdis;

  std::vector<int> m_buildPiecesTypes;
  std::vector<int> m_buildPiecesIdxs;
  /// The offer is of structures for infantry to build.
  bool isBuildForBing = false;
  /// It mixes aircraft and paratroopers.
  bool isAirport = false;

  std::size_t m_tabIndex = indexOf(BuildTab::Infantry);
  engine::Ref<engine::Button> m_curSelectedTab;
  /// The cells of that tab.
  std::vector<engine::Ref<engine::Node>> m_listCell;
  engine::Ref<engine::Node> m_curSelectedCell;
};

}  // namespace cvn

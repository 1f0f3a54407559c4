#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "profile/achievements.h"
#include "screens/tech_links.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// The tech tree of the selected camp: five pages of techs, the description of the selected one,
/// and the panel that starts or finishes its research. "Prefabs/uiPrefab/ui_TechView".
class UI_TechView : public BaseUI {
 public:
  static constexpr int kPageCount = AchieveUtils::kTechCategories;

  static void describe(engine::Schema& schema);

  // The pages (tech_view.cpp)

  /// Turns to that page.
  void keyType(int idx);
  void updateMoney();
  void keyExit();
  /// To the shop's medals.
  void ToXzShop();
  void ToMoneyShop();

  // Research (tech_research.cpp)

  /// Opens the panel for the selected tech.
  void keyTech();
  /// Starts its research.
  void keyUpgrade();
  void keyQuickFinish();
  void keyExitPanel();

  /// As "01:05:09".
  static std::string getTime(double seconds);
  /// The selected camp owns all of these techs.
  static bool isUnlockBaseId(const std::vector<int>& baseIds);

 protected:
  void onStart() override;

 private:
  enum class State { Researched, UnderResearch, Blocked, Available };

  template <class T>
  using PerPage = std::array<T, kPageCount>;

  static State stateOf(const TechData& tech);
  static std::string nameOf(const TechData& tech);

  void onUpdate() override;

  // The pages

  int openingPage() const;
  /// In the template's order, without nodes that stand for no tech.
  std::vector<TechNode> nodesOf(int page) const;
  void updateButtonIcon(int idx);
  void updateContent(int idx);
  void showLines(int page, const std::vector<TechNode>& nodes);
  /// Greys every line at or below that node.
  static void showMask(engine::Node& lines);
  /// Lights a node's own line.
  static void setActiveLine(engine::Node& line);
  void showNode(const TechNode& shown);
  void showPlate(const TechNode& shown) const;
  void highlight(const TechNode& shown);
  void scrollToFront(int page, const std::vector<TechNode>& nodes);
  void openShop(int page);

  // Research

  /// Null while none is selected.
  const TechData* selectedTech() const;
  /// Selects and describes the tech, and highlights its node if that is given.
  void showTechDes(int id, engine::Node* go);
  void updateTechPanel();
  void showCountdowns();
  /// Counts, saves and shows that a research has ended.
  void noteCompletion();

  // What the template sets

  /// The pages ("Teach" is "tech"), their lit lines and their unlit ones.
  PerPage<engine::Ref<engine::Node>> m_TeachGroup;
  PerPage<engine::Ref<engine::Node>> m_AllLine;
  PerPage<engine::Ref<engine::Node>> m_AllLineMask;
  engine::Ref<engine::Node> mContent;
  engine::Ref<engine::Node> mCanvas;
  /// The description.
  engine::Ref<engine::Node> m_techDesGm;
  engine::Ref<SlidingPanel> mUnlockPanel;
  /// The glow of an available tech, and the mark of the one under research.
  engine::Prefab m_light;
  engine::Ref<engine::Node> m_waitingEft;
  engine::Ref<engine::Image> m_flag;
  /// The Allies' page background.
  engine::Sprite m_bgAlines;
  engine::Ref<engine::Button> m_btnTips;
  PanelTab mPanelIndex = PanelTab::ui_TechView;

  // State

  /// The id of each page's first tech.
  PerPage<int> m_oftIdx{};
  /// The page on show.
  int mCurselect = -1;
  int mCurTech = -1;
  /// The page's tech under research, or -1.
  int m_curUnlockTech = -1;
  /// Where the content stands when it is scrolled to its top.
  engine::Vec2 m_srcPos;
  /// The next refresh may choose a tech and scroll to it.
  bool m_isHasTar = true;
  /// The page has been shown before.
  PerPage<bool> m_isRef{};
  /// The highlighted node.
  std::optional<TechNode> m_curLightBut;
  /// The description's countdown, while it shows one.
  engine::Ref<engine::Text> mLastTimeText;
};

}  // namespace cvn

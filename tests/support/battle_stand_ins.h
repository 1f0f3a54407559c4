#pragma once

// A battle's interface without any widgets. It does what the rules rely on and records the rest.

#include <array>
#include <string>
#include <vector>

#include "board/battle_screen.h"
#include "engine/scene/node.h"

namespace support {

class StandInScreen final : public engine::Component, public cvn::BattleScreen {
 public:
  bool backButton = false;
  bool endTurnButton = true;
  bool commandBar = false;
  bool inputBlocker = false;
  bool aiFlag = false;
  std::string aiFlagSprite;
  int unitsLeft = 0;
  cvn::BoardTile* shownTile = nullptr;
  std::vector<std::string> messages;
  /// The money, steel and oil of each turn panel so far.
  std::vector<std::array<int, 3>> turnPanels;
  bool isTurnPanelOpen = false;
  int victories = 0;
  int defeats = 0;
  /// The tutorial's texts, and the names of its steps, in the order in which they were asked for.
  std::vector<std::string> lessons;

  void closeTurnPanel();

  void showBackButton(bool shown) override { backButton = shown; }
  void showEndTurnButton(bool shown) override { endTurnButton = shown; }
  void showCommandBar(bool shown) override { commandBar = shown; }
  void showPauseButton() override {}
  void showInputBlocker(bool shown) override { inputBlocker = shown; }
  bool IsTouchedUI() const override;
  void showMessage(const std::string& text) override { messages.push_back(text); }

  void updateMaterials() override {}
  void updateSurplusNum() override;
  void updateSurplusNum(int count) override { unitsLeft = count; }
  void updateSkillPanelData() override {}

  void selectedTile(cvn::BoardTile& tile) override;
  void resetSelectTile() override {}
  void updateMapData(cvn::PiecesLogic* /*piece*/) override {}
  void sureMove() override;
  cvn::PiecesLogic* buildTileForBuBind(const cvn::piecesData& type, cvn::BoardTile& site) override;
  void showOccopyEft(cvn::BoardTile& /*tile*/) override {}
  void showHideEft(cvn::BoardTile& /*tile*/) override {}

  void showTurnPanel(int addgold, int addsteel, int addoil) override;
  void showAiFlag() override { aiFlag = true; }
  void DisAiFlag() override { aiFlag = false; }
  void setAiFlag(const std::string& spritePath) override { aiFlagSprite = spritePath; }
  void showWinPanel() override;
  void showFaildPanel() override;

  void showTeachText(const std::string& text, engine::Vec2, float, bool) override {
    lessons.push_back(text);
  }
  void disTeachText() override {}
  void showMoveTeachSecondConfirm() override { lessons.emplace_back("confirm"); }
  void showBuildBunkerTeach() override { lessons.emplace_back("bunker"); }
  void showTargetTeach() override { lessons.emplace_back("target"); }
  void endTurnteach() override { lessons.emplace_back("end turn"); }

 private:
  void onCreate() override { takeRole(); }
};

/// Goes wherever it is sent.
class StandInCamera final : public engine::Component, public cvn::BattleCamera {
 public:
  engine::Rect edges;

  engine::Camera& camera() const override;
  void setCameraEdge(float minx, float maxx, float miny, float maxy) override {
    edges = {{minx, miny}, {maxx, maxy}};
  }
  engine::Vec3 revisesPos(engine::Vec3 position) const override { return position; }

 private:
  void onCreate() override;
};

/// Stays open for as long as a close-up fight takes.
class StandInOverlay final : public engine::Component, public cvn::FightOverlay {
 public:
  /// The hit points of attacker and defender before each fight so far.
  std::vector<std::array<float, 2>> fights;

  void showView(float attackerHp, float defenderHp) override;
  bool isShowAndActive() const override { return m_isOpen; }

 private:
  void onCreate() override { takeRole(); }
  void close();

  bool m_isOpen = false;
};

}  // namespace support

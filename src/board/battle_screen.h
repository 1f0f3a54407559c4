#pragma once

// What the rules need of the battle's interface. The battle scene supplies one of each; a test
// supplies stand-ins and plays a whole battle without a screen.

#include <stdexcept>
#include <string>

#include "engine/math.h"
#include "engine/motion/tween.h"

namespace engine {
class Camera;
}

namespace cvn {

class BoardTile;
class PiecesLogic;
struct piecesData;

/// Lets the rules reach the one `Role` of the running battle.
template <class Role>
class BattleRole {
 public:
  BattleRole() = default;
  BattleRole(const BattleRole&) = delete;
  BattleRole& operator=(const BattleRole&) = delete;

  static Role& current() {
    if (!s_current) throw std::logic_error("the battle's interface is not in the scene");
    return static_cast<Role&>(*s_current);
  }

 protected:
  ~BattleRole() {
    if (s_current == this) s_current = nullptr;
  }

  /// To be called on creation, before the board starts.
  void takeRole() { s_current = this; }

 private:
  static inline BattleRole* s_current = nullptr;
};

class BattleScreen : public BattleRole<BattleScreen> {
 public:
  // Widgets

  virtual void showBackButton(bool shown) = 0;
  virtual void showEndTurnButton(bool shown) = 0;
  virtual void showCommandBar(bool shown) = 0;
  virtual void showPauseButton() = 0;
  /// The panel that swallows every tap while something plays.
  virtual void showInputBlocker(bool shown) = 0;
  /// A pointer that is over a widget does not reach the board.
  virtual bool IsTouchedUI() const = 0;
  /// Shows a toast.
  virtual void showMessage(const std::string& text) = 0;

  // Counters

  virtual void updateMaterials() = 0;
  /// Shows how many units can still act: the registry's count, or the given one.
  virtual void updateSurplusNum() = 0;
  virtual void updateSurplusNum(int count) = 0;
  virtual void updateSkillPanelData() = 0;

  // Selection and orders

  /// Shows the information and the commands of a cell.
  virtual void selectedTile(BoardTile& tile) = 0;
  /// Does that again for the cell that it shows, if any.
  virtual void resetSelectTile() = 0;
  /// The terrain panel; null clears it.
  virtual void updateMapData(PiecesLogic* piece) = 0;
  /// Confirms the move of the unit on the shown cell, which runs its pending stand-by.
  virtual void sureMove() = 0;
  /// Pays for a structure that infantry builds and places it; null when the stock is short.
  virtual PiecesLogic* buildTileForBuBind(const piecesData& type, BoardTile& site) = 0;
  /// The effect of a capture.
  virtual void showOccopyEft(BoardTile& tile) = 0;
  /// The effect of a unit taking cover.
  virtual void showHideEft(BoardTile& tile) = 0;

  // Turns and results

  /// Opens the turn panel. Closing it is to start `BoardLogic::dropPlaneEffect(true)`.
  virtual void showTurnPanel(int addgold, int addsteel, int addoil) = 0;
  /// Show and hide the flag of the country that the computer is playing.
  virtual void showAiFlag() = 0;
  virtual void DisAiFlag() = 0;
  virtual void setAiFlag(const std::string& spritePath) = 0;
  virtual void showWinPanel() = 0;
  /// The defeat screen.
  virtual void showFaildPanel() = 0;

  // Tutorial

  virtual void showTeachText(const std::string& text, engine::Vec2 position, float delay,
                             bool showTounPanl) = 0;
  /// Hides that text.
  virtual void disTeachText() = 0;
  virtual void showMoveTeachSecondConfirm() = 0;
  virtual void showBuildBunkerTeach() = 0;
  virtual void showTargetTeach() = 0;
  /// Points at the end-turn button.
  virtual void endTurnteach() = 0;

 protected:
  ~BattleScreen() = default;
};

class BattleCamera : public BattleRole<BattleCamera> {
 public:
  static constexpr float kGlideSeconds = 0.5f;

  virtual engine::Camera& camera() const = 0;
  virtual void setCameraEdge(float minx, float maxx, float miny, float maxy) = 0;
  /// The nearest position from which the camera sees nothing beyond those edges; z is kept.
  virtual engine::Vec3 revisesPos(engine::Vec3 position) const = 0;

  /// Glides as near to the point as the edges allow.
  engine::Tween CameraMove(engine::Vec2 point, float seconds = kGlideSeconds) const;
  engine::Vec2 cameraPosition() const;
  bool isCameraMoving() const;

 protected:
  ~BattleCamera() = default;
};

/// The close-up of a fight. It reads the fighters and the damage from `Global`, closes by itself,
/// and then restores the camera and frees the input.
class FightOverlay : public BattleRole<FightOverlay> {
 public:
  /// Opens it, given the hit points of both sides before the exchange.
  virtual void showView(float attackerHp, float defenderHp) = 0;
  virtual bool isShowAndActive() const = 0;

 protected:
  ~FightOverlay() = default;
};

inline BattleScreen& battleScreen() {
  return BattleScreen::current();
}
inline BattleCamera& battleCamera() {
  return BattleCamera::current();
}
inline FightOverlay& fightOverlay() {
  return FightOverlay::current();
}

}  // namespace cvn

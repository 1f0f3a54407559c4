#pragma once

#include <string>
#include <vector>

#include "board/battle_screen.h"
#include "board/landscape.h"
#include "engine/scene/node.h"

namespace engine {
class Graphic;
}

namespace cvn {

/// The close-up of a fight, on the battle's camera. Two stages slide in over the blurred board, and
/// on them copies of the two units act out what the rules have already decided.
class zhandouView final : public engine::Component, public FightOverlay {
 public:
  static constexpr const char* kCanvasTemplate = "Prefabs/uiPrefab/battleCanvas";
  static constexpr int kFigureSlots = 5;

  static void describe(engine::Schema& schema);

  /// How many figures stand for that fraction of a unit's hit points.
  static int calcNum(float fraction);
  /// The template of the stage for a unit on that ground; null is open ground.
  static std::string stageFor(const piecesData& unit, const piecesData* ground);
  /// The picture behind that stage, in the season of the battlefield.
  static std::string sceneryFor(const piecesData& unit, const piecesData* ground, Theatre theatre);

  void showView(float attackerHp, float defenderHp) override;
  bool isShowAndActive() const override { return m_isShowing; }
  /// Ends the fight, however far it has come.
  void leaveView();
  /// Ends it, and turns close-ups off.
  void keyDisable();

 private:
  using Nodes = std::vector<engine::Ref<engine::Node>>;
  /// In the order of a stage's slots. The fallen are hidden.
  using Figures = std::vector<engine::Ref<PiecesLogic>>;

  void onCreate() override;
  void onLateUpdate() override;

  // Coming and going
  void dimBoard();
  void restoreBoard();
  void leaveend();
  void fitTheatre();
  engine::Node& buildStage(const PiecesLogic& unit, const PiecesLogic* ground) const;
  static Figures createGm(const PiecesLogic& unit, float hp, const engine::Node& stage);
  void showStartMapAnim();
  void clearStages();

  // One exchange
  void showAtkEftAnim();
  void showAtkEft();
  void attackEftAnimaComplete();
  void hurtEftAnimaComplete();
  void showDamage(float damage, bool critical);
  void explodeAllBut(std::size_t survivors);
  void change();
  void returnAttackEffects();

  engine::Ref<engine::Camera> m_mainCamera;
  /// Darkens the board.
  engine::Ref<engine::Graphic> m_maskTar;
  /// The battle's own interface, which makes way.
  engine::Ref<engine::Node> m_mainView;
  /// Holds the stages at one size on the screen while the camera zooms.
  engine::Ref<engine::Node> m_theatre;
  /// An explosion for each slot.
  Nodes m_boom;
  /// The canvas with the names and the buttons.
  engine::Ref<engine::Node> m_battleView;

  /// The attacker's stage on the left, and the defender's on the right.
  engine::Ref<engine::Node> m_atkPlan;
  engine::Ref<engine::Node> m_defPlan;
  /// Where their damage numbers rise.
  engine::Ref<engine::Node> m_showDamagePosLeft;
  engine::Ref<engine::Node> m_showDamagePosRight;
  /// The first number, which is the defender's, is still to come.
  bool m_isFristShowDamage = true;

  /// The figures that strike in this exchange, and those that are hit.
  Figures m_attkerList;
  Figures m_hurterList;
  /// The hit points of those two sides before the fight.
  float m_akterHP = 0;
  float m_hurterHP = 0;
  /// The next figure to fire, and the next to be hit.
  std::size_t m_curAtkNum = 0;
  std::size_t m_curShowEftNum = 0;
  /// The shots of this exchange, and the pool that they came from.
  Nodes m_atkEftList;
  std::string m_atkEftName;
  /// A hit for each slot.
  Nodes m_hurtEftList;
  /// The slot of each hit of this exchange so far.
  std::vector<std::size_t> m_hurtIdxs;

  /// The camera's size before the fight.
  float m_intCamera = 0;
  engine::Tween m_zoomBack;
  bool m_isShowing = false;
  /// Leaving has begun.
  bool isleave = false;
};

}  // namespace cvn

#pragma once

#include <string>
#include <vector>

#include "board/battle_screen.h"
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

  void showView(float attackerHp, float defenderHp) override;
  bool isShowAndActive() const override { return m_isShowing; }
  /// Ends the fight, however far it has come.
  void leaveView();
  /// Ends it, and turns close-ups off.
  void keyDisable();

 private:
  using Nodes = std::vector<engine::Ref<engine::Node>>;

  struct Side {
    engine::Ref<engine::Node> stage;
    /// In the order of the stage's slots. The fallen are hidden.
    std::vector<engine::Ref<PiecesLogic>> figures;
    /// Before the fight.
    float hp = 0;
    float maxHp = 0;
  };

  void onCreate() override;
  void onLateUpdate() override;

  // Coming and going
  void dimBoard();
  void restoreBoard();
  void leaveend();
  void fitTheatre();
  Side buildSide(const PiecesLogic& unit, const PiecesLogic* ground, float hp);
  void showStartMapAnim();
  void clearStages();

  // One exchange
  Side& striker() { return m_isReply ? m_defender : m_attacker; }
  Side& target() { return m_isReply ? m_attacker : m_defender; }
  void showAtkEftAnim();
  void showAtkEft(PiecesLogic& figure);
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

  Side m_attacker;
  Side m_defender;
  /// The defender is striking back.
  bool m_isReply = false;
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

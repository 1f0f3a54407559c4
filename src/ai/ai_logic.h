#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cvn {

class PiecesLogic;

/// Plays the computer's turn, one piece at a time: first those of the player's side that act by
/// themselves, then all of the other camps. A unit that is acting holds the turn until it sets
/// `Global.m_curPiecesAiIsEnding`.
class AILogic : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  static inline engine::Ref<AILogic> s_instance;
  /// Scripted events are playing, and the computer waits for them.
  static inline bool m_isEventTrigger = false;

  /// The piece that the computer is playing, or null.
  static PiecesLogic* getCurrentActivePieces() {
    return s_instance ? s_instance->m_curPl.get() : nullptr;
  }

  engine::Ref<PiecesLogic> m_curPl;
  /// The pause after a unit's action, in which the player can take it in.
  float m_excuteDelta = 0.5f;

 private:
  void onCreate() override;
  void onUpdate() override;

  bool isPauseOver();
  /// False once none of them is left.
  bool playNextFriend();
  void playNextFoe();
  /// False for a piece that has nothing to do.
  bool playFoe(PiecesLogic& piece);
  void startAction(PiecesLogic& unit);
  void retireCurrentPiece();
  int indexOfLastPassed();
  void handBack();

  /// Time waited since the last action ended.
  float m_waiteTime = 0.5f;
  /// The pieces of the player's side that have yet to act, the current one first.
  std::vector<engine::Ref<PiecesLogic>> m_PlayerAiDatas;
  bool m_isPlayerAiComplete = false;
  /// The registry up to the current piece. Fights take pieces out of it, so an index would slip.
  std::vector<engine::Ref<PiecesLogic>> m_passed;
};

}  // namespace cvn

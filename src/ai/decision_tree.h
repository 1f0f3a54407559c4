#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "units/unit_enums.h"

namespace cvn {

/// What a node of a decision tree asks. Those that look for an enemy note the weakest or nearest
/// one as the unit's target.
enum class ai_state {
  ai_state_hph,      ///< At least so many percent of its hit points.
  ai_state_hpl,      ///< At most so many.
  ai_state_bulleth,  ///< More ammunition than so much.
  ai_state_bulletl,  ///< Less.
  ai_state_oilh,     ///< More fuel than so much.
  ai_state_oill,     ///< Less.
  ai_state_hasSuppressEnemyInMap,
  ai_state_hasenemyTypeAround,
  ai_state_hasSuppressEnemyAround,
  ai_state_hasenemyTypeInMap,
  ai_state_hasAttackAbleEnemy,
  ai_state_hasAttackAbleEnemyAround,
  ai_state_backable,           ///< It can step away from the target beside it.
  ai_state_hasDefAirPieces,    ///< Something in range can shoot at planes.
  ai_state_shiqih,             ///< At least so much morale.
  ai_state_shiqil,             ///< At most so much.
  ai_state_unAttackBackEnemy,  ///< Something in range would not strike back.
  ai_state_onCity,
  ai_state_hasLowResEnemy,  ///< Something in range is short of fuel or ammunition.
  ai_state_hasSurroundedInAttackRange,
  ai_state_targetIsEnemy,           ///< What it guards is lost.
  ai_state_targetSurroundHasEnemy,  ///< What it guards is threatened.
};

/// A node of a decision tree as a template writes it.
class AI : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  ai_state m_curState{};
  int m_intvalue = 0;
  ai_action m_curaction = ai_action::ai_action_none;
  engine::Ref<AI> m_nextLogic;
  engine::Ref<AI> m_otherlogic;
};

/// A node of a loaded tree. Its action is taken when the walk cannot go on from it.
struct AILogicData {
  ai_state m_curState{};
  int m_intvalue = 0;
  ai_action m_curaction = ai_action::ai_action_none;
  /// Tested next when this node is true.
  std::unique_ptr<AILogicData> m_nextLogic;
  /// Taken as true, without a test, when this node is false.
  std::unique_ptr<AILogicData> m_otherlogic;
};

struct AIData {
  int m_idx = 0;
  std::string m_name;
  std::unique_ptr<AILogicData> m_aiLink;  ///< The root; null when the template is missing.
};

}  // namespace cvn

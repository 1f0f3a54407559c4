#pragma once

#include "engine/scene/node.h"

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace cvn {

class BoardLogic;

/// The steps of the tutorial; "tech" in the later names means teach as well.
enum class teach_step {
  teach_step_none = -1,
  teach_step_move,
  teach_step_move_1,
  teach_step_move_2,
  teach_step_atk,
  teach_step_atk_1,
  teach_step_atk_2,
  teach_step_occup,  ///< Capturing a town.
  teach_step_occup_1,
  teach_step_product,
  teach_step_supply,
  teach_step_supply_1,
  teach_step_general,
  tech_step_clearmine,
  tech_step_clearmine_1,
  tech_step_clearmine_2,
  tech_step_buildBunker,
  tech_step_buildBunker_1,
  tech_step_target,
  tech_step_endturn,
};

/// The pieces and cells at which the tutorial points.
class GameTeachData : public engine::Component {
 public:
  using Anchor = engine::Ref<engine::Node>;

  Anchor m_moveTeachObj;
  Anchor m_moveEndObj;  ///< A cell.
  Anchor m_atkObject;
  Anchor m_atkEndObj;  ///< A cell.
  Anchor m_atkTargetObj;
  Anchor m_occupedObj;        ///< The infantry that captures.
  Anchor m_occupedTargetObj;  ///< The town that it captures.
  Anchor m_productObj;
  Anchor m_SupplyObj;
  Anchor m_SupplyTargetObj;
  Anchor m_mineTeachUnite;    ///< The unit that clears the mine.
  Anchor m_mineTeachMoveEnd;  ///< A cell.
  Anchor m_mineTeachTarget;
  Anchor m_bunkerTeachUnite;  ///< The unit that builds the bunker.
  Anchor m_bunkerTeachPos;    ///< A cell.
  Anchor m_addGeneralObj;     ///< Chosen in battle; no file holds it.

  void loadFromFile(engine::BinaryReader& reader, const BoardLogic& board);
  void saveToFile(engine::BinaryWriter& writer) const;
};

}  // namespace cvn

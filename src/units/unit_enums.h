#pragma once

// The numbers of these are stored in level files and saves.

namespace cvn {

/// A lasting state that an order puts a unit in.
enum class workstate {
  WORK_STATE_NONE = -1,
  WORK_STATE_BUILDING,
  WORK_STATE_REMOVE,      ///< The order to clear a mine; no unit stays in this state.
  pWORK_STATE_QianFu,     ///< Camouflaged.
  WORK_STATE_BeiChaiXie,  ///< Pinned by anti-tank infantry.
  WORK_STATE_SANSHE,      ///< Scatter fire.
  WORK_STATE_FANGWEI,     ///< A plane on guard.
  WORK_STATE_MAX,
};

/// The label that pairs a guard with the piece that it guards.
enum class AIProtect {
  AI_PROTECT_NONE = -1,
  AI_PROTECT_A,
  AI_PROTECT_B,
  AI_PROTECT_C,
  AI_PROTECT_D,
  AI_PROTECT_E,
  AI_PROTECT_MAX,
};

/// What a decision tree tells a unit to do.
enum class ai_action {
  ai_action_none = -1,
  ai_action_attack,
  ai_action_goattack,
  ai_action_attack_dimian,    ///< Attack on the ground.
  ai_action_attack_buji,      ///< Go to resupply.
  ai_action_attack_zhanling,  ///< Go to capture.
  ai_action_attack_daiji,     ///< Stand by.
  ai_action_changeAi,
  ai_action_shouhu,  ///< Guard.
};

/// Where one tile lies from another.
enum class posType {
  PosType_NONE = -1,
  PosType_ZUO = 0,       ///< Left.
  PosType_YOU = 1,       ///< Right.
  PosType_ZUOSHANG = 1,  ///< Upper left.
  PosType_YOUSHANG = 2,  ///< Upper right.
  PosType_ZUOXIA = 3,    ///< Lower left.
  PosType_YOUXIA = 4,    ///< Lower right.
};

}  // namespace cvn

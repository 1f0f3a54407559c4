#pragma once

#include <string>

namespace cvn {

/// The tags that command buttons carry and the command stack holds. Part of `Global`.
struct CommandTags {
  static constexpr const char* CMD_TAG_INFO = "INFO";
  static constexpr const char* CMD_TAG_STANDBY = "STANDBY";
  static constexpr const char* CMD_TAG_ATTACK = "ATTACK";
  static constexpr const char* CMD_TAG_MOVE = "MOVE";
  static constexpr const char* CMD_TAG_GENERAL = "GENERAL";
  static constexpr const char* CMD_TAG_PRODUCT = "PRODUCT";
  static constexpr const char* CMD_TAG_BUILD = "BUILD";
  static constexpr const char* CMD_TAG_FLYCHANGEMODE = "FLYCHANGEMODE";
  static constexpr const char* CMD_TAG_MICAIFU = "MICAIFU";      ///< Camouflage.
  static constexpr const char* CMD_TAG_FANTANKE = "FANTANK";     ///< Pin a vehicle.
  static constexpr const char* CMD_TAG_SANSHE = "SANSHE";        ///< Scatter fire.
  static constexpr const char* CMD_TAG_BUJI = "BUJI";            ///< Supply.
  static constexpr const char* CMD_TAG_ZHUANGZAI = "ZHUANGZAI";  ///< Load.
  static constexpr const char* CMD_TAG_XIEXIA = "XIEXIA";        ///< Unload.
  static constexpr const char* CMD_TAG_KONGTOU = "KONGTOU";      ///< Airdrop.
  static constexpr const char* CMD_TAG_DILEI = "DILEI";          ///< Defuse a mine.
  static constexpr const char* CMD_TAG_CHAILEI = "CHAILEI";      ///< Dismantle.
  static constexpr const char* CMD_TAG_ZHUANGLEI = "ZHUANGLEI";  ///< Build a structure.
  static constexpr const char* CMD_TAG_ZHENCELEI = "ZHENCELEI";  ///< Detect mines.
  static constexpr const char* CMD_TAG_MOVEEND = "CMD_TAG_MOVEEND";
  static constexpr const char* CMD_TAG_SELECTED = "CMD_TAG_SELECTED";
};

/// The captions of the command buttons, which the start-up translates. Part of `Global`.
struct CommandCaptions {
  std::string cmd_name_info = "Info";
  std::string cmd_name_standby = "Standby";
  std::string cmd_name_attack = "Attack";
  std::string cmd_name_move = "Move";
  std::string cmd_name_general = "General";
  std::string cmd_name_Produce = "Produce";
  std::string cmd_name_Build = "Build";
  std::string cmd_name_FlyChangeMode = "Swirling";
  std::string cmd_name_MiCaifu = "Camouflage";
  std::string cmd_name_FanTanKe = "Anti Vehicle";
  std::string cmd_name_SanShe = "Scatter";
  std::string cmd_name_Buji = "Supply";
  std::string cmd_name_Zhuangzai = "Load";
  std::string cmd_name_xiexia = "Debus";
  std::string cmd_name_kongtou = "Airdrop";
  std::string cmd_name_chailei = "Defuse mine";
};

/// The pictures of the command buttons. Part of `Global`.
struct CommandIcons {
  static constexpr const char* cmd_img_info = "texture/UI/battle/battle_op_5";
  static constexpr const char* cmd_img_standby = "texture/UI/battle/battle_op_2";
  static constexpr const char* cmd_img_attack = "texture/UI/battle/battle_op_3";
  static constexpr const char* cmd_img_move = "texture/UI/battle/battle_op_6";
  static constexpr const char* cmd_img_general = "texture/UI/battle/battle_op_4";
  static constexpr const char* cmd_img_Produce = "texture/UI/battle/battle_op_11";
  static constexpr const char* cmd_img_Build = "texture/UI/battle/battle_op_11";
  static constexpr const char* cmd_img_FlychangeMode = "texture/UI/battle/battle_op_16";
  /// Camouflage.
  static constexpr const char* cmd_imge_MiCaifu = "texture/UI/battle/battle_op_15";
  /// Pin a vehicle.
  static constexpr const char* cmd_imge_FanTank = "texture/UI/battle/battle_op_14";
  /// Scatter fire, off and on.
  static constexpr const char* cmd_imge_Sanshe = "texture/UI/battle/battle_op_24";
  static constexpr const char* cmd_imge_Sanshe_s = "texture/UI/battle/battle_op_24_s";
  /// Supply.
  static constexpr const char* cmd_img_Buji = "texture/UI/battle/battle_op_7";
  /// Load.
  static constexpr const char* cmd_img_Zhuangzai = "texture/UI/battle/battle_op_9";
  /// Unload.
  static constexpr const char* cmd_img_xiexia = "texture/UI/battle/battle_op_8";
  /// Airdrop.
  static constexpr const char* cmd_img_kongtou = "texture/UI/battle/battle_op_10";
  /// Defuse a mine.
  static constexpr const char* cmd_img_pailei = "texture/UI/battle/battle_op_12";
};

/// The pooled markers and effects of the board, by template name. Part of `Global`.
struct BoardMarkers {
  static constexpr const char* m_attackFlag = "attackflag";
  static constexpr const char* m_fanTankFlag = "fanTankflag";  ///< A vehicle to pin.
  static constexpr const char* m_buildFlag = "buildFlag";
  static constexpr const char* m_minewaring = "mine_waring";  ///< A mine on the path.
  static constexpr const char* m_moveFlag = "moveflag";
  static constexpr const char* m_sansheFlag = "sansheflag";  ///< A tile under scatter fire.
  static constexpr const char* m_removeFlag = "removeFlag";
  static constexpr const char* m_flyFlag = "flyflag";
  static constexpr const char* m_AloneMoveFlag = "alonemoveflag";  ///< A step along the path.
  static constexpr const char* m_loadFlag = "load_flag";
  static constexpr const char* m_debuskFlag = "debus_flag";  ///< A tile to unload onto.
  static constexpr const char* m_planeRouteFlag = "planeRouteFlag";
  static constexpr const char* m_bujiFlag = "buji_flag";       ///< A unit to supply.
  static constexpr const char* m_addHpFalh = "addblood_flag";  ///< A unit under repair.
  static constexpr const char* m_shiqiEft = "shiqiFlag";       ///< A morale mark.
  static constexpr const char* m_deadExplosion = "deadExplosion";
  /// Paratroopers landing.
  static constexpr const char* m__eftSanbing = "eft_sangbing";  // NOLINT(*-reserved-identifier)
  static constexpr const char* m_airdropPlane_alliance = "eft_AllianceAirDropPlane";
  /// The Axis' airdrop plane.
  static constexpr const char* m_airdropPlane_sxis = "eft_AxisAirDropPlane";
  static constexpr const char* sangshe_atkeft = "sangshe_atkeft";  ///< A scatter-fire hit.
};

}  // namespace cvn

#pragma once

// The game's enumerations. Their numbers are stored in tables, level files and saves.

#include <type_traits>

namespace cvn {

/// The number of an enumeration value.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
  return static_cast<int>(value);
}

enum class Camp { Camp_none = -1, Camp_Axis, Camp_Allies, Camp_Neutrality, Camp_Max };

/// Difficulty.
enum class game_DiffcultMode {
  game_DiffcultMode_easy,
  game_DiffcultMode_normal,
  game_DiffcultMode_hard,
};
inline constexpr int kDifficultyCount = 3;

/// Language: English, traditional Chinese, simplified Chinese, German.
enum class res_Location {
  res_Location_none = -1,
  res_Location_en,
  res_Location_cht,
  res_Location_ch,
  res_Location_de,
  res_Location_max,
};

/// The store through which the game was sold.
enum class channel {
  channel_none = -1,
  channel_googleplay,
  channel_amazon,
  channel_iosAppStore,
  channel_max,
};

/// The kind of a piece; many unit types share one kind.
enum class pieces_type {
  piece_type_none = -1,
  pieces_type_town,
  pieces_type_village,
  pieces_type_diaobao,          ///< Bunker.
  pieces_type_fangkongzhengdi,  ///< Anti-aircraft position.
  pieces_type_youkuang,         ///< Oil field.
  pieces_type_tiekuang,         ///< Iron mine.
  pieces_type_bubing,           ///< Infantry.
  pieces_type_qibing,           ///< Cavalry.
  pieces_type_tujibubing,       ///< Assault infantry.
  pieces_type_zhuangjiache,     ///< Armoured car.
  pieces_type_tangke,           ///< Tank.
  pieces_type_paobing,          ///< Artillery.
  pieces_type_shandi,           ///< Mountain.
  pieces_type_gonglu,           ///< Road.
  pieces_type_senlin,           ///< Forest.
  pieces_huangmo,               ///< Desert.
  pieces_plane,                 ///< Fighter.
  pieces_motuobing,             ///< Motorcycle troops.
  pieces_fantankebing,          ///< Anti-tank infantry.
  pieces_huoyanbing,            ///< Flame-thrower infantry.
  pieces_medium_tangke,         ///< Medium tank.
  pieces_zhontangke,            ///< Heavy tank.
  pieces_yunbingche,            ///< Troop carrier.
  pieces_jianongpao,            ///< Field gun.
  pieces_fangkongpao,           ///< Anti-aircraft gun.
  pieces_huojianche,            ///< Rocket launcher.
  pieces_hongzhaji,             ///< Bomber.
  pieces_qing_paota,            ///< Light gun turret.
  pieces_zhong_paota,           ///< Heavy gun turret.
  pieces_troop,                 ///< The place of one of the player's troops in a level.
  pieces_heliu,                 ///< River.
  pieces_haiyang,               ///< Sea.
  pieces_qianting,              ///< Submarine.
  pieces_quzujian,              ///< Destroyer.
  pieces_zhanliejian,           ///< Battleship.
  pieces_yunshujian,            ///< Transport ship.
  pieces_tanjian,               ///< Tank destroyer.
  piece_chuanwu,                ///< Dock.
  piece_dilei,                  ///< Land mine.
  piece_zixinghuopao,           ///< Self-propelled gun.
  pieces_max,
};

/// The class under which a troop's kills and damage are tallied.
enum class pieces_battle_type {
  battle_type_none = -1,
  battle_type_bubing,    ///< Infantry.
  battle_type_tanke,     ///< Tanks.
  battle_type_feiji,     ///< Aircraft.
  battle_type_dimian,    ///< Ground guns.
  battle_type_chuan,     ///< Ships.
  battle_type_zhanling,  ///< Occupation.
};

/// A battle resource, and its place in a side's stock.
enum class materials {
  materials_qian,  ///< Money.
  materials_oil,
  materials_steel,
};

/// The special effect of a general's skill.
enum class GeneralSpecialSkillType {
  GENERAL_SPEICLSKILL_NONE = -1,
  GENERAL_SPEICLSKILL_fanji,             ///< Counter-attack.
  GENERAL_SPEICLSKILL_planeFanji,        ///< Counter-attack by aircraft.
  GENERAL_SPEICLSKILL_Lianji,            ///< Follow-up attack.
  GENERAL_SPEICLSKILL_baoJiHuoPao,       ///< Critical hits by artillery.
  GENERAL_SPEICLSKILL_cantoMove,         ///< The enemy cannot move.
  GENERAL_SPEICLSKILL_jianChan,          ///< Lower building costs.
  GENERAL_SPEICLSKILL_huifu,             ///< Recovery.
  GENERAL_SPEICLSKILL_likexingdong,      ///< Acting at once.
  GENERAL_SPEICLSKILL_tigaoshiqi,        ///< Raised morale.
  GENERAL_SPEICLSKILL_baojizhuangjia,    ///< Critical hits by armour.
  GENERAL_SPEICLSKILL_kongjiangjianshe,  ///< Cheaper airdrops.
  GENERAL_SPEICLSKILL_baojibufanji,      ///< No counter-attack after a critical hit.
  GENERAL_SPEICLSKILL_fengshuo,          ///< Blockade.
  GENERAL_SPEICLSKILL_bubingshanbi,      ///< Infantry dodges.
  GENERAL_SPEICLSKILL_ewaiwuzi = 15,     ///< Extra supplies.
};

/// What a skill or a tech changes.
enum class attribute_type {
  attribute_type_none = -1,
  attribute_type_hp,
  attribute_type_atk,
  attribute_type_def,
  attribute_type_move,
  attribute_type_atkRange,
  attribute_type_shiye,  ///< Sight.
  attribute_type_critical,
  attribute_type_combo,
  attribute_type_bullet,
  attribute_type_maxOil,
  attribute_type_criticalHurt,
  attribute_type_cityResource,
  attribute_type_cityAttack,
  attribute_type_cityDefence,
  attribute_type_cityRecover,
  attribute_type_unitRecover,
  attribute_type_max,
};

/// How the value of a skill or a tech is meant.
enum class skillValueType {
  skillValueType_none = -1,
  skillValueType_num,     ///< A flat number.
  skillValueType_pecent,  ///< A fraction of the base value.
  skillValueType_max,
};

/// What a star task asks for.
enum class level_task {
  level_task_none = -1,
  level_task_round,
  level_task_lost,
  level_task_product,
  level_task_killed,
  level_task_OccupyAll,
  level_task_killedAll,
  level_task_max,
};

enum class pay_type {
  pay_type_xunzhang,  ///< Medals.
  pay_type_money,
  pay_type_dollor,             ///< Real money, through the store.
  pay_type_dollorAndxunzhang,  ///< Medals or real money.
};

enum class techtype {
  techtype_None = -1,
  techtype_normal,
  techtype_special,  ///< Grants a special skill.
  techtype_buff,     ///< Works through nearby pieces.
  techtype_max,
};

/// The special skill that a tech grants.
enum class specialTechType {
  activeSkill_None = -1,
  activeSkill_MiCaifu,               ///< Camouflage.
  activeSkill_TanCha,                ///< Probing.
  activeSkill_ChaiXie,               ///< Dismantling.
  activeSkill_FanTanKe = 4,          ///< Pinning a vehicle.
  activeSkill_Yueye_bubing,          ///< Cross-country infantry.
  activeSkill_ZhenCha,               ///< Scouting.
  activeSkill_YueYe_HuoPao,          ///< Cross-country artillery.
  activeSkill_RanShaoDan_huoPao,     ///< Incendiary shells.
  activeSkill_XianDaiKeJi,           ///< Modern technology.
  activeSkill_HuoPaoKeJi,            ///< Gunnery.
  activeSkill_SanShe,                ///< Scatter fire.
  activeSkill_JingZhun,              ///< Precision.
  activeSkill_PaoJiaGaiLiang,        ///< Improved gun carriage.
  activeSkill_MoShiQieHuan,          ///< A plane's change of mode.
  activeSkill_RanShaoDan_ZhanDouJi,  ///< Incendiary rounds for fighters.
  activeSkill_YuanZhu,               ///< Aid.
  activeSkill_ShenQian,              ///< Deep diving.
  activeSkill_Penqishi,              ///< Jet engines.
  activeSkill_Max,
};

/// The event that a daily task counts.
enum class dailyTaskLimit {
  limit_NONE = -1,
  limit_passLevel,
  limit_killEnemyAllLevel,
  limit_killEnemyOneLevel,
  limit_buildNum,
  limit_useSkill,
  limit_unlockTech,
  limit_troopUpgrade,
  limit_generUpgrade,   ///< Promoting a general.
  limit_peixunGeneral,  ///< Training a general.
  limit_watchGg,        ///< Watching an advert.
};

/// Whose progress an achievement follows.
enum class AchieveCampType {
  TYPE_NONE = -1,
  TYPE_AXIS,
  TYPE_ALLINES,  ///< The Allies.
  TYPE_ALL = 100,
};

enum class AchievementType {
  TYPE_NONE = -1,
  TYPE_PASSLEVEL_FIRST,
  TYPE_KILL_ENEMY,
  TYPE_BUILD_BY_BUILDING_OR_SOLDIER,
  TYPE_UNLOCK_SOLDIER_TECH,
  TYPE_UNLOCK_TANK_TECH,
  TYPE_UNLOCK_GUN_TECH,
  TYPE_UNLOCK_PLANE_TECH,
  TYPE_UNLOCK_BUILD_TECH,
  TYPE_COMPLETE_DAILY_TASK,
  TYPE_COLLECT_STARS,
  TYPE_CAR_TO_SUPPLY,
  TYPE_CAR_LOAD_PIECE,
  TYPE_LOWER_MORALE_BY_PIECE,
  TYPE_HAVE_MORE_TROOP,
  TYPE_BETTER_GENERAL,
  TYPE_COMPLETE_GUIDE,
  TYPE_BUILD_AIR_SOLDIER,
  TYPE_COMBINATION,
  TYPE_MAX,
};

/// The kind of building that an extra production row applies to.
enum class extraProductType {
  extraProductType_none = -1,
  extraProductType_town,
  extraProductType_villgae,  ///< Village.
  extraProductType_airport,
  extraProductType_dock,
  extraProductType_max,
};

}  // namespace cvn

#pragma once

// One struct for a row of each design table. Texts are in the language that was loaded.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/masked_int.h"
#include "core/piece_kinds.h"

namespace cvn {

/// In the filters of daily tasks and achievements: any difficulty, any kind of piece.
inline constexpr int kAny = 999;
inline constexpr int kSkillSlots = 5;
inline constexpr int kStarTasksPerLevel = 3;

/// A type of unit, building, mine or terrain.
struct piecesData {
  int mIdx = 0;
  pieces_type mType{};
  int mCoastMoney = 0;     ///< Money to build one.
  int mCostGongOil = 0;    ///< Fuel spent by one move.
  int mBuilCoatOil = 0;    ///< Oil to build one.
  int mCostGongSteel = 0;  ///< Steel to build one.
  int mBuildRound = 0;
  float mHp = 0;
  float mDamage = 0;
  float mDefense = 0;
  int mCostMove = 0;  ///< Movement points to enter its tile; 1000 or more bars the way.
  int mMoveDistance = 0;
  int mAttackDistance = 0;
  std::string mName;
  std::string mDescrib;  ///< Description.
  std::string mPrefabPath;
  std::string mIcon;
  int mShiye = 0;                   ///< Sight in tiles.
  KindMask m_productedIdx = 0;      ///< The kinds that it can produce.
  std::vector<int> m_materials;     ///< The `materials` that it yields each round.
  std::vector<int> m_materialsNum;  ///< How much of each; read through `materialAmount`.
  bool m_attackAble = false;
  bool m_attackPlane = false;
  int m_oilCap = 0;
  int m_bulletCap = 0;
  int m_loadingCap = 0;
  std::array<float, 2> m_terrain{};  ///< Attack and defence bonus for a unit standing on it.
  int m_camp = 0;                    ///< A `Camp` number; 2 serves both camps.
  int m_dropExp = 0;                 ///< Experience for destroying one.
  MaskedInt ConscriptionPrice;       ///< Medals to take the type into a troop.
  int m_conscriptionLevel = 0;
  std::string m_atkAudio;
  std::string m_bombAudio;
  std::string m_moveAudio;
  std::vector<int> m_moveLimit;  ///< Kinds whose tiles it never enters.
  int m_minAtkDis = 0;
  bool m_canAtkLand = false;
  bool m_canAtkSea = false;
  int unlockTaskLevel = 0;  ///< Campaign position from which it can be built.
  int m_upgradeMoneyBase = 0;
  int m_unlockShopidx = 0;     ///< The shop item that unlocks it, or -1.
  int m_canTroopViewShow = 0;  ///< 0 lists it in the catalogue of the troop screens.

  bool isSeaForce() const { return hasKind(kShipKinds, mType); }
  bool isAirForce() const { return hasKind(kAircraftKinds, mType); }
  /// Neither ship nor aircraft, so also true of buildings and terrain.
  bool isLandForce() const { return !isSeaForce() && !isAirForce(); }
  /// Is a paratrooper type.
  bool isSanBing() const;
  /// Can attack a submarine.
  bool canAttackQianting() const;
  /// The amount that goes with `m_materials[position]`; 0 when the table gives none.
  int materialAmount(std::size_t position) const;
};

struct GeneralData {
  /// Infantry, armour, artillery, aircraft, ships, movement.
  using Abilities = std::array<int, 6>;

  int m_idx = 0;
  std::string m_name;
  std::string m_describ;
  Abilities m_Ability{};
  Abilities m_Ability_coe{1, 1, 1, 1, 1, 1};  ///< Levels per extra point of each ability.
  MaskedInt Price;                            ///< Medals to recruit him.
  std::string m_icon;
  MaskedInt upgradePrice;  ///< Base money price of a promotion.
  int m_maxjunxian = 0;    ///< Highest rank.
  /// The skill fixed in each slot; -1 where training fills it.
  std::array<int, kSkillSlots> skillidx{-1, -1, -1, -1, -1};
  int m_skillNumMax = 0;  ///< The highest slot that he can use.
  std::string m_flag;
  bool m_canBuy = false;
  int m_camp = 0;  ///< A `Camp` number; 2 serves both camps.
  MaskedInt TrainPrice;
  int m_unlockShopidx = 0;  ///< The shop item that sells him, or -1.

  /// His bonus factor for units of that kind; 0 for kinds outside the five arms.
  float getCoeByType(pieces_type type, int level) const;
  /// His bonus factor for movement.
  float getMoveCoe(int level) const;
};

struct skillData {
  int m_id = 0;
  std::string m_name;
  std::string m_describ;  ///< "%A" stands for the value; see `getDescrib`.
  float m_baseValue = 0;
  float m_valueCoe = 0;  ///< Added per level.
  std::string m_icon;
  KindMask m_linkPieces = 0;  ///< The kinds that it acts on.
  attribute_type m_attribute{};
  skillValueType m_valueType{};
  int m_rang = 0;  ///< Range in tiles.
  GeneralSpecialSkillType m_skillName{};
  int m_skillRound = 0;
  int m_maxLev = 0;
  int m_effectid = 0;
  int m_studyRandom = 0;  ///< The chance that training teaches it.
  int m_makeCamp = 0;

  float valueAt(int level) const { return m_baseValue + m_valueCoe * static_cast<float>(level); }
  /// The description with the value at that level filled in.
  std::string getDescrib(int level) const;
};

struct LevelData {
  int mId = 0;
  int mBattleValue = 0;  ///< Stars needed to enter.
  std::string m_location;
  std::string mName;
  float mTimeLimit = 0;
  std::array<MaskedInt, kDifficultyCount> mMoney{};
  MaskedInt Xunzhang;              ///< Medals: the last entry of `XunzhangBonus`.
  std::vector<int> XunzhangBonus;  ///< Medals for each star, at task + 3 x difficulty.
  int mScaleX = 0;                 ///< -1 where the player's units face the other way.
  int mEndCinema = 0;              ///< The cut-scene after victory; negative for none.
  int m_maxUnit = 0;
  std::vector<int> mTaskIds;  ///< Star tasks, at task + 3 x difficulty.
  std::string mIcon;
  std::string mPrefab;
  std::string mDescrib;
  std::string mMusic;
  int m_lastId = 0;     ///< The level to be passed first; negative for none.
  int m_realLevel = 0;  ///< Campaign position; from `Global.m_maxLevel` on, an extra level.
  bool m_isOnlySeaHelper = false;  ///< Troops may field ships but no land units.

  /// Where a star task of a difficulty stands in `mTaskIds` and `XunzhangBonus`.
  static int starPlace(int task, int difficulty) { return task + kStarTasksPerLevel * difficulty; }

  /// The money reward of a difficulty; 0 for a number that is none.
  int getMoney(int difmode) const;
  void setMoney(int difmode, int value);
};

/// A star task.
struct levelStarTast {
  int mId = 0;
  std::string mDescrib;
  level_task mType{};
  int mValue = 0;
};

struct shopData {
  int idx = 0;
  std::string m_name;
  std::string m_describ;
  MaskedInt Price;   ///< Medals, money or cents, as `m_payType` says.
  MaskedInt Price2;  ///< Cents, for an item that is sold for medals too.
  pay_type m_payType{};
  int m_pageIdx = 0;
  std::string m_icon;
  std::string m_priceicon;
  std::string m_gitfIcon;  ///< The picture of the gift offer.
  Camp m_camp{};
  std::string m_pseudoPrice;          ///< The former price, shown beside the real one.
  MaskedInt Xunzhang;                 ///< Medals granted.
  MaskedInt General;                  ///< The general granted, or -1.
  MaskedInt Money;                    ///< Money granted.
  std::string m_gpKey;                ///< Product id in the store.
  std::vector<piecesData> pieceIdxs;  ///< Empty in the table; a screen may fill its own copy.
  int m_hotscale = 0;                 ///< 1 marks a hot sale.
  std::string m_off;                  ///< The picture of the discount badge.
};

struct TechData {
  int m_id = 0;
  std::string m_name;
  std::string m_describ;
  std::vector<int> m_baseId;  ///< Techs needed first; -1 for none.
  attribute_type m_attributeType{};
  KindMask m_linkPieces = 0;  ///< The kinds that it acts on.
  int m_techTypeTemp = 0;     ///< The category of target that it is a bonus against, or -1.
  float m_Value = 0;
  skillValueType m_ValueType{};
  std::string m_icon;
  int m_time = 0;  ///< Seconds of research.
  int m_costCash = 0;
  int m_costMedal = 0;
  int m_finishCost = 0;  ///< Medals to finish at once.
  specialTechType m_specialType{};
  techtype m_techType{};
  int m_effectArange = 0;         ///< Range of a buff in tiles; 0 or less is always on.
  std::vector<int> m_BuffPieces;  ///< The pieces that set a buff off.
  int m_BuffType = 0;             ///< 0: `m_BuffPieces` holds type ids; otherwise kinds.
  std::string m_otherDes;
};

struct dailyTask {
  int idx = 0;
  std::string m_des;
  std::string m_rewardNum;
  int m_limitType = 0;  ///< At most one task of a group is drawn a day; -1 for no group.
  dailyTaskLimit m_dailyType{};
  int m_levelType = 0;            ///< The difficulty that counts, or `kAny`.
  std::vector<int> m_excuteMber;  ///< The acting kinds that count.
  std::vector<int> m_tarMber;     ///< The target kinds that count.
  int m_dailyTarNum = 0;          ///< The count to reach.
  int m_unlockLevel = 0;          ///< Drawn once this level (-1: none) ...
  int m_levelDif = 0;             ///< ... is passed on this many difficulties.
};

struct TipsFrameData {
  int m_index = 0;
  std::string m_content;
};

/// The tips tour of one panel.
struct TipsData {
  int m_id = 0;
  std::vector<TipsFrameData> mFrames;
};

/// One line of a cut-scene.
struct CinameFrame {
  std::string mHeadIcon;
  std::string mContent;
  int mPos = 0;  ///< The speaker's side of the screen.
  std::string mName;
};

struct Cinema {
  int mId = 0;
  std::vector<CinameFrame> mFrames;
};

/// One stage of an achievement.
struct AchieveFrameData {
  static constexpr int kRewardMoney = 1001;
  static constexpr int kRewardMedals = 1002;

  int m_idx = 0;
  std::string m_name;
  std::string m_des;
  std::vector<int> m_rewardType;  ///< Money, medals, or else a general's id.
  std::vector<int> m_rewardNum;
  int m_targetNum = 0;
  /// In a combination group, the event that this stage waits for.
  AchievementType m_childType = AchievementType::TYPE_NONE;
  int m_levelType = 0;            ///< The difficulty that counts, or `kAny`.
  std::vector<int> m_excuteMber;  ///< The acting kinds that count.
  std::vector<int> m_tarMber;     ///< The target kinds that count.
  int m_groupId = 0;
};

struct AchieveGroupData {
  int m_id = 0;
  AchieveCampType m_campType{};
  AchievementType m_groupType{};
  std::vector<AchieveFrameData> m_frameList;
};

/// A unit type that the computer's buildings of one kind and camp may also produce.
struct ExtraProduct {
  int m_unitId = 0;
  int m_camp = 0;
  extraProductType m_productType{};
};

}  // namespace cvn

#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "profile/tech_logic.h"
#include "units/combat_rules.h"
#include "units/markers.h"
#include "units/path_finding.h"
#include "units/piece_records.h"
#include "units/unit_enums.h"
#include "units/unit_kinds.h"

namespace engine {
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace cvn {

class BoardLogic;
class BoardTile;
class PiecesChildData;
struct AILogicData;
struct troopData;

/// Anything that stands on the board: a unit, a building, a mine or a patch of terrain.
/// Each group of members below has a source file of its own, named in its heading.
class PiecesLogic final : public engine::Component, public TechSubject {
 public:
  using Tiles = std::vector<BoardTile*>;
  /// Raised with the unit whose move has ended.
  using MoveEndDelegate = engine::Signal<PiecesLogic&>;

  static void describe(engine::Schema& schema);

  // ---- What it is (pieces_logic.cpp)

  int mPiecesIdx = 0;
  piecesData mPiecesData;            ///< Its own copy of its row of the table.
  int m_guid = 0;                    ///< Unique within a battle.
  static inline int m_maxpGuid = 0;  ///< The next free guid.
  bool isdynamic = false;            ///< Made during the battle, so it takes the next guid.
  bool isOnBattleView = false;       ///< A figure in the close-up fight, and no piece of the board.

  pieces_type getPieceType() const { return mPiecesData.mType; }
  bool is(pieces_type kind) const { return getPieceType() == kind; }
  bool isAnyOf(KindMask kinds) const { return hasKind(kinds, getPieceType()); }
  /// Is a land mine.
  bool isDiLei() const { return is(pieces_type::piece_dilei); }
  bool isTerrain() const { return isAnyOf(kTerrainKinds); }
  bool isMapData() const { return isTerrain(); }
  /// Can be captured.
  bool canOccupied() const { return isAnyOf(kCapturableKinds); }
  /// Terrain or a capturable building: something that units stand on.
  bool isGround() const { return isAnyOf(kGroundKinds); }
  bool isBuildPiece() const { return isAnyOf(kFortificationKinds); }
  bool isNavy() const { return isAnyOf(kShipKinds); }
  bool isPlane() const { return isAnyOf(kAircraftKinds); }
  /// Is infantry.
  bool isBubing() const { return isAnyOf(kInfantryKinds); }
  /// Is an infantry gun or a field gun.
  bool isPao() const { return isAnyOf(kFieldGunKinds); }
  bool isAntiaircraftGun() const { return is(pieces_type::pieces_fangkongpao); }
  /// Can fight.
  bool canBattleAble() const { return mPiecesData.mAttackDistance > 0 && mPiecesData.m_attackAble; }
  /// Can capture.
  bool occupyAble() const { return isBubing(); }
  /// No kind of piece drops or supplies by itself; these are orders of other pieces.
  bool dropAble() const { return false; }
  bool supplyAble() const { return false; }
  bool hasSkill(specialTechType skill) const { return TechLogic::getIsHasSkill(this, skill); }
  void setDynamic() { isdynamic = true; }

  // ---- Whose it is and where (pieces_logic.cpp)

  int countryIdx = -1;
  int countryCamp = -1;
  bool isFriend = false;              ///< A level's ally of the player, which the computer plays.
  bool m_isPlayerAi = false;          ///< On the player's side, but played by the computer.
  int m_troopId = -1;                 ///< The troop of the player's army that it stands for.
  BoardTile* m_tileObject = nullptr;  ///< Null while it is carried, and once it is removed.
  bool m_isMoved = false;
  bool m_isAttack = false;  ///< Has attacked in this round.

  BoardTile* tile() const { return m_tileObject; }
  /// Takes the tile's top slot, pushing the building or terrain there under it, or as a mine the
  /// mine slot. The figure is not moved.
  void enterTile(BoardTile& tile);
  /// Gives up its slot; what it stood on comes back to the top.
  void leaveTile();
  /// The building or terrain that it stands on, or null.
  PiecesLogic* ground() const;
  bool isPlayerCountry() const;
  bool isPlayerCamp() const;
  /// Of the player's camp, and not played by the computer.
  bool isPlayerControlled() const { return !m_isPlayerAi && isPlayerCamp(); }
  /// It has left the battle, though its object may last until the end of the frame.
  bool isRemoved() const { return m_isRemoved; }
  /// Null without a troop, or when the troop has left the profile.
  troopData* getTroopData() const;
  void addTroopBattleNum() const;

  /// The counter of `Global` that it belongs in: `m_curEnemyNum`, `m_curPlayerUnitNum` or null.
  int* unitCounter() const;
  /// Enters it in that counter and takes it out of any other.
  void updateUnitCounters();
  /// Hands it and its cargo to another country, with flag, markers and counters. Not its sight.
  void changeSide(int country, int camp);

  // ---- Hit points, experience and sight (pieces_logic.cpp)

  float m_allHp = 0;
  float m_curHp = 0;
  int m_level = 0;
  int m_exp = 0;  ///< A troop keeps its experience in the profile instead.
  int m_killNum = 0;
  static constexpr auto m_levelMole = kLevelBonus;  ///< The bonus of each level.
  Tiles shiyeList;                                  ///< The tiles in whose fog it counts.

  float getMaxHp() const { return m_allHp; }
  float getCurHp() const { return m_curHp; }
  float health() const { return shareOf(m_curHp, m_allHp); }
  /// Neither clamps nor touches the bar.
  void setHp(float hp) { m_curHp = hp; }
  void addHp(float v);
  void addExp(int num);
  void addKillNum() { ++m_killNum; }
  int getKillNum() const { return m_killNum; }
  /// The range of its sight.
  int getShiyeVal() const;

  // ---- Set-up (piece_setup.cpp)

  /// Gives it its values, place and markers. Runs once: at its start, unless called earlier.
  void setUp();

  // ---- Level files and saves (piece_records.cpp)

  serializedData m_serializedData;
  bool m_isNeedLoadserializedData = false;  ///< `m_serializedData` waits to be applied.
  bool m_isFromserialized = false;

  /// Throws `engine::FormatError`.
  void loadPiecesData(engine::BinaryReader& reader);
  void apply(const PieceLevelRecord& record);
  void writeExportData(engine::BinaryWriter& writer) const;
  serializedData savedState() const;
  void writeToStream(engine::BinaryWriter& writer) const { savedState().write(writer); }
  void executeSerialized();

  // ---- Fuel, ammunition and recovery (supplies.cpp)

  int m_curOil = 0;
  int m_allOil = 0;
  int m_curBullet = 0;
  int m_allBullet = 0;

  int getCurOil() const { return m_curOil; }
  int getAllOil() const { return m_allOil; }
  int getCurBullet() const { return m_curBullet; }
  int getAllBullet() const { return m_allBullet; }
  /// What it lacks of fuel, of ammunition and of hit points.
  int getOilBujiNum() const { return m_allOil - m_curOil; }
  int getBulletBujiNum() const { return m_allBullet - m_curBullet; }
  float getHpBuji() const { return m_allHp - m_curHp; }
  /// Needs supplies.
  bool needBuji() const { return m_curOil < m_allOil || m_curBullet < m_allBullet; }
  /// Has the fuel for a move.
  bool cheackMoveByOil() const { return isPlane() || m_curOil >= mPiecesData.mCostGongOil; }
  /// Has ammunition.
  bool cheackAttackByBullet() const { return m_curBullet > 0; }

  /// Spends the fuel of a move or, for a plane, of a turn.
  void costOil();
  /// Spends a round of ammunition.
  void useButtle();
  /// These answer how much was taken.
  int addOil(int num);
  int addBullet(int num);
  void fullOil();
  /// Fills to the table's capacity, without what techs add.
  void fullBullet();
  void setCurOil(int v);
  /// Gives back the fuel of a move.
  void resumeOil();
  /// These bring the warnings back after a save is continued.
  void updateOil();
  void updateBullet();
  /// The healing of one turn.
  void checkRecover();
  float checkCityBuildRecover() const;
  float checkGeneralRecover() const;

  // ---- Move range and selection (move_range.cpp, selection.cpp)

  Tiles moveAblePath;  ///< Where it may end its move; for a building, where it may drop troops.
  Tiles canmoveTile;   ///< Those and the tiles that it may only pass.
  MarkerSet mMoveFlag;
  mutable int teachmove = -1;  ///< The movement that techs add, once known.

  int getBaseMoveDistance() const;
  /// The movement that generals add.
  int getGeneralMoveDis() const;
  int getMoveDistance() const;
  /// Empties both lists and searches the range from `from`.
  void findMoveRange(BoardTile& from);
  bool canMoveTo(const BoardTile* bt) const;

  void selected(BoardTile& btl);
  void unSelected();
  void showMoveAblePath();
  void disMoveAblePath();
  void clearMoveAbleList() { moveAblePath.clear(); }
  /// Forgets the vehicles that it could pin.
  void clearFanTankkAbleList();
  void clearBuildAbleList();
  void clearRemoveBuildAbleList();

  // ---- Paths (path_finding.cpp)

  std::vector<Point> m_finPoint;  ///< The nodes of the last search.
  Tiles m_aloneMovePath;          ///< The path found, from the destination back to its own tile.
  MarkerSet mAloneMoveFlag;

  /// Finds and shows the path to a tile of `canmoveTile`; any other tile leaves it empty.
  void showMovePath(BoardTile& tar);
  void FindPath(Point& start, Point& end);
  void showMoveAlonePath();
  void disAloneMoveAblePath() { mAloneMoveFlag.clear(); }
  /// Paths are drawn without directions.
  static posType getPosType(const BoardTile&, const BoardTile&) { return posType::PosType_NONE; }

  // ---- Moving (movement.cpp)

  MoveEndDelegate m_moveEndCallback;

  void moveEnd();
  template <class Owner, class Action>
  void addMoveEndCallback(Owner* owner, Action act) {
    m_moveEndCallback.connect(owner, std::move(act));
  }
  void removeMoveEndCallback(const engine::Object* owner) { m_moveEndCallback.disconnect(owner); }
  void clearAllMoveEndCallback() { m_moveEndCallback.clear(); }

  // ---- Cargo and airdrops (transport.cpp, airdrop.cpp)

  std::vector<engine::Ref<PiecesLogic>> m_zhuangzai;  ///< Its cargo, the last loaded at the back.
  bool m_isdroping = false;                           ///< Was unloaded in this round.
  MarkerSet mFlyFlag;

  /// Takes a unit aboard.
  void Zhuangzai(PiecesLogic& p) { m_zhuangzai.emplace_back(&p); }
  /// Hands out the unit loaded last, or null.
  PiecesLogic* popZhuangzaiList();
  /// How many units it carries.
  int getCurZhuangzaiNum() const { return static_cast<int>(m_zhuangzai.size()); }
  bool loadAble() const { return getCurZhuangzaiNum() < mPiecesData.m_loadingCap; }
  /// Is a source of supplies.
  bool canBuji() const { return isAnyOf(kSettlementKinds) || is(pieces_type::pieces_yunbingche); }

  bool canProductAble() const;
  /// Finds and shows where it can drop paratroopers.
  void showCanKongTou();
  void showFlyAblePath();
  bool canAirdrop(const BoardTile* bt) const { return canProductAble() && canMoveTo(bt); }
  void disFlyAblePath();

  // ---- Attack and defence (damage.cpp)

  bool damgeContinesCritical = false;  ///< Its last attack value was a critical hit.
  int m_ranShaoBullet = 0;             ///< Incendiary rounds left.
  bool m_isRanShao = false;            ///< Is burning.
  int m_isRanShaoNum = 0;              ///< Rounds of burning left.
  float m_ranshaoVal = 0;              ///< The damage of each.

  /// Its attack value against a target, with the roll for a critical hit.
  float getDamage(const PiecesLogic* target);
  /// Its defence against an attacker.
  float getDefense(const PiecesLogic* target) const;
  /// Takes a hit of the attacker `target`, or of fire, and answers the loss. `isSkill` never kills.
  float excuteDamage(float damage, PiecesLogic* target, bool isSkill = false);
  bool fightBackAble(const PiecesLogic* enemyp, BoardTile& atackerTile, BoardTile& myTile) const;
  float getFightBackDamage(const BoardTile& atackerTile);
  /// One round of burning, which may destroy it. Nothing when it is not on fire.
  void tickBurning();
  pieces_battle_type getBattleType() const;
  float getSuppressData(pieces_type mtype) const;
  bool isSuppress(pieces_type mtype) const { return getSuppressData(mtype) > 1; }
  bool DamgeContinesCritical() const { return damgeContinesCritical; }

  float getBaseAtk() const;
  float getBaseDef() const;
  /// What generals, auras and nearby techs add, as a fraction.
  float getDamagePlusPecent() const;
  float getDefensePlusPecent() const;
  /// The same in points.
  float getGeneralDamage() const { return getBaseAtk() * getDamagePlusPecent(); }
  float getGeneralDef() const { return getBaseDef() * getDefensePlusPecent(); }
  /// The flat bonuses of nearby techs.
  int getSurAtk() const;
  int getSurDef() const;
  float getGeneralSkillValueDamage(const PiecesLogic* pl2) const;

  // ---- Targets (attack_targets.cpp)

  Tiles attackAbleTile;
  Tiles attackRangeTile;
  MarkerSet mAttackFlag;

  int getAttackDistance() const;
  /// Can be attacked.
  bool attackedAble() const { return !isGround() && !isCamouflaged(); }
  /// Its weapons reach the air, the sea or the land, wherever `target` is.
  bool reachesDomainOf(const PiecesLogic& target) const {
    return reachesDomainOf(mPiecesData, target);
  }
  /// Whether weapons of that type would, before there is a unit of it.
  static bool reachesDomainOf(const piecesData& weapon, const PiecesLogic& target);
  /// False for a towed gun, unless a tech or the leader's skill helps it.
  bool canFireAfterMoving() const;
  /// Its shots also hit the tiles around the target.
  bool firesScatterShots() const;
  /// The cells its fire reaches from `stand`: around peaks, and not nearer than its least range.
  Tiles rangeFrom(const BoardTile& stand) const;
  /// Whether the piece on `tile` is one it may fire at, once it is in range.
  bool canTarget(const BoardTile& tile) const;
  void getAttackAbleList(BoardTile& btl);
  /// The targets that it would have after a move to `standtile`.
  void getAttackAbleListAtOtherTile(BoardTile& standtile, bool showatkflag);
  bool attackAble(const BoardTile* bt) const;
  void showAttackAblePath();
  void disAttackAblePath() { mAttackFlag.clear(); }
  void clearAttackAbleList();
  /// The nearest target, or null.
  BoardTile* getNearsetAtkTarget() const;
  /// Adds the tiles next to it that a scatter shot of `atker` at it also hits.
  void getSurroundEnemy(Tiles& list, const PiecesLogic& atker) const;
  /// Adds the tiles next to it.
  void getSurrodTile(Tiles& list) const;

  // ---- Morale (morale.cpp)

  int m_shiqi = 0;                       ///< Morale.
  int m_baoweiShiqi = 0;                 ///< The level of encirclement that it has paid for.
  engine::Ref<engine::Node> m_shiqiEft;  ///< The morale arrow on show.

  /// Its morale.
  int getShiqi() const { return m_shiqi; }
  void addShiqi(int sq) { m_shiqi = clampMorale(m_shiqi + sq); }
  /// Shows the morale arrow.
  void updateShiqiFlag(bool up);
  void disShiqiEft();
  static engine::Routine playsoundDelay(float t, std::string str);

  // ---- Building and yield (production.cpp)

  int m_createRound = 0;  ///< Rounds until this structure is finished.
  Tiles canBuild;
  MarkerSet mCanBuildFlag;

  void showBuildAblePath();
  int getCanBuildBoardNum() const { return static_cast<int>(canBuild.size()); }
  bool isCanBuild(const BoardTile* tile) const;
  /// Sets it to work on a structure or mine that was just placed for it, and counts that as built.
  void startBuilding(PiecesLogic& structure);
  void addBuildRound();
  void clearBuildState();
  /// What it yields each round.
  int getProductedGold() const { return yieldOf(materials::materials_qian); }
  int getProductedOil() const { return yieldOf(materials::materials_oil); }
  int getProductedSteel() const { return yieldOf(materials::materials_steel); }

  // ---- Work states (work_states.cpp)

  workstate m_workState = workstate::WORK_STATE_NONE;
  int m_curWorkRound = 0;
  engine::Ref<PiecesLogic> m_WorkPieces;  ///< The structure that it is building.
  engine::Ref<engine::Node> m_workStateFlag;
  Tiles buildTile;  ///< The mines that it can clear.
  MarkerSet mCanRemoveFlag;
  Tiles removeTanTileList;  ///< The vehicles that it can pin.
  MarkerSet mFanTankFlag;   ///< Their markers.
  MarkerSet mSanSheFlag;    ///< The preview of a scatter shot.

  bool isCamouflaged() const { return m_workState == workstate::pWORK_STATE_QianFu; }
  /// Null once the structure is gone.
  PiecesLogic* m_workPiece() const;
  void changeWorkState(workstate state, PiecesLogic* workTar = nullptr);
  /// At the start of its country's turn: counts its state down and frees it to act.
  void upkeepWorkState();
  void showWorkStateEft();
  /// Refreshes the number of rounds on its marker.
  void updaeWorkStateNum();
  void hideWorkStateEft();

  bool ClearMineAble() const;
  void showRemoveAblePath(const BoardTile& targetTile);
  bool isCanRemovePieces(const PiecesLogic* pl) const;
  engine::Tween MineShowOut();
  engine::Tween MineDismiss();

  void getCanRemoveTank();
  void showRemoveTankAble();
  /// There is a vehicle that it can pin.
  bool isShowFanTank();
  /// It can pin the vehicle on that tile.
  bool canFanTankAble(const BoardTile* board) const;

  /// Shows and hides the preview of a scatter shot.
  void showSanSheAtk();
  void disSansheAblePath() { mSanSheFlag.clear(); }

  // ---- Its general (general_skills.cpp)

  int m_GeneralId = -1;
  int m_GeneralLevl = 0;  ///< The general's level.

  int GeneralIdx() const { return m_GeneralId; }
  int GeneralLevel() const { return m_GeneralLevl; }
  /// The general's row of the table, or null.
  const GeneralData* general() const;
  /// A general that the table lacks leaves it without one.
  void setGeneral(int idx);
  void SetGeneralLevel(int level);
  void showGeneralHead(const GeneralData* dg);
  /// The sum of its general's passive skills for its own kind or that of `pl2`.
  float getGeneralSkillVal(attribute_type attr, skillValueType valueType,
                           const PiecesLogic* pl2 = nullptr) const;
  /// Shows the icon of the leader's skill; `isDefault` is the size for buildings.
  void addGeneralSkillBufIcon(std::string_view sprite, bool isDefault);
  void removeGeneralSkillBufIcon();

  // ---- The computer's notes on it (ai/)

  std::string m_AIName;                                   ///< The decision tree in use.
  std::string m_AINameDefence;                            ///< The other one.
  AIProtect m_curProtectId = AIProtect::AI_PROTECT_NONE;  ///< Its own label.
  AIProtect m_tarProtectID = AIProtect::AI_PROTECT_NONE;  ///< The label of the piece it guards.
  BoardTile* m_aiTempObject = nullptr;                    ///< The target of the current action.
  ai_action m_curAiAction = ai_action::ai_action_none;
  bool m_isCanAiAtk = true;

  void changeAi() { m_AIName.swap(m_AINameDefence); }
  /// Decides and acts. At once or later, exactly one `ToNextAIByDelay` or end of a fight follows.
  void excuteAi();
  /// Tests one node of a decision tree, which may note a target.
  bool cheachAIState(const AILogicData& logicdata);
  /// Moves as near to that tile as it can, and attacks from there.
  void moveForTarget(BoardTile& taret);
  /// The tile of its range nearest to the target, or null.
  BoardTile* getMoveEndTileForTarget(const BoardTile& objtarget) const;
  /// The tile of its range nearest to the nearest enemy, or any when there is none.
  BoardTile* getTileFromMoveList() const;
  BoardTile* getHPLowestAtkTarget() const;
  /// Attacks the weakest enemy in range, or ends the action.
  void excuteAiAttack();
  engine::Routine aiMove(BoardTile* endtile);
  engine::Routine aiAttack(BoardTile* target);
  /// Hands the turn back to the driver.
  static void ToNextAIByDelay();

  // ---- Looks (piece_looks.cpp, piece_effects.cpp)

  engine::Ref<engine::SpriteRenderer> m_myRender;
  engine::Ref<engine::Skeleton> m_skelAnimation;
  engine::Ref<PiecesChildData> m_pieceChildData;
  /// Holds the bar, the flags and the warnings, and is never mirrored with the piece.
  engine::Ref<engine::Node> m_badges;
  engine::Ref<engine::Node> m_HpPecent;  ///< The fill of the bar; its parent is the frame.
  engine::Ref<engine::SpriteRenderer> m_flagSprite;
  engine::Ref<engine::Node> m_lowOilFlag;
  engine::Ref<engine::Node> m_lowBulletFlag;
  engine::Ref<engine::Node> m_troopFlag;
  engine::Ref<engine::Node> m_generalFlag;
  engine::Ref<engine::SpriteRenderer> m_GeneralHead;
  engine::Ref<engine::Node> m_levelFlag;
  engine::Ref<engine::SpriteRenderer> m_LevelRender;
  engine::Ref<engine::Node> m_addBloodFlag;   ///< Shows that it will be resupplied here.
  engine::Ref<engine::Node> m_moveflag;       ///< Shows that it can still act.
  engine::Ref<engine::Node> m_fireTransform;  ///< Its muzzle.
  std::string m_atkAnimaName = "attack";
  std::string m_atkEft = "atkEft_pao";  ///< The pool of its attack effect; at first a gun's.
  bool m_ishide = false;                ///< Hidden by the fog.

  engine::Skeleton* Animation() const { return m_skelAnimation; }
  /// Is hidden by the fog.
  bool isInMiwu() const { return m_ishide; }
  void hide();
  void show();
  /// Shows or conceals a mine, whatever the fog.
  void isShowRender(bool show);
  bool isRenderShow() const { return m_isRendered; }
  /// Makes a mine faint among trees.
  void setDileiApha();
  /// Shows the flag and the colour of its present owner.
  void updateFlag();
  /// Shows its hit points on the bar.
  void updateHpPecent();
  /// Switches its can-act marker, if it has one.
  void showCanAct(bool canAct);
  bool showsCanAct() const { return m_moveflag && m_moveflag->isActive(); }
  bool facesLeft() const { return node().localScale().x < 0; }
  /// Turns the figure and keeps its badges readable.
  void face(bool left);
  /// Where it rests on a tile, at the depth of its kind.
  engine::Vec3 restingPlace(const BoardTile& on) const;
  /// Moves it to the depth of its kind, or to the depth given.
  void resetDepth();
  void setDepth(float z);
  void changeAnimation(std::string_view animName, float alpha);
  void showAddHpFlag();
  void disAddHpFlag();
  /// Marks the tiles that it sees.
  void showShiye();

  /// The pool from which `getAttackEft` takes the effect.
  std::string attackEffectName() const;
  /// Starts its attack animation and effect. The caller returns the effect to its pool.
  engine::Node* getAttackEft(float animaScale, bool isFromMap);
  /// Floats a loss above it; `baoji` marks a critical hit.
  void showDamage(int d, bool baoji);
  void showDeadEft();
  void showToastText(const std::string& msg, float t);

  // ---- What techs ask of it (pieces_logic.cpp)

  pieces_type techKind() const override { return getPieceType(); }
  bool usesPlayerTechs() const override { return isPlayerCamp(); }
  std::span<const int> enemyTechs() const override;
  TechTarget techTarget() const override;
  std::vector<Nearby> piecesWithin(int range) const override;

 private:
  friend class PieceManager;

  void onCreate() override;
  void onStart() override { setUp(); }
  void onDestroy() override;

  void deployTroop();
  void computeMaxima();
  void takeFreshValues();
  void takeValues();
  void takePlace();
  void setUpLooks();
  void showTroopBadge();
  void showLevel();
  void showVisibility();
  void showFiguresOnly();
  void showOwnerMarks();
  bool hasActionLeft() const;
  void dropOverlays();
  void storeTroopHealth() const;
  void enterCounter(int* counter);

  bool isLowOnFuel(int planeMovesInReserve) const;
  void showWarning(engine::Node* warning, bool shown) const;
  void noteLowSupplies() const;

  float withCriticalHit(float value);
  void ignite(float damage);
  void showFlame(bool shown);
  void addTroopDefsDamage(int loss) const;
  void addTroopAtkDamage(int loss) const;
  void setTroopAtkDamage(pieces_battle_type victim, int loss) const;
  void setTroopKilledNumm(pieces_battle_type victim) const;
  void perish(const PiecesLogic* killer);
  bool isInScatterOf(const PiecesLogic& shooter) const;
  bool isSparedBy(const PiecesLogic& shooter) const;

  int yieldOf(materials kind) const;
  void clearMine(PiecesLogic& mine);
  void enterState(workstate state, int rounds);
  void putUpWorkMarker(std::string_view prefab, engine::Vec3 place, float scale);
  void toggleScatterFire();
  void toggleGuard();
  ai_action decideAction();
  void pursueTarget();
  void approachOrHold(BoardTile* goal);
  void goAndAttack(BoardTile* destination, bool followIntoFog);
  std::optional<float> makeAiMove(BoardTile& destination, bool withSound);
  engine::Node& badgeRoot() const { return m_badges ? *m_badges : node(); }

  /// The best value so far of each group of passive skills.
  mutable std::map<int, float> m_checkId;
  Point m_pathStart;
  int* m_countedIn = nullptr;
  float m_opacity = 1;
  bool m_isRendered = true;
  bool m_isSetUp = false;
  bool m_isRegistered = false;
  bool m_isRemoved = false;
};

}  // namespace cvn

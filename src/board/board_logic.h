#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/board_tile.h"
#include "board/game_event.h"
#include "board/teach_data.h"
#include "core/records.h"
#include "core/turn_data.h"
#include "engine/math.h"
#include "engine/ordered_map.h"

namespace cvn {

using TileList = std::vector<BoardTile*>;
using PieceRef = engine::Ref<PiecesLogic>;

/// The battle controller, on the root of a map template and reached through `Global.mBoardLogic`.
/// Each group below names the source file that holds its rules.
class BoardLogic : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  // The cells (board/grid.cpp)

  /// Top row first, each from left to right.
  std::vector<engine::Ref<BoardTileLogic>> board;
  float mtileW = 0.55f;
  float mtileH = 0.48f;
  int mtileNum_W = 0;
  int mtileNum_H = 0;
  float minX = 0;  ///< Where the top left cell lies.
  float maxY = 0;

  /// The records of `board`, in its order.
  const TileList& tiles() const { return m_tiles; }
  BoardTile* getTileDataByIdx(int idx) const;
  /// The cell that holds the piece in one of its slots, or null.
  BoardTile* getTileDataByPieces(const PiecesLogic& piece) const;
  /// The cell under a point of the world, or null.
  static BoardTile* tileAt(engine::Vec2 point);
  static int getDistanceByTile(const BoardTile& from, const BoardTile& to) {
    return hex::distance(from.mIdx, to.mIdx);
  }
  /// Clockwise from the upper right, whether the cells exist or not.
  static hex::Ring getSurroundTileIdxs(const BoardTile& tile) { return hex::clockwise(tile.mIdx); }
  /// The neighbours in row order.
  static TileList getSurroundTiles(const BoardTile& tile);

  // The range fills append what the list lacks, depth first. From a range of 2 they come back to
  // the start cell too.

  /// Every cell within `rang` steps, usable or not.
  static void getSurroundTileIdxs(TileList& list, const BoardTile& tile, int rang);
  /// All neighbours, whatever the distance, and beyond them the usable cells within it.
  static void getAttackAbleTile(TileList& tilelist, const BoardTile& tile, int attackDistance);
  /// The usable cells within that many steps over usable cells.
  static void getTileListByCostOne(TileList& tilelist, const BoardTile& tile, int atkDistance);

  // Countries and the round state (board/board_logic.cpp)

  int m_CurrentPlayerCountry = 0;
  int m_initGold = 0;
  int m_initOil = 0;
  int m_initSteel = 0;
  int m_startGameCinemaIdx = -1;
  /// Name, camp and flag picture of each country.
  std::vector<std::string> mCountries;
  std::vector<int> mCountrySide;
  std::vector<std::string> m_flags;
  std::vector<int> m_enemyTech;
  TurnData m_trunData;  ///< The round state.

  int playerCamp() const { return campOf(m_CurrentPlayerCountry); }
  bool hasCountry(int country) const { return country >= 0 && country < std::ssize(mCountries); }
  /// -1 for no country.
  int campOf(int country) const;
  /// The sprite path of a country's flag; empty for no country.
  std::string flagOf(int country) const;
  int& stock(materials kind) { return m_trunData.m_playerData.stock(kind); }
  static PiecesLogic* getPieceLogicByGuid(int guid);
  /// The tutorial's anchors; all empty on a board that has none.
  GameTeachData& teachData();

  // Level files and the editor's operations (board/level_file.cpp, board/editor.cpp)

  /// Set before its creation, this keeps the board from starting a battle.
  bool m_isEditing = false;

  static constexpr const char* kCellTemplate = "Prefabs/6bianxing";
  static constexpr const char* kSelectionTemplate = "Prefabs/selected";
  static constexpr const char* kTutorialFile = "Level_0_Teach";

  /// Such as "river_line_2_A".
  static std::string levelFileName(const std::string& map, game_DiffcultMode mode, Camp camp);
  /// The resource that holds the level file of that name.
  static std::string levelResource(const std::string& name);
  /// Lays out the cells of a new map; their size is in pixels.
  void createBoard(int wNum, int hNum, float tileW, float tileH);
  /// Writes what stands on the board as a level file.
  void exportData(engine::BinaryWriter& writer);
  /// Loads the level file that the board's node is named after. False, and logged, if it cannot.
  bool intePieces();
  /// Destroys every piece.
  void clearUnite();
  /// Puts the flags of the first two countries on their pieces.
  void showAllFlag();
  /// Appends the pieces on the node and below it.
  static void getPiecesLogic(engine::Node& root, std::vector<PiecesLogic*>& list);

  // The running-game save (board/save_file.cpp)

  /// By kind: what the player has built, and for each acting kind what it has cleared away.
  engine::OrderedMap<int, int> m_BuildNumTask;
  engine::OrderedMap<int, engine::OrderedMap<int, int>> m_KillNumTask;
  /// An achievement has moved, so the next save also saves the profile.
  bool needSavePlayerData = false;
  /// This is the first turn after continuing a save, whose upkeep the save already holds.
  bool isfirstTrunInLoadFile = false;

  void saveToFile();
  /// Counts a step of the combination achievement, if that is what it waits for.
  void reportFeat(AchievementType feat);

  // Scripted events (board/events.cpp)

  /// The actions still to play. They are copies, since a dead piece takes its event with it.
  std::deque<GanmeEventData> mGes;
  bool mIsTurnEvent = false;
  std::vector<int> m_InviableEventGroups;  ///< The groups that have fired.

  /// The event's group has not fired yet.
  bool cheackGameEventDataOk(const GameEvent& event) const;
  /// Both record a group as fired.
  void checkEventGroup(const GameEvent& event) { addInviableEventGroup(event.m_groupIdx); }
  void addInviableEventGroup(int gidx);
  /// Fires the capture event of the building under the unit.
  void cheackOccupyEvent(const BoardTile& tile);
  void checkStandByEvent(const BoardTile& tile);
  /// To be called for a destroyed piece before it is removed.
  void fireDeathEvent(const PiecesLogic& piece);
  /// From a trigger until the wait of the last action is over.
  bool isPlayingEvents() const { return m_isPlayingEvents; }
  /// Plays the next action, or ends the queue.
  void CheckGameEventList();
  /// Plays one action and arranges for the queue to go on.
  void ExcuteEvent(const GanmeEventData& action);

  // Round flow (board/round_flow.cpp)

  /// The income of the turn that has just started.
  int addgold = 0;
  int addsteel = 0;
  int addoil = 0;
  /// Morale that each unit of the player's side, and of the others, gets at the next turn start.
  int m_playerShiqi = 0;
  int m_enemyShiqi = 0;
  std::vector<PieceRef> m_dropPlanes;  ///< Out of fuel and about to crash.

  void setCountryTurn(int cvalue);
  /// The country to which the end-turn button hands the turn.
  int nextCountry() const;
  /// Makes a country the acting one, without any upkeep, and shows its flag.
  void UpdateFlags(int cvalue);
  /// Appends the pieces of the player's camp that the computer plays.
  void getPlayerAiPieceLogic(std::vector<PieceRef>& list) const;
  /// What a VIP gets on top of a yield.
  static float checkVipResourceImp(float baseValue);
  /// Crashes the player's planes that are out of fuel, one after the other.
  engine::Routine dropPlaneEffect(bool firstwaite);

  // Victory and defeat (board/victory.cpp)

  /// The kinds of level task.
  enum class GameMianTask {
    GameMianTask_occupyAllCity,
    GameMianTask_clearEnemy,
    GameMianTask_occupyTargets,
    GameMianTask_protectedTargets,
    GameMianTask_clearTarget,
    GameMianTask_protectedTargetsAll,
  };
  struct GameTaskData {
    GameMianTask m_taskType{};
    int m_TurnNum = -1;  ///< Reached at the start of this turn; negative for no limit.
    std::vector<PieceRef> m_objList;

    void loadFromFile(engine::BinaryReader& reader);
    void saveToFile(engine::BinaryWriter& writer) const;
  };
  enum class Outcome { Open, Won, Lost };

  std::vector<GameTaskData> m_GameTask;

  /// The first result is final: after it there is no turn, computer move, event or save.
  Outcome outcome() const { return m_outcome; }
  bool isDecided() const { return m_outcome != Outcome::Open; }
  /// Judges the tasks and opens the result screen that is due. True when the battle is won.
  bool cheackWin();
  /// Counts into `Global.m_leftCity` the towns, villages and docks that others hold.
  static void getNotOccupyCity();
  void showWin();

  // Fog of war, "MiWu", and hidden mines, "DiLei" (board/fog.cpp). A piece's `shiyeList` holds
  // exactly the cells that it counts as seen, so repeating any of these changes nothing.

  bool isUpdateMiWuInit() const { return m_updateMiWuInit; }
  static bool isInMiWu(const BoardTile& tile) { return tile.MiWuCount() <= 0; }
  /// Appends the cells that the piece would see from `tile`.
  static void getShiyeList(TileList& tilelist, BoardTile& tile, const PiecesLogic& piece);
  /// Takes back whatever the piece sees, if anything.
  static void removeSight(PiecesLogic& piece);
  /// After a move to `tileactive`: an enemy appears or vanishes, and the sight of the player's
  /// unit follows it unless it came from nowhere.
  static void updateMiWu(BoardTile& tileactive, const BoardTile* tiledisactive);
  /// The top piece has been unloaded or built, and begins to see.
  void updateXieXiaMiwu(BoardTile& tile);
  /// The same, as soon as the fog exists.
  engine::Routine updateBuidPiecesMiWu(BoardTile* tile);
  /// The mine has been laid, and begins to see.
  static void updateAddDileiMiwu(BoardTile& tile);
  /// A scripted unit has arrived; another country's shows its surroundings until the next turn.
  void UpdateBuildMiWu(BoardTile& tile);
  /// The building has been captured, and sees only for the player's camp.
  static void UpdateOccupyMiWu(BoardTile& tile);
  /// The piece has changed sides: it sees, and is seen, as its new owner's.
  void refreshVisibility(PiecesLogic& piece) const;
  /// The top piece dies, the top piece boards, the mine goes: each stops seeing.
  static void UpdateDieMiWu(const BoardTile& tile);
  static void updateZhuangzaiMiwu(const BoardTile& tile) { UpdateDieMiWu(tile); }
  static void updateDileiRemoveMiwu(const BoardTile& tile);
  /// The cells that scripted units show until the next turn start, once for each count.
  TileList mMiwuTile;
  /// Takes those back.
  void CheckNeedReduceMiwu();

  /// The neighbours that hold a mine of another camp than the given one.
  static TileList getSurroundEnemyMineTiles(const BoardTile& tile, int passCountrycmp);
  /// Reveals the enemy mines around a mine clearer's cell.
  void showEnemyMine(const BoardTile* bubing) const;
  /// An enemy mine stays visible only beside a living mine clearer.
  void cheackDileiVisiable(const BoardTile& mineTile) const;
  /// Applies that to the mines around a cell.
  void checkHideEnemyMine(const BoardTile& targetTile) const;
  /// Updates the mines around both ends of a mine clearer's move.
  void updateDileiShowAfterMove(const BoardTile& target, const BoardTile& endTile) const;

  // Taps and selection (board/selection.cpp)

  BoardTile* mCurSelectedTile = nullptr;
  engine::Ref<engine::Node> mSelectedFlag;

  void setCurSelectTile(BoardTile* tile) { mCurSelectedTile = tile; }
  void clearSelected();
  /// The same, and forgets the target of scatter fire.
  void unSelectedCurrentTile();
  /// Selects the selected cell afresh, which rebuilds its ranges and commands.
  void resetCurrentTile();
  void selectNoMove(BoardTile& tile) { excuteTouchedTile(tile); }
  /// Some unit of the player has not moved yet.
  static bool isHasNoMmove();
  /// Selects the next such unit, going outwards from `til`.
  void selectNomove(const BoardTile* til);
  /// Starts that cycle afresh.
  void refreshNoMove();

  // Commands (board/commands.cpp, board/special_orders.cpp)

  /// The tag of the command that waits for a tap; empty for none.
  static inline std::string m_curCmd;
  /// A confirmed move still waits for its stand-by.
  static inline bool m_flushMiWu = false;
  std::vector<std::string> m_cmdStack;
  BoardTile* m_cancelTile = nullptr;  ///< Where that move started.
  BoardTile* m_moveTarGm = nullptr;   ///< The previewed end of a move.
  int m_curBuildIdx = 0;              ///< The type of structure chosen in the build panel.
  TileList m_zhuangzaiTmpList;        ///< The targets of the load, unload or supply order.

  /// Carries out a tap on a cell.
  void excuteTouchedTile(BoardTile& tile);
  void addCmd(std::string cmd) { m_cmdStack.push_back(std::move(cmd)); }
  /// Empty when the stack is.
  std::string popCmd();
  void clearCmd();
  static void clearCurCmd() { m_curCmd.clear(); }
  /// A move is never taken back.
  static void CancelMove() {}

  /// The cells around a transport to unload onto; all its neighbours unless `isshow`.
  const TileList& getXiezaiTiles(const BoardTile& tile, bool isshow);
  /// The neighbours that the unit can supply.
  const TileList& getBuJiTiles(const BoardTile& tile);
  /// The neighbours that the transport can load.
  const TileList& getZhuangzaiTiles(const BoardTile& tile);
  /// Show or hide the unload, supply and load targets of the selected cell.
  void visiableXiezaiTiles(bool visiable);
  void visiableBujiTiles(bool visiable);
  void visiableZhuangzaiTiles(bool visiable);

  // The tutorial and the tour of the targets (board/guidance.cpp)

  teach_step m_teachstep = teach_step::teach_step_none;
  engine::Ref<engine::Node> m_teachObj;  ///< The pointing hand.

  void activeTeachObj();
  /// The step waits for a tap on a piece or a cell that is not there.
  bool awaitsMissingAnchor();
  /// Prompts the player to end the first turn once no unit can act.
  void cheackEndTurnTeach();
  /// Tours the targets of the tasks and comes back.
  void getTargetPos();
  void showTargetPos();

  // Moves (units/move_range.cpp, units/movement.cpp, units/capture.cpp)

  /// Appends the tiles that the unit enters with so many points, and those on which it may stop.
  static void getMoveAbleTile(TileList& canMoveTile, TileList& tilelist,
                              const PiecesLogic& pltarget, BoardTile& tile, int moveDistance);
  /// Moves the unit on `target` to a tile of its range and answers how many seconds that takes. A
  /// mine may stop it short, so ask the unit where it stands; without a path it stays.
  float excuteMove(BoardTile& target, BoardTile& endTile, bool needsound);
  /// The walking time along a path, destination first, as far as `endtile`.
  static float getMoveTime(const TileList& path, const BoardTile& endtile);
  /// The first tile of the path on which a mine of another camp stops the unit, or null.
  static BoardTile* checkedDiLei(const TileList& movepath, int passCountryCamp);
  /// Completes the action of the unit on the tile: sight, capture, encirclement and events.
  void standBy(BoardTile& tile);

  // Ambushes, "ZaoYuZhan" (units/ambush.cpp). When a move of the computer meets a mine or an
  // ambush, the unit is left with `m_isAttack`, and the end of that fight ends its action.

  /// The ambushers still to fire; the last one goes first.
  TileList m_zaoYuZhanAttacker;
  bool m_isZaoYuZhan = false;  ///< An ambush is under way.

  bool IsZaoYuZhan() const { return m_isZaoYuZhan; }
  /// Collects the ambushers of the unit on the tile.
  void cheackZaoYuZhan(const BoardTile& tile);
  /// Starts one ambush. A tile that attacks itself does so with its mine.
  void excuteZaoYuZhanAtk(BoardTile& attacker, BoardTile& hurter);
  /// Shows the warning over a mine.
  void showMineWaring(const engine::Node& mine);

  // Transport and airdrops (units/transport.cpp, units/airdrop.cpp)

  piecesData m_airDropData;  ///< The type of unit that an armed airdrop brings.

  /// Loads the unit on the tile into the selected transport; false when that is full.
  bool excuteZhuangzai(BoardTile& tile);
  /// Unloads the selected transport's last unit onto the tile; false when it is empty.
  bool excuteXiezai(BoardTile& tile);
  /// Appends the tiles on which paratroopers can land.
  static void getKongTouArea(TileList& tilelist, int distance, const BoardTile& tile);
  /// Arms an airdrop from the selected building.
  void excuteKongTou(const piecesData& pd);
  /// Lands the paratroopers after `dt` seconds, and pays for them.
  engine::Routine showAirDropEftDelay(BoardTile* target, float dt);

  // Attacks (units/attack.cpp, units/casualties.cpp)

  BoardTile* m_attacker = nullptr;
  BoardTile* m_hurter = nullptr;  ///< The cell under attack.
  int m_attackIndex = 0;          ///< 1 once it is settled whether the defender strikes back.
  engine::Ref<engine::Node> m_atkEft;
  std::string m_atkEftName;
  engine::Ref<engine::Node> m_hurtEft;

  void excuteAtk(BoardTile* attacker, BoardTile* hurter);
  /// A move, an attack or an ambush is still playing, so input must stay blocked.
  bool isActing() const { return m_isAttacking || m_isZaoYuZhan || m_mover; }
  /// A shot has been fired; shows its impact.
  void attackEftAnimaComplete();
  /// The impact is over; takes the fight one step further.
  void hurtEftAnimaComplete();
  /// Rewards the attacker and removes the piece, if it is destroyed.
  void PiecesDie(PiecesLogic& plDie, PiecesLogic& plAttacker);
  /// Counts a piece as lost or killed, takes its sight away and removes its cargo. The caller
  /// removes the piece.
  void recordLoss(PiecesLogic& piece);
  /// Disbands a unit.
  void cutArmy(PiecesLogic& pl);
  /// The pieces of other camps than the given one that `pl` suppresses.
  static std::vector<PiecesLogic*> getPieceDatasWithSupress(const PiecesLogic& pl, int countryCamp);

  // Scatter fire, "SanShe" (units/attack.cpp)

  bool isSanSheAtk = false;
  bool isShowSanSheRange = false;
  BoardTile* m_sanSheTar = nullptr;  ///< The previewed target.
  TileList m_sanSheRange;            ///< The cells of the preview.
  TileList m_sanSheAttacker;         ///< The cells hit beside the target.
  /// Their hit effects.
  std::vector<engine::Ref<engine::Node>> m_sansheEft;

  /// Makes the next attack a scatter shot: collects its victims and shows its impact.
  void aimScatterShot(const PiecesLogic& shooter, const BoardTile& target);
  /// Shows the impact of a scatter shot.
  void showSangSheEffect(engine::Vec3 position);

  // Morale, "Shiqi", and encirclement, "Baowei" (units/morale.cpp)

  /// How many pieces that can fight it stand next to the target.
  static int getEnemySurroundNum(const PiecesLogic& target);
  /// The unit on the tile is encircled.
  static bool cheackBaowei(const BoardTile& tile);
  /// Sets the encirclement level of the unit on the tile; `jisuanshiqi` also charges it morale.
  void updateBaoweiShiqi(const BoardTile& tile, bool jisuanshiqi);
  /// Charges the units around the tile for their encirclement.
  void JisuanAroundEnemyShiqi(const BoardTile& tile);
  /// Adds to the morale owed to a country's side.
  void pluseAllShiqi(int countryidx, int sq);

  // Production (units/production.cpp). These charge nothing, and answer null, with the tile
  // untouched, when the piece cannot be made or placed.

  /// Produces a unit on the selected tile.
  PiecesLogic* BuildPieces(int piecesIdx, int countryIdx);
  PiecesLogic* BuildPieces(int piecesIdx, int countryIdx, BoardTile& tile);
  /// Places what infantry builds.
  PiecesLogic* BuildPiecesForShiBing(int piecesIdx, int countryIdx, BoardTile& site);
  /// A unit of that type may be placed on the tile.
  static bool canTileBulid(const BoardTile& tile, const piecesData& pd);
  /// Infantry on the tile has somewhere to build.
  static bool cheackBuildEnable(const BoardTile& tile);

  // The leader's skill and auras (units/leader_skill.cpp, units/general_skills.cpp)

  GeneralSpecialSkillType m_generalSkill = GeneralSpecialSkillType::GENERAL_SPEICLSKILL_NONE;
  int m_curGeneralRound = 0;  ///< 0 until it is used, then the rounds left, and -1 once spent.
  int m_curGeneralIdx = -1;
  int m_curGeneralSkillLev = 0;
  bool m_isUseSkill = false;
  skillData m_curSkillData;

  void initGeneralSkill();
  void useGeneralSkill();
  /// What the skill gives, if it is that one and at work; `pl` may be null.
  float getvalByGeneralSkill(const PiecesLogic* pl, float baseVal,
                             GeneralSpecialSkillType type) const;
  /// The skill is that one and acts on this piece of another country than the player's.
  bool checkGeneralSkillEnable(const PiecesLogic& pl, GeneralSpecialSkillType type) const;
  /// Put the skill's icon on all pieces that it affects, or on a new one.
  void addGeneralSkillFlag() const;
  void addGeneralSkillFlagByBuild(PiecesLogic& pl) const;
  /// Appends the pieces on the board that carry a general, unless `pl1` is off it.
  static void getSurroundEnemyByGeneral(std::vector<PiecesLogic*>& list, const PiecesLogic& pl1);
  /// What a general's aura adds to an attribute of the piece.
  static float getvalSurroundByGneralSkill(const PiecesLogic& pl, skillValueType valueType,
                                           attribute_type attr);

 private:
  // board/board_logic.cpp
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void indexTiles();
  void createEdgeFog();
  bool loadBattle();
  void beginBattle();

  // board/level_file.cpp, board/save_file.cpp
  /// The level file of the mission being played; none, and logged, when the level is unknown.
  static std::optional<std::string> missionLevelFile();
  bool initPiecesData();
  bool loadLevelFile(const std::string& name);
  /// Reads only the tasks of the mission's level file, for the pieces already on the board.
  void loadLevelTasks();
  bool loadDataFromFile();
  void readSave(engine::BinaryReader& reader);
  /// Reads the events of the pieces and of the board.
  void laodGameEvendData(engine::BinaryReader& reader);

  // board/events.cpp
  bool queueEvent(GameEvent* event, gameEventTrigger_type trigger);
  void fire(GameEvent* event, gameEventTrigger_type trigger);
  /// Plays the event of this turn, if there is one, and then opens the turn panel.
  void fireTurnEvent();

  // board/round_flow.cpp
  void startPlayerTurn(bool hasStronghold, const std::vector<PieceRef>& customers);
  void openTurnPanel();
  void handOverToComputer();
  static void startComputerPass();

  // board/victory.cpp
  void win();
  void lose();

  // board/fog.cpp
  /// Lays the first fog and hides what is in it.
  void FirstUpdateMiWuAndMine();

  // board/selection.cpp
  void readTaps();
  void readTouch();
  void readMouse();
  BoardTile* beginTap(engine::Vec2 screenPoint);
  void endTap(engine::Vec2 screenPoint);
  PiecesLogic* nextIdleUnit(const BoardTile* from);

  // board/guidance.cpp
  bool passesTutorial(BoardTile& tile);

  // board/commands.cpp. The orders answer false when the tap was not meant for them.
  void select(BoardTile& tile);
  void showSelection(BoardTile& tile);
  bool orderUnit(PiecesLogic& unit, BoardTile& tile);
  void orderMoveAndAttack(PiecesLogic& unit, BoardTile& target);
  void orderMove(PiecesLogic& unit, BoardTile& tile);
  void confirmMove(PiecesLogic& unit, BoardTile& tile);
  void orderAttack(PiecesLogic& unit, BoardTile& tile);
  void previewScatterFire(PiecesLogic& unit, BoardTile& tile);
  void finishPendingMove();

  // board/special_orders.cpp
  bool orderWork(PiecesLogic& unit, BoardTile& tile);
  void orderBuild(PiecesLogic& unit, BoardTile& tile) const;
  static void orderMineClearing(PiecesLogic& unit, BoardTile& tile);
  void orderAirdrop(PiecesLogic& source, BoardTile& tile);
  static void orderPinning(PiecesLogic& unit, BoardTile& tile);
  bool orderTransport(PiecesLogic& unit, BoardTile& tile);
  void orderLoad(PiecesLogic& transport, BoardTile& tile);
  void orderUnload(PiecesLogic& transport, BoardTile& tile);
  void orderSupply(BoardTile& tile);

  // units/movement.cpp, units/capture.cpp
  void doMove(PiecesLogic& pl1, int index, BoardTile& endBoard);
  void setOff(PiecesLogic& unit);
  void settleMove(PiecesLogic& unit, BoardTile& start);
  void arrive(PiecesLogic& unit);
  bool capture(BoardTile& tile, int country, int camp);
  void captureInView(BoardTile& tile);
  static engine::Routine updateAiOccupiedFlagdelay(float t, PieceRef pl);

  // units/ambush.cpp
  void armMineUnder(const PiecesLogic& unit);
  void springAmbushOn(PiecesLogic& unit);
  void startNextAmbush(BoardTile& victim);
  void resolveAmbush(PiecesLogic& shooter, PiecesLogic& victim);
  void continueAmbush(PiecesLogic* victim);
  void endAmbush(PiecesLogic* victim);

  // units/airdrop.cpp, units/production.cpp
  void landParatroopers(BoardTile& tile);
  PiecesLogic* placeNewPiece(int piecesIdx, int countryIdx, BoardTile* tile);

  // units/attack.cpp, units/casualties.cpp, units/morale.cpp
  void createHitEffects();
  PiecesLogic* attackingPiece() const;
  void faceEachOther() const;
  void playShot(PiecesLogic& shooter, bool soundsLikeScatter);
  void advanceAttack(PiecesLogic& attacker, PiecesLogic& defender);
  void resolveAttack(PiecesLogic& attacker, PiecesLogic& defender, bool strikesBack);
  void applyScatterDamage(PiecesLogic& attacker);
  void reopenTurnControls();
  void endAction();
  void rewardKill(PiecesLogic& killer, const PiecesLogic& victim);
  void removeFallen(PiecesLogic& piece);
  void swingMorale(int winningCountry, int losingCountry);

  PieceRef m_mover;               ///< The unit that is on its way.
  bool m_isMoveAmbushed = false;  ///< Its move has met a mine or an ambush.
  bool m_isAttacking = false;

  TileList m_tiles;
  std::unordered_map<int, BoardTile*> mDicBoard;
  Outcome m_outcome = Outcome::Open;
  bool m_isPlayingEvents = false;
  bool m_updateMiWuInit = false;  ///< The fog has been laid.

  engine::Vec2 mStartTouchPos;
  engine::Vec2 mEndTouchPos;
  BoardTile* mStartTouchedObject = nullptr;
  /// How the screen lay over the board when the current touch began, while it lasts.
  std::optional<engine::Affine> m_startScreenToWorld;
  /// Whether the camera glided by itself at some time during the current touch.
  bool m_isGlidingUnderTap = false;
  /// The idle units with their distances from where the cycle began, and those visited so far.
  std::vector<std::pair<PieceRef, int>> m_noMovePile;
  std::vector<PieceRef> m_hasMoveList;
  std::deque<engine::Vec2> m_targetpos;  ///< The stops left on the tour.
};

}  // namespace cvn

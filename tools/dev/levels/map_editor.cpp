/*
 * Lays a battlefield out as a live board in the scene and turns it into template text and level
 * bytes. The constructor creates the board and marks its peaks unusable; writeTemplate describes
 * the bare board, while writeLevelFile fills it with one mission, exports it and strips it again.
 * Pieces must come before events, tasks and lessons, because those name pieces by PieceId and the
 * ids are looked up in m_pieces. The board is used again for the next mission, so whatever one
 * mission adds has to be removed or overwritten.
 */
#include "tools/dev/levels/map_editor.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/binary.h"
#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tools/dev/levels/level_builder.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;
using engine::formatFloat;

/// The cell's picture at its own size, in pixels.
constexpr float kCellWidth = 84;
constexpr float kCellHeight = 96;

struct Country {
  const char* name;
  const char* flag;
};

Country leadingCountryOf(Camp camp) {
  return camp == Camp::Camp_Allies ? Country{"Allies", "battle_camp_2"}
                                   : Country{"Axis", "battle_camp_1"};
}

Country partnerOf(Camp camp) {
  return camp == Camp::Camp_Allies ? Country{"Allied partner", "battle_camp_4"}
                                   : Country{"Axis partner", "battle_camp_3"};
}

// Gives a side's position in the lists that setCountries fills. A Friend falls through to the
// player's country, 0, while an Ally gets 2 and a piece that nobody owns gets -1.
int countryOf(Side side) {
  if (side == Side::Nobody) return -1;
  if (side == Side::Enemy) return kEnemyCountry;
  return side == Side::Ally ? kAllyCountry : kPlayerCountry;
}

bool isComputerPlayedFriend(Side side) {
  return side == Side::Friend || side == Side::Ally;
}

ProductionPlan planOf(const PlannedProduction& planned) {
  // m_RoundDelta is one less than the planned interval, so the default of every 2 turns is stored
  // as 1.
  return {.m_maxEnemies = planned.enemyCap,
          .m_productIdx = planned.enemy.ids,
          .m_rdms = planned.enemy.weights,
          .m_RoundDelta = planned.everyTurns - 1,
          .m_productIdx2 = planned.offered,
          .m_productIdxFriend = planned.friendly.ids,
          .m_rdmsFriend = planned.friendly.weights};
}

BoardLogic& createEditedBoard(const std::string& name) {
  auto board = std::make_unique<BoardLogic>();
  // Set before the board is attached, so that it is already in editing mode when it joins the
  // scene.
  board->m_isEditing = true;
  return static_cast<BoardLogic&>(engine::scene().create(name).attach(std::move(board)));
}

std::string textOf(engine::Vec2 pair) {
  return formatFloat(pair.x) + "," + formatFloat(pair.y);
}

std::string textOf(engine::Vec3 point) {
  return textOf(engine::Vec2(point)) + "," + formatFloat(point.z);
}

}  // namespace

// The field is kept by reference and read again by writeTemplate, so it must outlive the editor.
MapEditor::MapEditor(const Battlefield& field, const std::string& name)
    : m_field(field), m_board(createEditedBoard(name)) {
  m_board.createBoard(field.width(), field.height(), kCellWidth, kCellHeight);
  for (BoardTile* tile : m_board.tiles()) {
    tile->useable = field.groundAt(tile->mIdx) != Ground::Peaks;
  }
}

// The scene owns the board and m_board only refers to it, so its node has to be destroyed by hand
// or it would stay in the scene.
MapEditor::~MapEditor() {
  m_board.node().destroyNow();
}

// Names and cells are gathered in one pass over the tiles, so the board's list of names has the
// same order as the cell nodes below it.
std::string MapEditor::writeTemplate(bool hasTutorial) const {
  std::vector<std::string_view> names;
  std::string cells;
  for (const BoardTile* tile : m_board.tiles()) {
    const engine::Node& cell = tile->node();
    names.push_back(cell.name());
    // The format {:d} writes the flag as 1 or 0 instead of true or false.
    cells += fmt::format(
        R"(  <node name="{}" use="{}" at="{}" scale="{}"><BoardTileLogic><BoardTile mIdx="{}" )"
        R"(useable="{:d}"/></BoardTileLogic></node>)"
        "\n",
        cell.name(), BoardLogic::kCellTemplate, textOf(cell.localPosition()),
        textOf(cell.localScale()), tile->mIdx, tile->useable);
  }
  const engine::Node& first = m_board.tiles().front()->node();
  // Scales the cell's vertical offset from the picture's height of 96 to the board's tile height;
  // with mtileH at 48, for example, the pitch would be half of m_offestY.
  const float rowPitch = first.require<BoxAttribute>().m_offestY * m_board.mtileH / kCellHeight;
  // The mSelectedFlag attribute refers to the last node by its name, so "selected" must be spelt
  // alike in both places. The landscape starts at the first tile's position, and the theatre's
  // name is picked by its enum value, so kTheatreNames must keep the order of that enum.
  return fmt::format(
      R"(<node name="{}">
  <BoardLogic mtileW="{}" mtileH="{}" mtileNum_W="{}" mtileNum_H="{}" minX="{}" maxY="{}"
              mSelectedFlag="selected" board="{}"/>{}
  <node name="landscape" use="Prefabs/landscape" at="{}">
    <Landscape theatre="{}" pitch="{}" rows="{}"/>
  </node>
{}  <node name="selected" use="{}" active="false"/>
</node>
)",
      m_board.node().name(), formatFloat(m_board.mtileW), formatFloat(m_board.mtileH),
      m_board.mtileNum_W, m_board.mtileNum_H, formatFloat(m_board.minX), formatFloat(m_board.maxY),
      fmt::join(names, ","), hasTutorial ? "\n  <GameTeachData/>" : "",
      textOf(engine::Vec2(first.localPosition())),
      kTheatreNames[static_cast<std::size_t>(m_field.theatre)],
      textOf(engine::Vec2{m_board.mtileW, rowPitch}), fmt::join(m_field.rows, ","), cells,
      BoardLogic::kSelectionTemplate);
}

// Expects m_pieces to be empty, since each piece's position there has to equal its PieceId in the
// mission. The steps up to the export only set up the board; those after it clear away what the
// mission added.
std::string MapEditor::writeLevelFile(const Mission& mission) {
  m_board.m_initGold = mission.money;
  m_board.m_initOil = mission.oil;
  m_board.m_initSteel = mission.steel;
  m_board.m_startGameCinemaIdx = mission.openingCinema;
  m_board.m_enemyTech = mission.enemyTechs;
  setCountries(mission);

  for (const PlannedPiece& planned : mission.pieces) m_pieces.push_back(&place(mission, planned));
  // A second pass, because the event of an early piece may point at a later one, whose node must
  // exist by then.
  for (PieceId id = 0; id < m_pieces.size(); ++id) {
    if (const auto& event = mission.pieces[id].event) addEvent(m_pieces[id]->node(), *event);
  }
  for (const PlannedEvent& event : mission.turnEvents) addEvent(m_board.node(), event);
  setTasks(mission);
  if (mission.lessons) setLessons(*mission.lessons);

  engine::BinaryWriter writer;
  m_board.exportData(writer);

  // The bytes are already in the writer, so the board can be emptied. Leftover pointers would
  // shift the ids of the next mission, and leftover events would be exported with it.
  m_pieces.clear();
  m_board.clearUnite();
  for (GameEvent* event : m_board.node().getAll<GameEvent>()) event->destroyComponent();
  if (mission.lessons) m_board.teachData().destroyComponent();
  return std::string(engine::asText(writer.bytes()));
}

// The order of the entries is what gives a country its number: the player's camp is 0, the enemy's
// 1 and the partner 2, as countryOf expects. For an Allied mission with an ally the names are
// Allies, Axis and Allied partner.
void MapEditor::setCountries(const Mission& mission) {
  m_board.m_CurrentPlayerCountry = kPlayerCountry;
  m_board.mCountries.clear();
  m_board.mCountrySide.clear();
  m_board.m_flags.clear();
  const auto add = [&](Country country, Camp camp) {
    m_board.mCountries.emplace_back(country.name);
    m_board.mCountrySide.push_back(toInt(camp));
    m_board.m_flags.emplace_back(country.flag);
  };
  for (const Camp camp : {mission.camp, mission.campOf(Side::Enemy)}) {
    add(leadingCountryOf(camp), camp);
  }
  // The third country exists only if some piece is on the Ally side; otherwise no piece carries
  // the number 2.
  if (std::ranges::count(mission.pieces, Side::Ally, &PlannedPiece::side) > 0) {
    add(partnerOf(mission.camp), mission.camp);
  }
}

// A level file holds nothing of a piece's looks, so a bare node will do and is much quicker.
PiecesLogic& MapEditor::place(const Mission& mission, const PlannedPiece& planned) {
  auto component = std::make_unique<PiecesLogic>();
  // Taken before the pointer is moved away; the component itself stays where it is, so the
  // reference remains good after attach.
  PiecesLogic& piece = *component;
  piece.mPiecesIdx = planned.type->mIdx;
  engine::scene().create(planned.type->mPrefabPath, &m_board.node()).attach(std::move(component));
  piece.apply({.isFriend = isComputerPlayedFriend(planned.side),
               .attackTree = decisionTree(planned, planned.role),
               .defenceTree = decisionTree(planned, planned.laterRole),
               .guards = static_cast<AIProtect>(planned.guardedLabel),
               .label = static_cast<AIProtect>(planned.ownLabel),
               .general = {planned.general.id, planned.general.level},
               .country = countryOf(planned.side),
               .camp = toInt(mission.campOf(planned.side)),
               .level = planned.level,
               .morale = planned.morale,
               .troopSlot = planned.troopSlot.value_or(-1),
               .production =
                   planned.production ? std::optional(planOf(*planned.production)) : std::nullopt});

  // The ground is placed first, and whatever comes after stands on it.
  BoardTile& tile = *m_board.getTileDataByIdx(planned.cell);
  // A mine has a slot of its own, so it can share the cell with a unit and the ground under it.
  if (piece.isDiLei()) {
    tile.mObjPiece3 = &piece;
  } else {
    // The new piece becomes the top one and the former top moves down. On a town cell the town
    // first sits in mObjPiece; a unit placed later takes that slot and pushes the town into
    // mObjPiece2. There is room for two such pieces, which fits the one ground piece and one unit
    // per cell that MissionDraft::add allows.
    tile.mObjPiece2 = std::exchange(tile.mObjPiece, &piece);
  }
  return piece;
}

// Picks the tree by the first rule that applies: a friendly garrison, a role named in the mission,
// no tree for ground kinds, the common tree for friends that can move, and last the tree of the
// type's own template. It runs once for the role and once for the later role, so an empty later
// role gets the usual tree too.
std::string MapEditor::decisionTree(const PlannedPiece& planned, const std::string& role) {
  // A garrison feels at home only in the enemy's buildings, so a friend's would walk out of its
  // town.
  if (role == "garrison" && isComputerPlayedFriend(planned.side)) return "ai/fixed";
  if (!role.empty()) return "ai/" + role;
  if (hasKind(kGroundKinds, planned.type->mType)) return {};
  if (isComputerPlayedFriend(planned.side) && planned.type->mMoveDistance > 0) return "ai/friendly";

  // Building a prefab just to read one name is costly, so the result is kept by type and serves
  // later missions as well.
  auto [known, isNew] = m_usualTrees.try_emplace(planned.type->mIdx);
  if (isNew) {
    const auto prefab = engine::Prefab::load(mapResource(planned.type->mPrefabPath));
    if (!prefab) throw LevelError(planned.line, "the piece has no template");
    known->second = prefab.build()->require<PiecesLogic>().m_AIName;
  }
  return known->second;
}

// Needs m_pieces to be complete, since targets and entries are resolved to nodes here.
void MapEditor::addEvent(engine::Node& carrier, const PlannedEvent& planned) const {
  auto& event = carrier.add<GameEvent>();
  event.m_TriggerType = planned.trigger;
  event.m_groupIdx = planned.group;
  for (const PlannedAction& action : planned.actions) {
    // The planned data is copied and then gets its two nodes. The reference is valid only until
    // the next emplace_back, which may move the elements.
    GanmeEventData& data = event.m_eventData.emplace_back(action.data);
    data.m_targetObject = nodeOf(action.target);
    data.m_PiecePos = nodeOf(action.entry);
  }
}

void MapEditor::setTasks(const Mission& mission) {
  // The board still holds the tasks of the mission before, so they go first.
  m_board.m_GameTask.clear();
  for (const PlannedTask& planned : mission.tasks) {
    auto& task = m_board.m_GameTask.emplace_back();
    task.m_taskType = planned.kind;
    task.m_TurnNum = planned.limit;
    for (const PieceId target : planned.targets) task.m_objList.emplace_back(m_pieces[target]);
  }
}

// The ids have no value for "none": an id left at 0 points at the first piece, and a cell left at
// 0 at cell 0.
void MapEditor::setLessons(const PlannedLessons& lessons) {
  const auto piece = [&](PieceId id) { return nodeOf({id, std::nullopt}); };
  const auto cell = [&](int index) { return nodeOf({std::nullopt, index}); };
  GameTeachData& anchors = m_board.teachData();
  anchors.m_moveTeachObj = piece(lessons.mover);
  anchors.m_moveEndObj = cell(lessons.moveEnd);
  anchors.m_atkObject = piece(lessons.attacker);
  anchors.m_atkEndObj = cell(lessons.attackPosition);
  anchors.m_atkTargetObj = piece(lessons.attackTarget);
  anchors.m_occupedObj = piece(lessons.captor);
  anchors.m_occupedTargetObj = piece(lessons.capturedTown);
  anchors.m_productObj = piece(lessons.producer);
  anchors.m_SupplyObj = piece(lessons.supplier);
  anchors.m_SupplyTargetObj = piece(lessons.supplied);
  anchors.m_mineTeachUnite = piece(lessons.sapper);
  anchors.m_mineTeachMoveEnd = cell(lessons.sapperPosition);
  anchors.m_mineTeachTarget = piece(lessons.mine);
  anchors.m_bunkerTeachUnite = piece(lessons.builder);
  anchors.m_bunkerTeachPos = cell(lessons.bunkerSite);
}

// A piece wins over a cell if both are set, and an empty anchor gives null. The result points into
// the scene and is good only while the piece or board lives.
engine::Node* MapEditor::nodeOf(const Anchor& anchor) const {
  if (anchor.piece) return &m_pieces[*anchor.piece]->node();
  return anchor.cell ? &m_board.getTileDataByIdx(*anchor.cell)->node() : nullptr;
}

}  // namespace tools

/*
 * Turns pieces into level records and saves and back again. A level record is applied to a piece
 * that exists already, while a save is restored in stages. `restorePiece` first creates and
 * registers each piece with its guid, country and slot, and keeps the rest in `m_serializedData`;
 * `executeSerialized` applies that later. `restoreCargo` must run after all pieces are restored,
 * because carriers name their cargo by guid. Each `read` has to take the fields in exactly the
 * order in which its `write` puts them, as the files carry no field names.
 */
#include "units/piece_records.h"

#include <cmath>
#include <cstdint>
#include <ranges>

#include "ai/product_ai.h"
#include "engine/io/binary.h"
#include "engine/io/log.h"
#include "units/battle.h"

namespace cvn {
namespace {

// A general and his level share one number: id 7 at level 3 is stored as 3007. Ids therefore have
// to stay below 1000.
constexpr int kGeneralLevelStride = 1000;
/// What "no general" became in old files, where it was packed with level 1.
constexpr int kOldNoGeneral = 999;
constexpr int kTopSlot = 1;
constexpr int kOtherSlot = 2;

std::string troopSlotName(int slot) {
  return "p_troop_" + std::to_string(slot);
}

// Rejects infinities and NaN while loading, since they would spread through all later sums and
// comparisons of health.
float readFiniteFloat(engine::BinaryReader& reader) {
  const float value = reader.readFloat();
  if (!std::isfinite(value)) throw engine::FormatError("a piece holds a value that is no number");
  return value;
}

// A leading flag tells whether a plan follows; when it is false, no further bytes belong to it.
std::optional<ProductionPlan> readProduction(engine::BinaryReader& reader) {
  if (!reader.readBool()) return std::nullopt;
  return ProductionPlan::read(reader);
}

void writeProduction(engine::BinaryWriter& writer, const std::optional<ProductionPlan>& plan) {
  writer.writeBool(plan.has_value());
  if (plan) plan->saveToFile(writer);
}

// The plan lives in a `ProductAI` component on the node, so a piece without that component has
// none to save.
std::optional<ProductionPlan> productionOf(const PiecesLogic& piece) {
  const auto* producer = piece.node().get<ProductAI>();
  return producer ? std::optional(producer->plan()) : std::nullopt;
}

// Reuses the component if the template brought one and adds it otherwise, so a piece never ends up
// with two. Without a plan the piece is left as it is.
void giveProduction(PiecesLogic& piece, const std::optional<ProductionPlan>& plan) {
  if (!plan) return;
  auto* producer = piece.node().get<ProductAI>();
  (producer ? *producer : piece.node().add<ProductAI>()).plan() = *plan;
}

// Keeps `m_maxpGuid` above every guid given here: after guid 41 it is at least 42, and a higher
// value stays. Guids loaded from a file thus cannot collide with numbers taken from that counter
// afterwards.
void giveGuid(PiecesLogic& piece, int guid) {
  piece.m_guid = guid;
  PiecesLogic::m_maxpGuid = std::max(PiecesLogic::m_maxpGuid, guid + 1);
}

void giveGeneral(PiecesLogic& piece, GeneralCode general) {
  piece.m_GeneralId = general.id;
  piece.m_GeneralLevl = general.level;
}

// Returns the slot by reference, so that `restorePiece` can both test whether it is taken and fill
// it. Mines have a slot of their own, and `onTop` means nothing for them.
PieceRef& slotFor(BoardTile& tile, const piecesData& type, bool onTop) {
  if (type.mType == pieces_type::piece_dilei) return tile.mObjPiece3;
  return onTop ? tile.mObjPiece : tile.mObjPiece2;
}

/// Loads the carrier, and then whatever it carries, from the pieces that are still waiting.
void loadCarrier(PiecesLogic& carrier, PieceManager::Pieces& waiting) {
  const std::vector<int>& guids = carrier.m_serializedData.m_zhuangzaiidx;
  // `savedState` writes the cargo list backwards, and reading it backwards again restores the
  // loading order: a list a, b, c is saved as c, b, a and loaded as a, b, c.
  for (const int guid : guids | std::views::reverse) {
    const auto found = std::ranges::find(waiting, guid, &PiecesLogic::m_guid);
    // A guid that is not waiting is passed over. This covers cargo that could not be restored and
    // a guid that a second carrier also lists: the first carrier to ask gets the piece.
    if (found == waiting.end()) continue;
    PiecesLogic& cargo = **found;
    // The reference to the cargo is taken beforehand, because erasing invalidates `found`.
    // Removing the piece before the recursion also means that nothing below can load it again.
    waiting.erase(found);
    carrier.Zhuangzai(cargo);
    // Cargo does not start before it is unloaded.
    cargo.executeSerialized();
    cargo.updateUnitCounters();
    // Cargo can be a carrier too. Its own list is available because `executeSerialized` reads
    // `m_serializedData` without emptying it.
    loadCarrier(cargo, waiting);
  }
}

}  // namespace

// The slot name may stand anywhere in the node's name, so extra text around it does no harm. -1
// means that the piece belongs to no slot.
int troopSlotOf(std::string_view name) {
  for (int slot = 0; slot < kTroopSlots; ++slot) {
    if (name.find(troopSlotName(slot)) != std::string_view::npos) return slot;
  }
  return -1;
}

// 3007 gives id 7 at level 3, and a bare 7 gives level 0. Negative codes and those ending in 999,
// such as 1999, give the empty code, so 999 cannot serve as a real id.
GeneralCode GeneralCode::unpack(int code) {
  const int id = code % kGeneralLevelStride;
  if (code < 0 || id == kOldNoGeneral) return {};
  return {id, code / kGeneralLevelStride};
}

// No general is always written as -1, whatever the level says, and `unpack` turns that back into
// the empty code. A negative level counts as 0, as it would otherwise pull the sum into another
// id's range.
int GeneralCode::pack() const {
  return id < 0 ? -1 : id + kGeneralLevelStride * std::max(level, 0);
}

// Level files

PieceLevelRecord PieceLevelRecord::read(engine::BinaryReader& reader) {
  // Values are taken as they stand in the file; the limits for level, morale and troop slot are
  // applied in `PiecesLogic::apply`.
  PieceLevelRecord record;
  record.guid = reader.readQuantity();
  record.isFriend = reader.readBool();
  record.attackTree = reader.readString();
  record.defenceTree = reader.readString();
  record.guards = static_cast<AIProtect>(reader.readInt());
  record.label = static_cast<AIProtect>(reader.readInt());
  record.general = GeneralCode::unpack(reader.readInt());
  record.country = reader.readInt();
  record.camp = reader.readInt();
  record.level = reader.readQuantity();
  record.morale = reader.readQuantity();
  record.troopSlot = reader.readInt();
  record.production = readProduction(reader);
  record.playedByComputer = reader.readBool();
  return record;
}

void PieceLevelRecord::write(engine::BinaryWriter& writer) const {
  writer.writeInt(guid);
  writer.writeBool(isFriend);
  writer.writeString(attackTree);
  writer.writeString(defenceTree);
  // The braces fix the order of these eight numbers, which is the order of the reads above from
  // `guards` to `troopSlot`.
  for (const int value :
       {toInt(guards), toInt(label), general.pack(), country, camp, level, morale, troopSlot}) {
    writer.writeInt(value);
  }
  writeProduction(writer, production);
  writer.writeBool(playedByComputer);
}

void PiecesLogic::loadPiecesData(engine::BinaryReader& reader) {
  apply(PieceLevelRecord::read(reader));
}

void PiecesLogic::apply(const PieceLevelRecord& record) {
  giveGuid(*this, record.guid);
  giveGeneral(*this, record.general);
  giveProduction(*this, record.production);
  isFriend = record.isFriend;
  // A friend is always played by the computer, even when the record does not say so. Exporting
  // such a piece later writes `playedByComputer` as true.
  m_isPlayerAi = record.playedByComputer || record.isFriend;
  m_AIName = record.attackTree;
  m_AINameDefence = record.defenceTree;
  m_tarProtectID = record.guards;
  m_curProtectId = record.label;
  countryIdx = record.country;
  countryCamp = record.camp;
  // Level and morale are forced into range here, so a hand-edited level file cannot push them
  // beyond the limits.
  m_level = std::clamp(record.level, 0, kMaxUnitLevel);
  m_shiqi = clampMorale(record.morale);
  // The slot is kept nowhere but in the node's name, from which `writeExportData` reads it back. A
  // number outside the range leaves the name alone.
  if (record.troopSlot >= 0 && record.troopSlot < kTroopSlots) {
    node().setName(troopSlotName(record.troopSlot));
  }
}

void PiecesLogic::writeExportData(engine::BinaryWriter& writer) const {
  // The reverse of `apply`. Two values do not come from members of the piece: the troop slot is
  // parsed from the node's name, and the plan is fetched from the production component.
  const PieceLevelRecord record{.guid = m_guid,
                                .isFriend = isFriend,
                                .attackTree = m_AIName,
                                .defenceTree = m_AINameDefence,
                                .guards = m_tarProtectID,
                                .label = m_curProtectId,
                                .general = {m_GeneralId, m_GeneralLevl},
                                .country = countryIdx,
                                .camp = countryCamp,
                                .level = m_level,
                                .morale = m_shiqi,
                                .troopSlot = troopSlotOf(node().name()),
                                .production = productionOf(*this),
                                .playedByComputer = m_isPlayerAi};
  record.write(writer);
}

// Saves

serializedData serializedData::read(engine::BinaryReader& reader) {
  serializedData saved;
  saved.mPiecesIdx = reader.readInt();
  saved.m_guid = reader.readQuantity();
  saved.isFriend = reader.readBool();
  saved.m_AIName = reader.readString();
  saved.m_AINameDefence = reader.readString();
  // The list of pointers sets the order of the reads, so it must match the list of values in
  // `write` entry by entry. The same holds for the two lists further down.
  for (int* value : {&saved.m_tarProtectID, &saved.m_curProtectId, &saved.m_GeneralId,
                     &saved.m_troopId, &saved.countryIdx, &saved.countryCamp}) {
    *value = reader.readQuantity();
  }
  saved.m_isMoved = reader.readBool();
  saved.m_isAttack = reader.readBool();
  saved.m_allHp = readFiniteFloat(reader);
  saved.m_curHp = readFiniteFloat(reader);
  for (int* value : {&saved.m_curOil, &saved.m_curBullet, &saved.m_createRound, &saved.m_level,
                     &saved.m_exp, &saved.m_shiqi, &saved.m_baoweiShiqi, &saved.m_killNum}) {
    *value = reader.readQuantity();
  }
  saved.m_ishide = reader.readBool();
  saved.production = readProduction(reader);
  saved.m_objTileIdx = reader.readInt();
  // The slot number is present just for pieces on a cell. `write` uses the same condition; if the
  // two differed, all fields after this one would be read from the wrong place.
  if (saved.m_objTileIdx >= 0) saved.m_ispl1 = reader.readInt() == kTopSlot;
  // The count comes before the guids, so the list gets its final size at once and the next loop
  // fills it in place.
  saved.m_zhuangzaiidx.resize(static_cast<std::size_t>(reader.readCount(sizeof(std::int32_t))));
  for (int& guid : saved.m_zhuangzaiidx) guid = reader.readInt();
  saved.m_isRanShao = reader.readBool();
  saved.m_ranshaoVal = readFiniteFloat(reader);
  for (int* value :
       {&saved.m_isRanShaoNum, &saved.m_workId, &saved.m_tarGuid, &saved.m_workRound}) {
    *value = reader.readQuantity();
  }
  return saved;
}

void serializedData::write(engine::BinaryWriter& writer) const {
  writer.writeInt(mPiecesIdx);
  writer.writeInt(m_guid);
  writer.writeBool(isFriend);
  writer.writeString(m_AIName);
  writer.writeString(m_AINameDefence);
  for (const int value :
       {m_tarProtectID, m_curProtectId, m_GeneralId, m_troopId, countryIdx, countryCamp}) {
    writer.writeInt(value);
  }
  writer.writeBool(m_isMoved);
  writer.writeBool(m_isAttack);
  writer.writeFloat(m_allHp);
  writer.writeFloat(m_curHp);
  for (const int value :
       {m_curOil, m_curBullet, m_createRound, m_level, m_exp, m_shiqi, m_baoweiShiqi, m_killNum}) {
    writer.writeInt(value);
  }
  writer.writeBool(m_ishide);
  writeProduction(writer, production);
  // A negative cell marks cargo, which has no slot either, so no slot number follows it.
  writer.writeInt(m_objTileIdx);
  if (m_objTileIdx >= 0) writer.writeInt(m_ispl1 ? kTopSlot : kOtherSlot);
  writer.writeCount(m_zhuangzaiidx.size());
  for (const int guid : m_zhuangzaiidx) writer.writeInt(guid);
  writer.writeBool(m_isRanShao);
  writer.writeFloat(m_ranshaoVal);
  for (const int value : {m_isRanShaoNum, m_workId, m_tarGuid, m_workRound}) writer.writeInt(value);
}

// Takes a snapshot without changing the piece. Links to other objects become numbers: the tile its
// index, the cargo and the work target their guids, with -1 for a missing tile or target. Pointers
// would mean nothing after loading.
serializedData PiecesLogic::savedState() const {
  std::vector<int> cargo;
  cargo.reserve(m_zhuangzai.size());
  // Stored backwards; `loadCarrier` walks the list from its end to undo this.
  for (const auto& unit : m_zhuangzai | std::views::reverse) cargo.push_back(unit->m_guid);
  return {.mPiecesIdx = mPiecesIdx,
          .m_guid = m_guid,
          .isFriend = isFriend,
          .m_AIName = m_AIName,
          .m_AINameDefence = m_AINameDefence,
          .m_tarProtectID = toInt(m_tarProtectID),
          .m_curProtectId = toInt(m_curProtectId),
          .m_GeneralId = GeneralCode{m_GeneralId, m_GeneralLevl}.pack(),
          .m_troopId = m_troopId,
          .countryIdx = countryIdx,
          .countryCamp = countryCamp,
          .m_isMoved = m_isMoved,
          .m_isAttack = m_isAttack,
          .m_allHp = m_allHp,
          .m_curHp = m_curHp,
          .m_curOil = m_curOil,
          .m_curBullet = m_curBullet,
          .m_createRound = m_createRound,
          .m_level = m_level,
          .m_exp = m_exp,
          .m_shiqi = m_shiqi,
          .m_baoweiShiqi = m_baoweiShiqi,
          .m_killNum = m_killNum,
          .m_ishide = m_ishide,
          .production = productionOf(*this),
          .m_objTileIdx = m_tileObject ? m_tileObject->mIdx : -1,
          .m_ispl1 = m_tileObject && m_tileObject->top() == this,
          .m_zhuangzaiidx = std::move(cargo),
          .m_isRanShao = m_isRanShao,
          .m_ranshaoVal = m_ranshaoVal,
          .m_isRanShaoNum = m_isRanShaoNum,
          .m_workId = toInt(m_workState),
          .m_tarGuid = m_workPiece() ? m_workPiece()->m_guid : -1,
          .m_workRound = m_curWorkRound};
}

// Applies what `restorePiece` has put aside. Cargo gets this call from `loadCarrier`, right after
// it is loaded. The saved record itself stays unchanged.
void PiecesLogic::executeSerialized() {
  const serializedData& saved = m_serializedData;
  m_isFromserialized = true;
  m_isNeedLoadserializedData = false;

  giveGuid(*this, saved.m_guid);
  countryIdx = saved.countryIdx;
  countryCamp = saved.countryCamp;
  isFriend = saved.isFriend;
  // Joined with the old value, so a piece that is already played by the computer stays so, and a
  // friend becomes so.
  m_isPlayerAi = m_isPlayerAi || isFriend;
  m_AIName = saved.m_AIName;
  m_AINameDefence = saved.m_AINameDefence;
  m_tarProtectID = static_cast<AIProtect>(saved.m_tarProtectID);
  m_curProtectId = static_cast<AIProtect>(saved.m_curProtectId);
  giveGeneral(*this, GeneralCode::unpack(saved.m_GeneralId));
  m_troopId = saved.m_troopId;
  // The lookup uses the id set just before. A troop that can no longer be found is dropped, so the
  // piece does not carry a dead id into the next save.
  if (!getTroopData()) m_troopId = -1;

  // Techs may have been researched since the save, so the maxima are worked out anew.
  m_allHp = saved.m_allHp;
  computeMaxima();
  // The current values follow `computeMaxima`, so they end up as saved, whatever that call works
  // out.
  m_curHp = saved.m_curHp;
  m_curOil = saved.m_curOil;
  m_curBullet = saved.m_curBullet;
  m_level = std::clamp(saved.m_level, 0, kMaxUnitLevel);
  m_exp = saved.m_exp;
  m_killNum = saved.m_killNum;
  m_shiqi = clampMorale(saved.m_shiqi);
  m_baoweiShiqi = saved.m_baoweiShiqi;

  // A piece that is being dropped counts as moved, even if the save says otherwise.
  m_isMoved = m_isdroping || saved.m_isMoved;
  m_isAttack = saved.m_isAttack;
  m_ishide = saved.m_ishide;
  m_isRanShao = saved.m_isRanShao;
  m_isRanShaoNum = saved.m_isRanShaoNum;
  m_ranshaoVal = saved.m_ranshaoVal;
  m_createRound = saved.m_createRound;
  m_workState = static_cast<workstate>(saved.m_workId);
  m_curWorkRound = saved.m_workRound;
  // Finds the target only if it is registered by now, which is why `restorePiece` gives the guid
  // and registers each piece before this step. A guid that nobody has gives null.
  if (saved.m_tarGuid != -1)
    m_WorkPieces = PieceManager::mInstance().getPlayerByGuid(saved.m_tarGuid);
  // Comes last because the bar needs both the maximum and the current health.
  updateHpPecent();
}

// Throws when the type is unknown or has no template, since the save cannot be used then. A
// missing cell or a taken slot costs just this piece: it is logged and null is returned.
PiecesLogic* restorePiece(BoardLogic& board, serializedData saved) {
  const piecesData* type = GameData.mPiecesData.find(saved.mPiecesIdx);
  if (!type) throw engine::FormatError(fmt::format("unknown piece type {}", saved.mPiecesIdx));

  const bool isCargo = saved.m_objTileIdx < 0;
  BoardTile* tile = isCargo ? nullptr : board.getTileDataByIdx(saved.m_objTileIdx);
  // Checked before anything is created, so a piece without a place leaves no object to clean up.
  // Cargo skips the test, as it has no cell.
  if (!isCargo && (!tile || slotFor(*tile, *type, saved.m_ispl1))) {
    engine::logWarning("the saved piece {} has no place on cell {}", saved.m_guid,
                       saved.m_objTileIdx);
    return nullptr;
  }
  PiecesLogic* piece = PieceManager::createPieces(*type, &board.node());
  if (!piece) throw engine::FormatError(fmt::format("no template for piece type {}", type->mIdx));

  // Builders, tasks and events look for it by its guid before it has started.
  giveGuid(*piece, saved.m_guid);
  giveProduction(*piece, saved.production);
  piece->countryIdx = saved.countryIdx;
  piece->countryCamp = saved.countryCamp;
  if (tile) {
    // Slot and tile pointer are set together, because the tile and the piece must name each other.
    // The position comes after them, once the piece knows its place.
    slotFor(*tile, *type, saved.m_ispl1) = piece;
    piece->m_tileObject = tile;
    piece->node().setPosition(piece->restingPlace(*tile));
  } else {
    // Cargo stays out of sight; until `restoreCargo` loads it, the missing tile is the one sign
    // that it belongs in a carrier.
    piece->node().setActive(false);
  }
  // Moves the record away, so everything needed from `saved` has to be read above this line.
  piece->m_serializedData = std::move(saved);
  piece->m_isNeedLoadserializedData = piece->m_isFromserialized = true;
  // `addPieces` does not search for a tile as `addALLPieces` does, so cargo remains without one
  // and `restoreCargo` can recognise it.
  PieceManager::addPieces(*piece);
  return piece;
}

// First gathers all pieces without a tile, then lets each piece on the board draw its cargo from
// that list, and finally removes what nobody claimed. Run before all pieces are restored, it would
// miss cargo that is still to come.
void restoreCargo() {
  PieceManager& registry = PieceManager::mInstance();
  PieceManager::Pieces waiting;
  for (PiecesLogic* piece : registry.mPiecedata) {
    if (!piece->tile()) waiting.push_back(piece);
  }
  // Starting from the board, no carrier can end up inside itself.
  for (PiecesLogic* piece : registry.mPiecedata) {
    if (piece->tile()) loadCarrier(*piece, waiting);
  }
  // Walks `waiting`, not the registry, because `removePiece` erases from the registry's lists. A
  // carrier that is itself unclaimed never loaded its cargo, so that cargo is also in this list
  // and gets its own removal.
  for (PiecesLogic* stray : waiting) {
    engine::logWarning("the saved piece {} is in no carrier", stray->m_guid);
    registry.removePiece(stray);
  }
}

}  // namespace cvn

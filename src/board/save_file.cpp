// The save of a mission under way.

#include <algorithm>

#include <fmt/format.h>

#include "board/board_logic.h"
#include "board/file_sections.h"
#include "core/file_utils.h"
#include "core/game_data.h"
#include "core/global.h"
#include "core/save_alarm.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "profile/achievements.h"
#include "profile/player_data.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::FormatError;
using Tally = engine::OrderedMap<int, int>;

/// A mission is saved from the start of its third turn.
constexpr int kRoundsBeforeFirstSave = 2;

/// What a save holds of `Global`. It is applied only once the whole file has been read.
struct Progress {
  int rounds = 0;
  int lost = 0;
  int produced = 0;
  int killed = 0;
  int leader = -1;
  std::array<int, kTroopSlots> troops{};
  std::vector<int> generals;

  void apply() const {
    Global.m_roundInGame = rounds;
    Global.m_lostInGame = lost;
    Global.m_productInGame = produced;
    Global.m_killedInGame = killed;
    Global.m_leaderIdx = leader;
    Global.m_troopIdxInGame = troops;
    std::ranges::copy(generals, std::back_inserter(Global.m_curUsedGeneralIngame));
  }
};

void writeProgress(BinaryWriter& writer, const BoardLogic& board) {
  for (const int number : {Global.m_roundInGame, Global.m_lostInGame, Global.m_productInGame,
                           Global.m_killedInGame, Global.m_curEnemyNum, board.m_curGeneralRound,
                           board.m_curGeneralSkillLev, toInt(board.m_generalSkill)}) {
    writer.writeInt(number);
  }
  writer.writeBool(board.m_isUseSkill);
  writer.writeInt(Global.m_leaderIdx);
  for (const int troop : Global.m_troopIdxInGame) writer.writeInt(troop);
  writeInts(writer, Global.m_curUsedGeneralIngame);
}

Progress readProgress(BinaryReader& reader, BoardLogic& board) {
  Progress progress;
  progress.rounds = reader.readQuantity();
  progress.lost = reader.readQuantity();
  progress.produced = reader.readQuantity();
  progress.killed = reader.readQuantity();
  reader.readInt();  // The enemies count themselves again as they start.
  board.m_curGeneralRound = reader.readQuantity();
  board.m_curGeneralSkillLev = reader.readQuantity();
  board.m_generalSkill = static_cast<GeneralSpecialSkillType>(reader.readInt());
  board.m_isUseSkill = reader.readBool();
  progress.leader = reader.readInt();
  for (int& troop : progress.troops) troop = reader.readInt();
  progress.generals = readInts(reader);
  return progress;
}

void writeRoundState(BinaryWriter& writer, const TurnData& state) {
  const engine::Bytes blob = FileUtils::SerializeBinary(state);
  writer.writeCount(blob.size());
  writer.writeBytes(blob);
}

TurnData readRoundState(BinaryReader& reader, const BoardLogic& board) {
  const auto length = static_cast<std::size_t>(reader.readCount());
  const auto state = FileUtils::DeSerializeBinary(reader.readBytes(length));
  if (!state || !board.hasCountry(state->m_curRoundCountry) ||
      !engine::isQuantity(state->m_RoundCount) ||
      !std::ranges::all_of(state->m_playerData.m_materials, engine::isQuantity) ||
      state->m_playerData.m_myCountry != board.m_CurrentPlayerCountry ||
      state->m_playerData.m_myCountryCamp != board.playerCamp()) {
    throw FormatError("its round state is damaged");
  }
  return *state;
}

void writeTally(BinaryWriter& writer, const Tally& tally) {
  writer.writeCount(tally.size());
  for (const auto& [kind, count] : tally) {
    writer.writeInt(kind);
    writer.writeInt(count);
  }
}

Tally readTally(BinaryReader& reader) {
  Tally tally;
  for (int left = reader.readCount(); left > 0; --left) {
    const int kind = reader.readInt();
    tally[kind] = reader.readQuantity();
  }
  return tally;
}

void writeTallies(BinaryWriter& writer, const BoardLogic& board) {
  writeTally(writer, board.m_BuildNumTask);
  writer.writeCount(board.m_KillNumTask.size());
  for (const auto& [kind, tally] : board.m_KillNumTask) {
    writer.writeInt(kind);
    writeTally(writer, tally);
  }
}

void readTallies(BinaryReader& reader, BoardLogic& board) {
  board.m_BuildNumTask = readTally(reader);
  for (int left = reader.readCount(); left > 0; --left) {
    const int kind = reader.readInt();
    board.m_KillNumTask[kind] = readTally(reader);
  }
}

void writeComputerPlayed(BinaryWriter& writer, const PieceManager::Pieces& pieces) {
  std::vector<int> guids;
  for (const PiecesLogic* piece : pieces) {
    if (piece->m_isPlayerAi) guids.push_back(piece->m_guid);
  }
  writeInts(writer, guids);
}

void readComputerPlayed(BinaryReader& reader) {
  for (const int guid : readInts(reader)) {
    if (PiecesLogic* piece = BoardLogic::getPieceLogicByGuid(guid)) piece->m_isPlayerAi = true;
  }
}

/// Of what is destroyed, only the player's troops stay on the board. The strength of a type that
/// has one is worked out anew, so a save that gives it none does not make it indestructible.
bool isDestroyed(const PiecesLogic& piece) {
  const serializedData& saved = piece.m_serializedData;
  return (saved.m_allHp > 0 || piece.mPiecesData.mHp != 0) && saved.m_curHp <= 0 &&
         !PlayerData.getTroopData(saved.m_troopId);
}

/// Ties the troops and the leader to this mission until it ends. True when a troop was still free.
bool commitArmy() {
  const int level = Global.getCurfightLevelId();
  bool tiedTroop = false;
  for (const int troop : Global.m_troopIdxInGame) {
    if (!PlayerData.getTroopData(troop)) continue;
    tiedTroop |= PlayerData.addUsedTroop(troop, level, Global.m_diffMode, Global.m_curSelectedCamp);
  }
  if (GameData.mGeneralDatas.contains(Global.m_leaderIdx)) {
    PlayerData.addUsedGeneral(Global.m_leaderIdx, level, toInt(Global.m_diffMode),
                              toInt(Global.m_curSelectedCamp));
  }
  return tiedTroop;
}

}  // namespace

void BoardLogic::saveToFile() {
  if (m_trunData.m_RoundCount < kRoundsBeforeFirstSave || Global.m_isInTeach || isDecided()) return;

  const PieceManager::Pieces& pieces = PieceManager::mInstance().mPiecedata;
  BinaryFile file = FileUtils::CreateFileWithBinary(Global.missionFile());
  writeHeader(file, *this);
  file.writeInt(Global.getCurfightLevelId());
  file.writeCount(pieces.size());
  writeProgress(file, *this);
  writeRoundState(file, m_trunData);
  for (const PiecesLogic* piece : pieces) piece->writeToStream(file);
  writeComputerPlayed(file, pieces);
  writeEvents(file, *this, pieces);
  writeTasks(file, *this);
  writeTallies(file, *this);

  const engine::Written written = file.close();
  SaveAlarm::note(written);
  // The army is tied to the mission only by a save that the mission screen can continue.
  const bool tiedTroop = written && commitArmy();
  if ((tiedTroop || needSavePlayerData) && PlayerData.saveToFile()) needSavePlayerData = false;
}

bool BoardLogic::loadDataFromFile() {
  const std::string path = Global.missionFile();
  try {
    auto file = FileUtils::getFileStream(path);
    if (!file) throw FormatError("it is missing");
    readSave(file->reader());
  } catch (const FormatError& error) {
    engine::logError("cannot continue from {}: {}", path, error.what());
    // Kept beside, so that the mission screen offers a fresh start instead of this file again.
    if (FileUtils::hasFile(path)) engine::setFileAside(path);
    return false;
  }
  if (commitArmy()) PlayerData.saveToFile();
  isfirstTrunInLoadFile = true;
  engine::logInfo("Continuing round {} from {}", m_trunData.m_RoundCount, path);
  return true;
}

void BoardLogic::readSave(BinaryReader& reader) {
  clearUnite();
  readHeader(reader, *this);
  if (reader.readInt() != Global.getCurfightLevelId()) throw FormatError("it is another level's");
  const int pieceCount = reader.readCount();
  const Progress progress = readProgress(reader, *this);
  m_trunData = readRoundState(reader, *this);

  Global.m_curEnemyNum = 0;
  for (int i = 0; i < pieceCount; ++i) {
    const PiecesLogic* piece = restorePiece(*this, serializedData::read(reader));
    if (piece && isDestroyed(*piece)) {
      throw FormatError(fmt::format("piece {} is destroyed but on the board", piece->m_guid));
    }
  }
  if (PieceManager::mInstance().getPiecesCount() == 0) throw FormatError("it has no pieces");
  // The lower slot is for the town or terrain under a unit, and for nothing else.
  for (const BoardTile* tile : tiles()) {
    if (tile->lower() && (!tile->top() || !tile->lower()->isGround())) {
      throw FormatError(fmt::format("cell {} holds a piece below nothing", tile->mIdx));
    }
  }

  // A save may end after the pieces, or after their events. Without its events it keeps only the
  // map's own, which are none; without tallies it starts them empty; without tasks it takes the
  // level file's, since no map has tasks and a battle without them is won at once.
  if (reader.remaining() > 0) {
    readComputerPlayed(reader);
    laodGameEvendData(reader);
  }
  if (reader.remaining() > 0) {
    readTasks(reader, *this);
  } else {
    loadLevelTasks();
  }
  if (reader.remaining() > 0) readTallies(reader, *this);

  restoreCargo();
  progress.apply();
}

void BoardLogic::reportFeat(AchievementType feat) {
  if (!AchieveUtils::needSaveSpecial(feat)) return;
  PlayerData.refreshAchievementData(AchievementType::TYPE_COMBINATION);
  needSavePlayerData = true;
}

}  // namespace cvn

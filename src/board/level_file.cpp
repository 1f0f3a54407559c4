// The level file: everything of a mission but its cells.

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "board/board_logic.h"
#include "board/file_sections.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

// Slot numbers as the file stores them; faultOf refuses any other.
constexpr int kTopSlot = 1;
constexpr int kLowerSlot = 2;

// Until a piece starts and takes its own depth.
constexpr float kTopDepth = -0.5f;
constexpr float kLowerDepth = -0.9f;
constexpr float kMineDepth = -0.2f;

// The members stand in file order, because readEntry fills them by position. Swapping cell and
// slot would still compile but mix up the reads.
struct PieceEntry {
  int type = 0;
  PieceLevelRecord record;
  int cell = 0;
  int slot = 0;
};

PieceEntry readEntry(engine::BinaryReader& reader) {
  // The braces keep the reads in order.
  return {reader.readInt(), PieceLevelRecord::read(reader), reader.readInt(), reader.readInt()};
}

/// Why the entry cannot be placed; empty when it can.
std::string_view faultOf(const PieceEntry& entry, const BoardLogic& board) {
  // These checks also protect place, which afterwards looks up the type with at() and dereferences
  // the tile without testing either. A country of -1 passes without a lookup.
  if (!GameData.mPiecesData.contains(entry.type)) return "its type is unknown";
  if (!board.getTileDataByIdx(entry.cell)) return "its cell is not on the map";
  if (entry.slot != kTopSlot && entry.slot != kLowerSlot) return "its slot is unknown";
  if (entry.record.country != -1 && !board.hasCountry(entry.record.country)) {
    return "its country is unknown";
  }
  return {};
}

// Puts one entry on the board, or logs why not and leaves it out. A skipped entry does not stop
// the load, and its number goes to no other piece, since loadLevelFile counts entries rather than
// placed pieces.
void place(const PieceEntry& entry, BoardLogic& board) {
  const auto skip = [&](std::string_view fault) {
    engine::logError("skipped piece {} of type {}: {}", entry.record.guid, entry.type, fault);
  };
  if (const auto fault = faultOf(entry, board); !fault.empty()) return skip(fault);

  const piecesData& type = GameData.mPiecesData.at(entry.type);
  BoardTile& tile = *board.getTileDataByIdx(entry.cell);
  const bool isMine = type.mType == pieces_type::piece_dilei;
  const bool isTop = entry.slot == kTopSlot;
  // A mine goes by its type, whatever slot number the file gives it, so it can share a cell with a
  // unit and the ground below.
  PieceRef& slot = isMine ? tile.mObjPiece3 : isTop ? tile.mObjPiece : tile.mObjPiece2;
  // The first entry in the file wins a contested slot. Testing before createPieces means that no
  // piece has to be removed again.
  if (slot) return skip("its slot is taken");

  PiecesLogic* piece = PieceManager::createPieces(type, &board.node());
  if (!piece) return;
  piece->apply(entry.record);
  slot = piece;
  piece->m_tileObject = &tile;

  const engine::Vec3 centre = tile.position();
  const float drop = piece->Animation() ? Global.m_PieceSkelOtfY : 0;
  const float depth = isMine ? kMineDepth : isTop ? kTopDepth : kLowerDepth;
  piece->node().setPosition(engine::Vec3{centre.x, centre.y - drop, depth});
  // A troop slot only makes way for the player's troop, which registers itself. The file may give
  // any piece a slot's number, so the type decides.
  if (type.mType != pieces_type::pieces_troop) PieceManager::addPieces(*piece);
}

/// The lower slot is for the town or terrain under a unit; anything else that the file puts there
/// is skipped.
void skipLoneLowerPieces(BoardLogic& board) {
  for (BoardTile* tile : board.tiles()) {
    PiecesLogic* lower = tile->lower();
    // A lower piece stays only if it is ground and the cell also has a top piece. A town alone on
    // its cell therefore has to be in the top slot.
    if (!lower || (tile->top() && lower->isGround())) continue;
    engine::logError("skipped piece {} on cell {}: nothing stands above it", lower->m_guid,
                     tile->mIdx);
    tile->mObjPiece2 = nullptr;
    PieceManager::mInstance().removePiece(lower);
  }
}

/// Everything in a slot, in the order of the file, which is the order in which the computer plays.
std::vector<PiecesLogic*> piecesInSlots(const BoardLogic& board) {
  std::vector<PiecesLogic*> pieces;
  for (BoardTile* tile : board.tiles()) {
    // One piece in both slots would otherwise be listed, and so exported, twice. It stays as the
    // top one.
    if (tile->top() && tile->top() == tile->lower()) {
      engine::logError("Error:{}-> btl.mTile.mObjPiece2 == btl.mTile.mObjPiece",
                       tile->node().name());
      tile->mObjPiece2 = nullptr;
    }
    for (PiecesLogic* piece : {tile->top(), tile->lower(), tile->mine()}) {
      if (!piece) continue;
      // Only reported; the piece still goes into the list.
      if (!piece->node().isWithin(board.node())) {
        engine::logError("Error-UniteTile:{}", tile->node().name());
        engine::logError("Error-Unite:{}", piece->node().name());
      }
      piece->m_tileObject = tile;
      pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace

// For map "m1" and a mode whose number is 0, the Allies get "m1_1_B" and the other camp "m1_1_A".
std::string BoardLogic::levelFileName(const std::string& map, game_DiffcultMode mode, Camp camp) {
  return fmt::format("{}_{}_{}", map, toInt(mode) + 1, camp == Camp::Camp_Allies ? 'B' : 'A');
}

std::string BoardLogic::levelResource(const std::string& name) {
  return "levels/" + name + ".assets";
}

// The tutorial has one fixed file and needs no level entry. Otherwise the name depends on the
// level, difficulty and camp, and nothing is returned when the level table has no such level.
std::optional<std::string> BoardLogic::missionLevelFile() {
  if (Global.m_isInTeach) return kTutorialFile;
  const LevelData* level = Global.currentLevel();
  if (!level) {
    engine::logError("the level table lacks level {}", Global.getCurfightLevelId());
    return std::nullopt;
  }
  return levelFileName(level->mPrefab, Global.m_diffMode, Global.m_curSelectedCamp);
}

bool BoardLogic::initPiecesData() {
  const auto name = missionLevelFile();
  return name && loadLevelFile(*name);
}

// Fills the board from a level file. The sections must be read in the order in which exportData
// writes them: header, pieces, events, tasks, then the teaching data. When this returns false, the
// board may already be partly filled.
bool BoardLogic::loadLevelFile(const std::string& name) {
  const std::string path = levelResource(name);
  engine::logInfo("{}", path);
  clearUnite();
  try {
    const auto contents = engine::resources().read(path);
    if (!contents) throw engine::FormatError("it is missing");
    engine::BinaryReader reader(engine::asBytes(*contents));

    readHeader(reader, *this);
    const int count = reader.readCount();
    for (int guid = 0; guid < count; ++guid) {
      PieceEntry entry = readEntry(reader);
      // Events and tasks point at a piece by its place in the list, whatever its record says.
      entry.record.guid = guid;
      place(entry, *this);
    }
    // Has to wait for the last entry, because the file may list a lower piece before the one that
    // stands on it.
    skipLoneLowerPieces(*this);
    // Counted after the skipping, so a file whose entries were all refused fails too.
    if (PieceManager::mInstance().getPiecesCount() == 0) {
      throw engine::FormatError("it has no pieces");
    }
    laodGameEvendData(reader);
    readTasks(reader, *this);
    // This section is optional: it is read only if the board has the component and bytes are left.
    if (auto* anchors = node().get<GameTeachData>(); anchors && reader.remaining() > 0) {
      anchors->loadFromFile(reader, *this);
    }
    return true;
  } catch (const engine::FormatError& error) {
    engine::logError("cannot load {}: {}", path, error.what());
    return false;
  }
}

// Fetches just the tasks, for a save that ends before its own. The sections ahead of them are read
// and dropped to reach the right position. Damage is rethrown as FormatError, which
// loadDataFromFile catches around readSave.
void BoardLogic::loadLevelTasks() {
  const auto name = missionLevelFile();
  if (!name) throw engine::FormatError("its level is unknown");
  const auto contents = engine::resources().read(levelResource(*name));
  if (!contents) throw engine::FormatError("its level file is missing");
  try {
    engine::BinaryReader reader(engine::asBytes(*contents));
    skipHeader(reader);
    for (int left = reader.readCount(); left > 0; --left) readEntry(reader);
    skipEvents(reader, *this);
    readTasks(reader, *this);
  } catch (const engine::FormatError& error) {
    throw engine::FormatError(fmt::format("its level file is damaged: {}", error.what()));
  }
}

// Writes the board in the layout that loadLevelFile reads. Each piece is numbered by its place in
// the list, as loading does, and this happens before writeEvents is given the same list.
void BoardLogic::exportData(engine::BinaryWriter& writer) {
  std::vector<PiecesLogic*> underBoard;
  getPiecesLogic(node(), underBoard);
  engine::logInfo("pls.Length:{}", underBoard.size());
  const std::vector<PiecesLogic*> pieces = piecesInSlots(*this);
  // A difference means that the pieces under the board's node are not the ones in the slots. It is
  // only logged, and a piece in no slot is not written.
  if (pieces.size() != underBoard.size()) engine::logError("count!= plslist.Count");

  writeHeader(writer, *this);
  writer.writeCount(pieces.size());
  for (int guid = 0; PiecesLogic * piece : pieces) {
    piece->m_guid = guid++;
    writer.writeInt(piece->mPiecesIdx);
    piece->writeExportData(writer);
    writer.writeInt(piece->tile()->mIdx);
    // A mine is written with the top slot's number, which satisfies faultOf and is otherwise
    // ignored for mines.
    writer.writeInt(piece->tile()->lower() == piece ? kLowerSlot : kTopSlot);
  }
  writeEvents(writer, *this, pieces);
  writeTasks(writer, *this);
  if (const auto* anchors = node().get<GameTeachData>()) anchors->saveToFile(writer);
}

}  // namespace cvn

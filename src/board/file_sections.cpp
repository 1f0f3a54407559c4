/*
 * Moves a battle's header, events and tasks between a binary stream and the board. The stream
 * names no fields, so the reader, writer and skipper of a section must keep the same order and
 * types. Pieces are stored as guids, which pieceNodeOf and guidOf translate, so the pieces must
 * exist before events and tasks are read or the references come out null. The readers put values
 * straight into the board, and one that throws leaves it partly overwritten.
 */
#include "board/file_sections.h"

#include <algorithm>

#include "board/board_logic.h"
#include "engine/io/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

constexpr engine::Vec3 kHaloOffset{0, 0.35f, 1};
/// The country, the stock and the cut-scene that open a header.
constexpr int kHeaderNumbers = 5;

std::vector<std::string> readStrings(BinaryReader& reader) {
  std::vector<std::string> texts(static_cast<std::size_t>(reader.readCount()));
  for (std::string& text : texts) text = reader.readString();
  return texts;
}

void writeStrings(BinaryWriter& writer, std::span<const std::string> texts) {
  writer.writeCount(texts.size());
  for (const std::string& text : texts) writer.writeString(text);
}

// A flag whose picture will not load is emptied, not erased: the index is the country's number,
// and erasing one would shift the flags of all later countries.
void dropMissingFlags(BoardLogic& board) {
  for (int country = 0; country < std::ssize(board.m_flags); ++country) {
    const std::string path = board.flagOf(country);
    if (path.empty() || engine::Sprite::load(path)) continue;
    engine::logError("the flag '{}' is missing", path);
    board.m_flags[static_cast<std::size_t>(country)].clear();
  }
}

// The lookup by name spares a piece that already carries a halo, as when two tasks share a target.
void markAsTarget(PiecesLogic& piece) {
  if (piece.node().find("guanghuan")) return;
  engine::instantiate("Prefabs/guanghuan", &piece.node()).setLocalPosition(kHaloOffset);
}

}  // namespace

std::vector<int> readInts(BinaryReader& reader) {
  std::vector<int> numbers(static_cast<std::size_t>(reader.readCount(sizeof(std::int32_t))));
  for (int& number : numbers) number = reader.readInt();
  return numbers;
}

void writeInts(BinaryWriter& writer, std::span<const int> numbers) {
  writer.writeCount(numbers.size());
  for (const int number : numbers) writer.writeInt(number);
}

void readHeader(BinaryReader& reader, BoardLogic& board) {
  board.m_CurrentPlayerCountry = reader.readInt();
  board.m_initGold = reader.readQuantity();
  board.m_initOil = reader.readQuantity();
  board.m_initSteel = reader.readQuantity();
  board.m_startGameCinemaIdx = reader.readInt();
  board.mCountries = readStrings(reader);
  board.mCountrySide = readInts(reader);
  board.m_flags = readStrings(reader);
  // An empty list keeps the techs the board already has.
  if (auto techs = readInts(reader); !techs.empty()) board.m_enemyTech = std::move(techs);

  // The two lists run in parallel: 4 countries with 3 sides throw, while 5 sides pass and the last
  // is left over.
  if (board.mCountrySide.size() < board.mCountries.size()) {
    throw engine::FormatError("a country has no camp");
  }
  if (!board.hasCountry(board.m_CurrentPlayerCountry)) {
    throw engine::FormatError("the player has no country");
  }
  dropMissingFlags(board);
}

void skipHeader(BinaryReader& reader) {
  // Plain readInt also steps over the stock, because writeHeader stores gold, oil and steel as
  // ints.
  for (int number = 0; number < kHeaderNumbers; ++number) reader.readInt();
  readStrings(reader);
  readInts(reader);
  readStrings(reader);
  readInts(reader);
}

void writeHeader(BinaryWriter& writer, const BoardLogic& board) {
  writer.writeInt(board.m_CurrentPlayerCountry);
  writer.writeInt(board.m_initGold);
  writer.writeInt(board.m_initOil);
  writer.writeInt(board.m_initSteel);
  writer.writeInt(board.m_startGameCinemaIdx);
  writeStrings(writer, board.mCountries);
  writeInts(writer, board.mCountrySide);
  writeStrings(writer, board.m_flags);
  writeInts(writer, board.m_enemyTech);
}

void BoardLogic::laodGameEvendData(BinaryReader& reader) {
  for (int left = reader.readCount(); left > 0; --left) {
    engine::Node* carrier = pieceNodeOf(reader.readInt());
    // Records carry no length, so an event whose piece is gone must still be read in full to reach
    // the next one. If it was played, it still tells the board that its group has fired.
    GameEvent withoutCarrier;
    (carrier ? carrier->add<GameEvent>() : withoutCarrier).LoadData(reader, *this);
  }
  // The old events go before the new ones are added, or they would be destroyed together. This
  // also precedes the flag, so a file without board events leaves the board with none.
  for (GameEvent* event : node().getAll<GameEvent>()) event->destroyComponent();
  if (!reader.readBool()) return;
  for (int left = reader.readCount(); left > 0; --left) {
    node().add<GameEvent>().LoadData(reader, *this);
  }
}

void skipEvents(BinaryReader& reader, BoardLogic& board) {
  // A file may mark an event as played, which would count its group as fired.
  const std::vector<int> firedGroups = board.m_InviableEventGroups;
  // One unattached event can take every record in turn, since LoadData replaces its trigger, group
  // and actions.
  GameEvent scratch;
  for (int left = reader.readCount(); left > 0; --left) {
    reader.readInt();
    scratch.LoadData(reader, board);
  }
  if (reader.readBool()) {
    for (int left = reader.readCount(); left > 0; --left) scratch.LoadData(reader, board);
  }
  board.m_InviableEventGroups = firedGroups;
}

void writeEvents(BinaryWriter& writer, const BoardLogic& board,
                 std::span<PiecesLogic* const> pieces) {
  // The same test decides the count and the records written, since a count that differed would put
  // the reader out of step.
  const auto eventOf = [](const PiecesLogic* piece) { return piece->node().get<GameEvent>(); };
  writer.writeCount(static_cast<std::size_t>(std::ranges::count_if(pieces, eventOf)));
  for (const PiecesLogic* piece : pieces) {
    if (const GameEvent* event = eventOf(piece)) {
      writer.writeInt(piece->m_guid);
      event->writeToStream(writer, board);
    }
  }
  const auto ownEvents = board.node().getAll<GameEvent>();
  // No events give a lone false; two give true, the count 2 and two records. The loader stops at
  // the false and expects no count after it.
  writer.writeBool(!ownEvents.empty());
  if (!ownEvents.empty()) writer.writeCount(ownEvents.size());
  for (const GameEvent* event : ownEvents) event->writeToStream(writer, board);
}

void BoardLogic::GameTaskData::loadFromFile(BinaryReader& reader) {
  m_taskType = static_cast<GameMianTask>(reader.readInt());
  m_TurnNum = reader.readInt();
  // readTasks resizes the task list, which can keep earlier tasks, so their old targets have to be
  // dropped here.
  m_objList.clear();
  // A guid without a piece still adds an empty reference, so the list keeps its length: with only
  // 7 and 9 on the board, 7, -1, 9 gives three entries, the middle one empty.
  for (const int guid : readInts(reader)) {
    PiecesLogic* target = guid < 0 ? nullptr : getPieceLogicByGuid(guid);
    if (target) markAsTarget(*target);
    m_objList.emplace_back(target);
  }
}

void BoardLogic::GameTaskData::saveToFile(BinaryWriter& writer) const {
  writer.writeInt(toInt(m_taskType));
  writer.writeInt(m_TurnNum);
  writer.writeCount(m_objList.size());
  for (const PieceRef& target : m_objList) writer.writeInt(target ? guidOf(&target->node()) : -1);
}

void readTasks(BinaryReader& reader, BoardLogic& board) {
  board.m_GameTask.resize(static_cast<std::size_t>(reader.readCount()));
  for (auto& task : board.m_GameTask) task.loadFromFile(reader);
}

void writeTasks(BinaryWriter& writer, const BoardLogic& board) {
  writer.writeCount(board.m_GameTask.size());
  for (const auto& task : board.m_GameTask) task.saveToFile(writer);
}

engine::Node* pieceNodeOf(int guid) {
  const PiecesLogic* piece = guid < 0 ? nullptr : BoardLogic::getPieceLogicByGuid(guid);
  return piece ? &piece->node() : nullptr;
}

// Answers -1 for null, for a node without a piece, such as a cell, and for a removed piece.
// writeAnchor relies on this to tell when it must store a name instead.
int guidOf(const engine::Node* node) {
  const PiecesLogic* piece = node ? node->get<PiecesLogic>() : nullptr;
  return piece && !piece->isRemoved() ? piece->m_guid : -1;
}

// Not `Node::find`: a name from a file is no path.
engine::Node* childNamed(const BoardLogic& board, std::string_view name) {
  const auto children = board.node().childList();
  const auto found = std::ranges::find(children, name, &engine::Node::name);
  return found == children.end() ? nullptr : found->get();
}

}  // namespace cvn

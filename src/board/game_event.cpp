/*
 * Loads and saves scripted events, and closes the message box on a tap. An event reads its
 * trigger, its group and then its actions, each of which turns its stored guid or name into a live
 * node, so pieces and cells must be in place beforehand. The played marks on actions also carry
 * the state of groups: loading reports them to the board, and saving asks the board for them.
 */
#include "board/game_event.h"

#include <algorithm>

#include "board/board_logic.h"
#include "board/file_sections.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace cvn {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;

/// Added to the trigger of a record that goes on with a group.
constexpr int kGroupMark = 1000;
constexpr int kAnchorByName = 0;
constexpr int kAnchorByGuid = 1;
// Nine ints, a float and four flags: 36 + 4 + 4, with both anchors and the animation absent.
constexpr std::size_t kLeastActionBytes = 44;
/// Anything longer is damage, and would lock the battle for good.
constexpr float kLongestWaitSeconds = 600;

// The guid is set even when no piece answers to it, and is left alone for a missing anchor or a
// name.
engine::Node* readAnchor(BinaryReader& reader, const BoardLogic& board, int& guid) {
  if (!reader.readBool()) return nullptr;
  if (reader.readInt() != kAnchorByGuid) return childNamed(board, reader.readString());
  guid = reader.readInt();
  return pieceNodeOf(guid);
}

void writeAnchor(BinaryWriter& writer, const engine::Node* anchor) {
  // A node about to be destroyed is saved as no anchor at all.
  const bool exists = anchor && !anchor->isDoomed();
  writer.writeBool(exists);
  if (!exists) return;
  if (const int guid = guidOf(anchor); guid >= 0) {
    writer.writeInt(kAnchorByGuid);
    writer.writeInt(guid);
  } else {
    writer.writeInt(kAnchorByName);
    writer.writeString(anchor->name());
  }
}

}  // namespace

void GanmeEventData::LoadData(BinaryReader& reader, const BoardLogic& board) {
  m_eventType = static_cast<GameEventType>(reader.readInt());
  m_piecesIdx = reader.readInt();
  m_CountryIdx = reader.readInt();
  m_GeneralIdx = reader.readInt();
  m_GeneralLevel = reader.readInt();
  m_turnIdx = reader.readInt();
  m_ShiQiInfluence = static_cast<ShiqiType>(reader.readInt());
  m_ShiqiChange = reader.readQuantity();
  m_cinemaIdx = reader.readInt();
  m_waitTime = reader.readFloat();
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(std::abs(m_waitTime) <= kLongestWaitSeconds)) {
    throw engine::FormatError("an event waits without end");
  }
  m_isTrigger = reader.readBool();
  m_targetObject = readAnchor(reader, board, m_taretObjectGuid);
  m_PiecePos = readAnchor(reader, board, m_PiecePosGuid);
  m_AnimationObject = reader.readBool() ? reader.readString() : std::string();
}

void GanmeEventData::writeToStream(BinaryWriter& writer) const {
  // These must stay in the order in which LoadData reads them.
  for (const int number :
       {toInt(m_eventType), m_piecesIdx, m_CountryIdx, m_GeneralIdx, m_GeneralLevel, m_turnIdx,
        toInt(m_ShiQiInfluence), m_ShiqiChange, m_cinemaIdx}) {
    writer.writeInt(number);
  }
  writer.writeFloat(m_waitTime);
  writer.writeBool(m_isTrigger);
  writeAnchor(writer, m_targetObject);
  writeAnchor(writer, m_PiecePos);
  writer.writeBool(!m_AnimationObject.empty());
  if (!m_AnimationObject.empty()) writer.writeString(m_AnimationObject);
}

void GameEvent::LoadData(BinaryReader& reader, BoardLogic& board) {
  const int code = reader.readQuantity();
  // The lowest grouped code is 999, the mark plus the null trigger's -1. So 1002 means trigger 2
  // with a group index following, while a bare 2 is the same trigger with no index to read and
  // group -1.
  const bool hasGroup = code >= kGroupMark + toInt(gameEventTrigger_type::gameEventTrigger_Null);
  m_TriggerType = static_cast<gameEventTrigger_type>(hasGroup ? code - kGroupMark : code);
  m_groupIdx = hasGroup ? reader.readInt() : -1;

  m_eventData.assign(static_cast<std::size_t>(reader.readCount(kLeastActionBytes)), {});
  for (GanmeEventData& action : m_eventData) action.LoadData(reader, board);
  // One played action is enough. This comes last because the board is handed the event and needs
  // its group filled in.
  if (std::ranges::any_of(m_eventData, &GanmeEventData::m_isTrigger)) board.checkEventGroup(*this);
}

void GameEvent::writeToStream(BinaryWriter& writer, const BoardLogic& board) const {
  // The mark is written even without a group; the index -1 then reads back as none.
  writer.writeInt(toInt(m_TriggerType) + kGroupMark);
  writer.writeInt(m_groupIdx);
  writer.writeCount(m_eventData.size());
  // Played actions are all that a file knows of fired groups, and the event that fired this one's
  // may have died with its piece.
  const bool hasGroupFired = !board.cheackGameEventDataOk(*this);
  // Each action is a copy, so marking it as played changes the file and not the running event.
  for (GanmeEventData action : m_eventData) {
    action.m_isTrigger |= hasGroupFired;
    action.writeToStream(writer);
  }
}

void GameEventMsg::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("m_root", &GameEventMsg::m_root)
      .field("m_btn1", &GameEventMsg::m_btn1)
      .field("m_btn2", &GameEventMsg::m_btn2)
      .field("m_content", &GameEventMsg::m_content)
      .handler("onPointDown", &GameEventMsg::onPointDown);
}

void GameEventMsg::onPointDown() {
  const auto isShown = [](const engine::Button* button) {
    return button && button->node().isActive();
  };
  // With a button on show, a tap elsewhere must not close the box; a missing or inactive button
  // does not count.
  if (isShown(m_btn1) || isShown(m_btn2)) return;
  // Runs while the box still exists, and is tested first because calling an empty std::function
  // throws.
  if (m_viewExitCallback) m_viewExitCallback();
  node().destroy();
}

}  // namespace cvn

/*
 * Saves and restores the anchors of the tutorial, pieces as integer ids and cells as node names.
 * Two tables of member pointers drive both directions, so loading and saving visit the same
 * members in the same order, all pieces before all cells.
 */
#include "board/teach_data.h"

#include <array>

#include "board/file_sections.h"

namespace cvn {
namespace {

// Both in the order of the file.

constexpr std::array kPieceAnchors{
    &GameTeachData::m_moveTeachObj,     &GameTeachData::m_atkObject,
    &GameTeachData::m_atkTargetObj,     &GameTeachData::m_occupedObj,
    &GameTeachData::m_occupedTargetObj, &GameTeachData::m_productObj,
    &GameTeachData::m_SupplyObj,        &GameTeachData::m_SupplyTargetObj,
    &GameTeachData::m_mineTeachUnite,   &GameTeachData::m_mineTeachTarget,
    &GameTeachData::m_bunkerTeachUnite};

// Reordering, adding or removing an entry in either table changes the file's layout, and files
// already written would be read into the wrong anchors.
constexpr std::array kCellAnchors{&GameTeachData::m_mineTeachMoveEnd,
                                  &GameTeachData::m_bunkerTeachPos, &GameTeachData::m_moveEndObj,
                                  &GameTeachData::m_atkEndObj};

}  // namespace

void GameTeachData::loadFromFile(engine::BinaryReader& reader, const BoardLogic& board) {
  for (const auto anchor : kPieceAnchors) this->*anchor = pieceNodeOf(reader.readInt());
  for (const auto anchor : kCellAnchors) this->*anchor = childNamed(board, reader.readString());
}

void GameTeachData::saveToFile(engine::BinaryWriter& writer) const {
  for (const auto anchor : kPieceAnchors) writer.writeInt(guidOf(this->*anchor));
  for (const auto anchor : kCellAnchors) {
    const engine::Node* cell = this->*anchor;
    // An unset cell still writes a string, so the names after it keep their places.
    writer.writeString(cell ? cell->name() : std::string());
  }
}

}  // namespace cvn

#pragma once

// What level files and saves have in common. The readers throw `engine::FormatError`.

#include <span>
#include <string_view>

#include "engine/io/binary.h"

namespace engine {
class Node;
}

namespace cvn {

class BoardLogic;
class PiecesLogic;

std::vector<int> readInts(engine::BinaryReader& reader);
void writeInts(engine::BinaryWriter& writer, std::span<const int> numbers);

/// The player's country and stock, the opening cut-scene, the countries and the enemy's techs.
void readHeader(engine::BinaryReader& reader, BoardLogic& board);
void writeHeader(engine::BinaryWriter& writer, const BoardLogic& board);
void skipHeader(engine::BinaryReader& reader);

/// Reads past the events of the pieces and of the board, leaving the board's own as they are.
void skipEvents(engine::BinaryReader& reader, BoardLogic& board);
/// The events of those pieces and of the board.
void writeEvents(engine::BinaryWriter& writer, const BoardLogic& board,
                 std::span<PiecesLogic* const> pieces);

void readTasks(engine::BinaryReader& reader, BoardLogic& board);
void writeTasks(engine::BinaryWriter& writer, const BoardLogic& board);

// Files point at a piece by its guid and at a cell by its name. These answer null or -1 for none.

engine::Node* pieceNodeOf(int guid);
int guidOf(const engine::Node* node);
engine::Node* childNamed(const BoardLogic& board, std::string_view name);

}  // namespace cvn

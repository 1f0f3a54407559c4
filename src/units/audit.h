#pragma once

#include <string>
#include <vector>

namespace cvn {

class BoardLogic;

/// Checks that the books of a battle at rest balance: each piece stands in one slot or one carrier,
/// the unit counters equal a recount, the fog equals the sight of the pieces alive, and in the
/// player's turn input is free. Answers one line for each thing that is wrong.
std::vector<std::string> auditBattle(const BoardLogic& board);

}  // namespace cvn

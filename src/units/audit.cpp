/*
 * Recounts the state of a battle from its tiles and pieces and compares the result with the totals
 * kept while it runs. auditBattle builds an Audit over the board and the registered pieces; its
 * checks run one after the other, and a mismatch adds a line of text without stopping the rest.
 * The findings are moved out at the end, so an Audit serves for a single run.
 */
#include "units/audit.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "units/battle.h"

namespace cvn {
namespace {

/// No piece sees further than this, whatever helps it.
constexpr int kFurthestSight = 16;

class Audit {
 public:
  explicit Audit(const BoardLogic& board)
      : m_board(board), m_pieces(PieceManager::mInstance().mPiecedata) {}

  std::vector<std::string> run() && {
    checkPlaces();
    checkCounters();
    checkFog();
    checkInput();
    return std::move(m_findings);
  }

 private:
  template <class... Arguments>
  void require(bool holds, fmt::format_string<Arguments...> finding, Arguments&&... arguments) {
    if (!holds) m_findings.push_back(fmt::format(finding, std::forward<Arguments>(arguments)...));
  }

  static std::string nameOf(const PiecesLogic& piece) {
    return fmt::format("{} #{}", piece.node().name(), piece.m_guid);
  }

  void checkPlaces() {
    std::map<const PiecesLogic*, int> places;
    for (const BoardTile* tile : m_board.tiles()) {
      for (const PiecesLogic* piece : {tile->top(), tile->lower(), tile->mine()}) {
        if (!piece) continue;
        ++places[piece];
        require(piece->tile() == tile, "{} is on cell {} unawares", nameOf(*piece), tile->mIdx);
      }
      require(!tile->lower() || (tile->top() && tile->lower()->isGround()),
              "the lower slot of cell {} holds no ground under a unit", tile->mIdx);
    }
    for (const PiecesLogic* carrier : m_pieces) {
      for (const PiecesLogic* cargo : carrier->m_zhuangzai) {
        require(cargo && !cargo->tile(), "{} carries what is gone or on a cell", nameOf(*carrier));
        if (cargo) ++places[cargo];
      }
    }
    std::set<int> guids;
    for (const PiecesLogic* piece : m_pieces) {
      // Indexing a piece that was met nowhere creates a count of 0, so it is reported as being in
      // 0 places.
      require(places[piece] == 1, "{} is in {} places", nameOf(*piece), places[piece]);
      require(guids.insert(piece->m_guid).second, "{} shares its guid", nameOf(*piece));
      // A piece with no full hit points to lose, or with a troop id of 0 or more, may stand at
      // zero.
      require(piece->m_allHp <= 0 || piece->m_curHp > 0 || piece->m_troopId >= 0,
              "{} is destroyed but still there", nameOf(*piece));
      // What is left after the erasing was met on a tile or in a carrier but is not registered.
      places.erase(piece);
    }
    for (const auto& [stray, count] : places)
      require(false, "{} is not registered", nameOf(*stray));
  }

  void checkCounters() {
    for (const auto& [name, counter] : {std::pair{"enemy", &Global.m_curEnemyNum},
                                        std::pair{"player", &Global.m_curPlayerUnitNum}}) {
      // unitCounter is compared with the address of the total, so a piece counts where it reports
      // to that very counter.
      const auto recount = std::ranges::count(m_pieces, counter, &PiecesLogic::unitCounter);
      require(*counter == recount, "{} {} units are counted, not {}", *counter, name, recount);
    }
  }

  /// An aura may have changed its range since it last looked, so any range will do.
  static bool seesFromWhereItIs(const PiecesLogic& piece) {
    const std::set<const BoardTile*> counted(piece.shiyeList.begin(), piece.shiyeList.end());
    for (int range = 0; range <= kFurthestSight; ++range) {
      TileList fill;
      BoardLogic::getAttackAbleTile(fill, *piece.tile(), range);
      std::set<const BoardTile*> sight(fill.begin(), fill.end());
      sight.insert(piece.tile());
      // Fills are taken to grow with the range, so the first one at least as large as the counted
      // set decides. If 6 cells are counted and the fills hold 1, 5 and 13, the third is compared
      // and fails.
      if (sight.size() >= counted.size()) return sight == counted;
    }
    return false;
  }

  void checkFog() {
    std::map<const BoardTile*, int> watchers;
    // Lent tiles count one watcher per entry, so a tile listed twice expects two.
    for (const BoardTile* lent : m_board.mMiwuTile) ++watchers[lent];
    for (const PiecesLogic* piece : m_pieces) {
      const bool watches = piece->tile() && piece->isPlayerCamp() && !piece->isTerrain();
      require(watches ? seesFromWhereItIs(*piece) : piece->shiyeList.empty(),
              "{} sees the wrong cells", nameOf(*piece));
      for (const BoardTile* seen : piece->shiyeList) ++watchers[seen];
    }
    for (const BoardTile* tile : m_board.tiles()) {
      require(tile->MiWuCount() == watchers[tile], "cell {} counts {} watchers, not {}", tile->mIdx,
              tile->MiWuCount(), watchers[tile]);
      require(BoardLogic::isInMiWu(*tile) || !tile->top() || !tile->top()->isInMiwu(),
              "the piece on cell {} is hidden in plain sight", tile->mIdx);
    }
  }

  void checkInput() {
    // In the computer's turn or once the battle is decided, a running order or blocked input is no
    // mismatch.
    if (Global.m_isAiContral || m_board.isDecided()) return;
    require(!m_board.isActing(), "an order is still being carried out");
    require(!Global.m_clearInput, "input is blocked");
  }

  const BoardLogic& m_board;
  const PieceManager::Pieces& m_pieces;
  std::vector<std::string> m_findings;
};

}  // namespace

std::vector<std::string> auditBattle(const BoardLogic& board) {
  return Audit(board).run();
}

}  // namespace cvn

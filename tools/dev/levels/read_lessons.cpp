// The tutorial's `teach` lines. A lesson whose anchors do not fit would leave the player stuck.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "board/hex.h"
#include "tools/dev/levels/mission_draft.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

using namespace cvn;

// Each public method reads the anchors of one `teach` line in the order they are written, checks
// them against the board and stores them in the shared PlannedLessons. A failed check throws with
// the number of that line. The draft must already hold the pieces with their owners.
class LessonReader {
 public:
  LessonReader(MissionDraft& draft, LineReader& at, PlannedLessons& lessons)
      : m_draft(draft), m_at(at), m_lessons(lessons) {}

  void move() {
    m_lessons.mover = ownUnit();
    m_lessons.moveEnd = destinationOf(m_lessons.mover);
    // The enemy must be armed and exactly one hex from where the move ends; its distance from the
    // mover's starting cell does not matter.
    require(std::ranges::any_of(m_draft.mission.pieces,
                                [&](const PlannedPiece& piece) {
                                  return piece.side == Side::Enemy && piece.type->m_attackAble &&
                                         hex::distance(piece.cell, m_lessons.moveEnd) == 1;
                                }),
            "no armed enemy lies in ambush beside that place");
  }

  // Reads the unit, the place to strike from and the target. The range is measured from that
  // place, not from the cell where the attacker starts.
  void attack() {
    m_lessons.attacker = ownUnit();
    m_lessons.attackPosition = destinationOf(m_lessons.attacker);
    m_lessons.attackTarget = m_draft.target(m_at, m_at.word("a target"));
    const PlannedPiece& target = m_draft.piece(m_lessons.attackTarget);
    const int range = hex::distance(m_lessons.attackPosition, target.cell);
    require(target.side == Side::Enemy && range <= typeOf(m_lessons.attacker).mAttackDistance,
            "the target is no enemy in range of that place");
    // The same distance must also lie within the target's own range. An attacker that reaches 2
    // hexes passes the check above at distance 2, but a target that reaches 1 fails here.
    require(target.type->m_attackAble && range <= target.type->mAttackDistance,
            "the target cannot strike back");
  }

  void capture() {
    m_lessons.captor = ownUnit(kInfantryKinds, "only infantry captures");
    m_lessons.capturedTown = freeBuilding();
    // Buildings of the enemy and of nobody both qualify.
    require(m_draft.piece(m_lessons.capturedTown).side != Side::Player,
            "the player holds that building already");
  }

  // Names only the building: it must be the player's, be able to produce and have no unit standing
  // on it.
  void produce() {
    m_lessons.producer = freeBuilding();
    const PlannedPiece& town = m_draft.piece(m_lessons.producer);
    require(town.side == Side::Player && isProducer(*town.type), "the player cannot build there");
  }

  // Neither unit moves in this lesson, so their starting cells must already touch.
  void supply() {
    m_lessons.supplier = ownUnit(kindBit(pieces_type::pieces_yunbingche), "only carriers supply");
    m_lessons.supplied = ownUnit();
    requireBeside(cellOf(m_lessons.supplier), cellOf(m_lessons.supplied));
  }

  // The sapper first moves, so the mine has to touch the place it moves to and not its starting
  // cell.
  void mine() {
    m_lessons.sapper = ownUnit(kindBit(pieces_type::pieces_type_bubing), "riflemen clear mines");
    m_lessons.sapperPosition = destinationOf(m_lessons.sapper);
    const auto mine = m_draft.mineOn(m_draft.place(m_at, m_at.word("a mine")));
    // The test for a mine comes first, so an empty result is not dereferenced. After this line
    // `mine` surely holds a value.
    require(mine && m_draft.piece(*mine).side == Side::Enemy, "no enemy mine lies there");
    m_lessons.mine = *mine;
    requireBeside(m_lessons.sapperPosition, cellOf(*mine));
  }

  void bunker() {
    m_lessons.builder = ownUnit(kInfantryKinds, "only infantry builds");
    // Going through destinationOf also demands that the builder could stand on the site and that
    // it is free of units and mines.
    m_lessons.bunkerSite = destinationOf(m_lessons.builder);
    const Ground ground = m_draft.field().groundAt(m_lessons.bunkerSite);
    require(!isBuilding(ground) && ground != Ground::River, "nothing can be built there");
    // Unlike in the mine lesson, the builder stays where it is, so the site is measured from its
    // starting cell.
    requireBeside(cellOf(m_lessons.builder), m_lessons.bunkerSite);
  }

 private:
  const piecesData& typeOf(PieceId id) const { return *m_draft.piece(id).type; }
  // This is the cell from the level's text; a lesson's move does not change it.
  int cellOf(PieceId id) const { return m_draft.piece(id).cell; }

  void require(bool holds, const std::string& otherwise) const {
    if (!holds) m_at.fail(otherwise);
  }
  void requireBeside(int cell, int other) const {
    require(hex::distance(cell, other) == 1,
            fmt::format("{} is not beside {}", coordinatesOf(cell), coordinatesOf(other)));
  }

  // Accepts only the player's own pieces that can move, which leaves out buildings. `otherwise` is
  // the message for a unit of the wrong kind, so callers that restrict the kinds should pass one.
  PieceId ownUnit(KindMask kinds = kAllKinds, const std::string& otherwise = {}) {
    const PieceId id = m_draft.target(m_at, m_at.word("a unit"));
    require(m_draft.piece(id).side == Side::Player && typeOf(id).mMoveDistance > 0,
            "that is no unit of the player");
    require(hasKind(kinds, typeOf(id).mType), otherwise);
    return id;
  }
  PieceId freeBuilding() {
    const PieceId id = m_draft.building(m_at, m_at.word("a building"));
    require(!m_draft.unitOn(cellOf(id)), "a unit stands on that building");
    return id;
  }
  // Checks the ground for this unit's type first and then that no unit or mine occupies the cell.
  // The unit's own cell therefore does not count as a destination.
  int destinationOf(PieceId unit) {
    const int cell = m_draft.place(m_at, m_at.word("a place"));
    m_draft.requireFooting(m_at, typeOf(unit), cell);
    require(!m_draft.unitOn(cell) && !m_draft.mineOn(cell), "that place is not free");
    return cell;
  }

  MissionDraft& m_draft;
  LineReader& m_at;
  PlannedLessons& m_lessons;
};

}  // namespace

// Starts with all seven lessons as untaught and removes each one as it is read, so whatever is
// left at the end is missing. Other levels may have no `teach` line at all.
void readLessons(MissionDraft& draft, std::span<const Line> lines, const Line& block) {
  std::map<std::string, void (LessonReader::*)()> untaught{
      {"move", &LessonReader::move},       {"attack", &LessonReader::attack},
      {"capture", &LessonReader::capture}, {"produce", &LessonReader::produce},
      {"supply", &LessonReader::supply},   {"mine", &LessonReader::mine},
      {"bunker", &LessonReader::bunker}};
  const bool isTutorial = block.keyword() == "tutorial";
  PlannedLessons lessons;
  for (const Line& line : lines) {
    if (line.keyword() != "teach") continue;
    if (!isTutorial) line.fail("only the tutorial teaches");
    LineReader at(line);
    const std::string name = at.word("a lesson");
    // Taking the entry out makes a second line for the same lesson look like an unknown name,
    // which is why one message covers both cases.
    const auto lesson = untaught.extract(name);
    if (!lesson) at.fail(fmt::format("'{}' is no lesson, or is taught twice", name));
    (LessonReader(draft, at, lessons).*lesson.mapped())();
    at.finish();
  }
  if (!isTutorial) return;
  // The map is sorted, so the missing lesson reported is the first by alphabet and not by the
  // order of teaching.
  if (!untaught.empty()) block.fail(fmt::format("'teach {}' is missing", untaught.begin()->first));
  // Stored only once all lessons are complete, so the mission does not end up with a partial set.
  draft.mission.lessons = lessons;
}

}  // namespace tools

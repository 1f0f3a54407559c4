// The `on` blocks and their actions.

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/io/resources.h"
#include "engine/io/text.h"
#include "tools/dev/levels/mission_draft.h"

namespace tools {
namespace {

using namespace cvn;
using Actions = std::vector<PlannedAction>;
using Kind = GameEventType;
using enum gameEventTrigger_type;

// Turns are written from 1 up to this, and addTurnEvent stores them one lower, so the highest
// stored index is 998.
constexpr int kLastTurn = 999;
constexpr int kMoraleLimit = 50;
// Both ends of the range count as valid in readSeconds, so a wait of exactly 30 is accepted.
constexpr float kLongestWait = 30;

// The pauses that let each action play out.
constexpr float kArrivalSeconds = 1.1f;
// Used after each arrival of an `add` line except the last, which gets kArrivalSeconds.
constexpr float kBetweenArrivalsSeconds = 0.3f;
constexpr float kCameraSeconds = 0.6f;
constexpr float kEffectSeconds = 1;

// Sets only the kind, the wait and the target. Whatever else a kind needs, such as a piece index
// or a morale change, the caller fills in afterwards.
PlannedAction action(Kind kind, float wait, Anchor target = {}) {
  PlannedAction planned;
  planned.data.m_eventType = kind;
  planned.data.m_waitTime = wait;
  planned.target = target;
  return planned;
}

// Anchors to a piece and leaves the cell empty, whereas arrivals anchor to a cell. A text that
// names no target fails with the line number of `at`.
Anchor pieceAnchor(const MissionDraft& draft, const LineReader& at, std::string_view text) {
  return {draft.target(at, text), std::nullopt};
}

// Reads side, unit, `at`, one or more places and an optional `from` with a single place. One
// arrival serves as a template and is copied once for each place, so everything but the target
// cell is shared by the whole line.
Actions readArrivals(MissionDraft& draft, LineReader& at) {
  const auto side = sideNamed(at.word("a side"));
  if (!side || side == Side::Ally) at.fail("units are added for player, enemy or friend");
  const piecesData& type = draft.unitType(at, at.word("a unit"), *side);
  if (type.mType == pieces_type::piece_dilei) at.fail("a mine cannot be added");
  if (!at.skip("at")) at.fail("'add' needs 'at' and a place");
  // Stops before `from`, which stays unread until the skip below. Without the marker, the entry
  // place would be taken for one more arrival.
  const auto places = at.words("a place", "from");
  const PlannedGeneral general = draft.general(at);
  // The template is copied for each place, so a general on a line with two places would appear
  // twice. An id below zero means that none was given.
  if (general.id >= 0 && places.size() > 1) at.fail("a general fits only one unit");

  PlannedAction arrival = action(
      side == Side::Friend ? Kind::GameEventType_AddTroopWithAi : Kind::GameEventType_AddTroop,
      kBetweenArrivalsSeconds);
  arrival.data.m_piecesIdx = type.mIdx;
  arrival.data.m_CountryIdx = side == Side::Enemy ? kEnemyCountry : kPlayerCountry;
  arrival.data.m_GeneralIdx = general.id;
  arrival.data.m_GeneralLevel = general.level;
  if (at.skip("from")) arrival.entry.cell = draft.place(at, at.word("a place"));

  Actions actions;
  for (const std::string& place : places) {
    arrival.target.cell = draft.place(at, place);
    // Checked for each place, since a unit type may fit the ground of one and not of another.
    draft.requireFooting(at, type, *arrival.target.cell);
    actions.push_back(arrival);
  }
  // words() gives at least one place, so there is a last action. Three places wait 0.3, 0.3 and
  // 1.1 seconds: the units follow each other quickly, and only the last is given time to finish.
  actions.back().data.m_waitTime = kArrivalSeconds;
  return actions;
}

Actions readDefection(MissionDraft& draft, LineReader& at) {
  return {action(Kind::GameEventType_ChangeEnemyTroop, kEffectSeconds,
                 pieceAnchor(draft, at, at.word("a target")))};
}

// A whole side needs no anchor and no pause. A single unit gets both, so its effect can be seen
// before the next action.
Actions readMorale(MissionDraft& draft, LineReader& at) {
  using enum GanmeEventData::ShiqiType;
  const std::string whose = at.word("player, enemy or a unit");
  PlannedAction morale = action(Kind::GameEventType_ChangeShiqi, 0);
  if (whose == "player" || whose == "enemy") {
    morale.data.m_ShiQiInfluence = whose == "player" ? ShiqiType_MyAll : ShiqiType_EnemyAll;
  } else {
    morale.data.m_ShiQiInfluence = ShiqiType_One;
    morale.data.m_waitTime = kEffectSeconds;
    morale.target = pieceAnchor(draft, at, whose);
  }
  // Read after the branch because the amount follows the side or unit in the text. Negative
  // amounts down to -50 lower the morale.
  morale.data.m_ShiqiChange = at.number(at.word("an amount"), -kMoraleLimit, kMoraleLimit);
  return {morale};
}

Actions readCameraMove(MissionDraft& draft, LineReader& at) {
  const std::string text = at.word("a place");
  // The text is tried as a unit's name first and only then as a place, so a name wins where both
  // would fit. Exactly one half of the anchor ends up set.
  Anchor target{draft.unitNamed(text), std::nullopt};
  if (!target.piece) target.cell = draft.place(at, text);
  return {action(Kind::GameEventType_MoveCamera, kCameraSeconds, target)};
}

Actions readAnimation(MissionDraft& draft, LineReader& at) {
  const std::string name = at.word("an animation");
  // Checked while the level is read, so a misspelt name is reported with its line.
  if (!engine::resources().exists("Prefabs/" + name + ".xml")) {
    at.fail(fmt::format("there is no template 'Prefabs/{}'", name));
  }
  if (!at.skip("at")) at.fail("'animation' needs 'at' and a target");
  PlannedAction animation = action(Kind::GameEventType_Animation, kEffectSeconds,
                                   pieceAnchor(draft, at, at.word("a target")));
  animation.data.m_AnimationObject = name;
  return {animation};
}

Actions readCinema(MissionDraft& draft, LineReader& at) {
  PlannedAction cinema = action(Kind::GameEventType_Cinema, 0);
  cinema.data.m_cinemaIdx = draft.cinema(at);
  return {cinema};
}

// Gives one action for each unit with no pause between them, so all the listed units switch
// together.
Actions readRoleSwitch(MissionDraft& draft, LineReader& at) {
  Actions actions;
  for (const std::string& text : at.words("a unit")) {
    actions.push_back(action(Kind::GameEventType_ChangeAi, 0, pieceAnchor(draft, at, text)));
  }
  return actions;
}

float readSeconds(const LineReader& at, std::string_view text) {
  const auto seconds = engine::parseFloat(text);
  if (!seconds || *seconds < 0 || *seconds > kLongestWait) {
    at.fail(fmt::format("'{}' is not 0 to {} seconds", text, kLongestWait));
  }
  return *seconds;
}

// Looks up the reader by keyword, lets it take its words, then applies the shared `wait` option.
// finish() comes last because it objects to whatever has not been taken by then.
Actions readActions(MissionDraft& draft, const Line& line) {
  static const std::map<std::string, Actions (*)(MissionDraft&, LineReader&)> readers{
      {"add", readArrivals},        {"defect", readDefection},    {"morale", readMorale},
      {"camera", readCameraMove},   {"animation", readAnimation}, {"cinema", readCinema},
      {"switch_ai", readRoleSwitch}};
  const auto reader = readers.find(line.keyword());
  if (reader == readers.end()) line.fail(fmt::format("'{}' is no action", line.keyword()));

  LineReader at(line);
  Actions actions = reader->second(draft, at);
  // Replaces the pause of the last action only. An `add` with three places and a wait of 5 pauses
  // 0.3, 0.3 and 5 seconds. Every reader must therefore return at least one action, or back()
  // would have nothing to refer to.
  if (const auto wait = at.option("wait")) actions.back().data.m_waitTime = readSeconds(at, *wait);
  at.finish();
  return actions;
}

/// Finds the piece that carries the event and sets the event's trigger.
PlannedPiece& readCarrier(MissionDraft& draft, LineReader& at, const std::string& trigger,
                          PlannedEvent& event) {
  if (trigger == "capture") {
    event.trigger = gameEventTrigger_type_Occop;
    return draft.piece(draft.building(at, at.word("a building")));
  }
  if (trigger == "arrive") {
    event.trigger = gameEventTrigger_type_StandHere;
    // The event is attached to a piece, so a place qualifies only if groundOn finds one there.
    const auto ground = draft.groundOn(draft.place(at, at.word("a place")));
    if (!ground) at.fail("open ground cannot carry an event");
    return draft.piece(*ground);
  }
  if (trigger != "death") at.fail("the triggers are turn, arrive, capture and death");
  PlannedPiece& unit = draft.piece(draft.target(at, at.word("a unit")));
  // Buildings change hands instead of dying, so a death event on one would not fire; `capture` is
  // the trigger for them.
  if (hasKind(kCapturableKinds, unit.type->mType)) at.fail("a building is captured, not destroyed");
  const bool isPlayers = unit.side == Side::Player || unit.side == Side::Friend;
  event.trigger = isPlayers ? gameEventTrigger_type_MyDie : gameEventTrigger_type_EnemyDie;
  return unit;
}

// Turn events belong to the mission and not to a piece. The event must have an action, because the
// turn is stored in its actions; readEvents makes sure of that.
void addTurnEvent(Mission& mission, LineReader& at, PlannedEvent event) {
  const int turn = at.number(at.word("a turn"), 1, kLastTurn);
  const auto isThatTurn = [&](const PlannedEvent& other) {
    // Looking at the first action is enough, since all actions of a turn event get the same index
    // below. Turn 3 is stored as 2.
    return other.actions.front().data.m_turnIdx == turn - 1;
  };
  if (std::ranges::any_of(mission.turnEvents, isThatTurn)) {
    at.fail(fmt::format("turn {} has an event already", turn));
  }
  event.trigger = gameEventTrigger_type_roundNum;
  for (PlannedAction& planned : event.actions) planned.data.m_turnIdx = turn - 1;
  mission.turnEvents.push_back(std::move(event));
}

}  // namespace

// Reads each block's actions first and its trigger second, then hands the finished event to the
// mission or to the piece that carries it. It looks up units and buildings by name or place, so
// the pieces must already be in the draft.
void readEvents(MissionDraft& draft, std::span<const Line> lines) {
  std::map<std::string, int> groups;
  for (const Line& block : lines) {
    if (block.keyword() != "on") continue;
    PlannedEvent event;
    for (const Line& line : block.children) {
      std::ranges::move(readActions(draft, line), std::back_inserter(event.actions));
    }
    // Must come before addTurnEvent, which reads the first action of every turn event stored so
    // far.
    if (event.actions.empty()) block.fail("the event has no action");

    LineReader at(block);
    if (const auto group = at.option("group")) {
      // A new group name gets the next number, and a known one keeps its own, because emplace does
      // not replace an entry. The names a, b, a give 0, 1, 0. The map lives outside the loop so
      // that blocks can share a group.
      event.group = groups.emplace(*group, static_cast<int>(groups.size())).first->second;
    }
    if (const std::string trigger = at.word("a trigger"); trigger == "turn") {
      addTurnEvent(draft.mission, at, std::move(event));
    } else {
      PlannedPiece& carrier = readCarrier(draft, at, trigger, event);
      // A piece has room for one event, so a second `on` block for it is refused instead of
      // replacing the first.
      if (carrier.event) at.fail("that piece carries an event already");
      carrier.event = std::move(event);
    }
    at.finish();
  }
}

}  // namespace tools

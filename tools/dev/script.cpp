/*
 * Plays a script against a Harness, line by line. The first word of a line picks a function out of
 * kCommands, and that function takes its arguments from the same Line, strictly left to right. A
 * mistake found on the way is thrown as a Failure, and runScript puts the script's name and the
 * line number in front of it. What a command wants printed waits in Line::output until the whole
 * line has been accepted.
 */
#include "tools/dev/script.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/slider.h"
#include "tools/dev/battles.h"
#include "tools/dev/harness.h"
#include "tools/dev/names.h"

namespace tools {
namespace {

using engine::Key;

// The largest difference that expect-value lets pass: with 0.5 expected, 0.505 is accepted and
// 0.52 is not.
constexpr float kValueTolerance = 0.01f;

/// One line of a script, read word by word.
class Line {
 public:
  Line(Harness& harness, std::string_view text) : game(harness), m_words(std::string(text)) {}

  // Skips white space before looking, so trailing blanks count as the end. No word is lost by
  // asking, and asking again at the end gives the same answer.
  bool atEnd() { return (m_words >> std::ws).eof(); }

  // Takes the next word, or a whole phrase in double quotes: "New game" is one argument, and "" is
  // an empty one rather than a missing one. Within the quotes a backslash keeps the next character
  // as it is.
  std::string word() {
    std::string next;
    if (atEnd() || !(m_words >> std::quoted(next))) throw Failure("an argument is missing");
    return next;
  }

  float number() { return parsed(engine::parseFloat); }
  int wholeNumber() { return parsed(engine::parseInt); }
  // The fallback stands in only for an absent word. A word that is there but is no number still
  // throws.
  float numberOr(float fallback) { return atEnd() ? fallback : number(); }

  /// "x,y", or the path of a node.
  engine::Vec2 point() {
    // "120,45" gives two parts that both parse, so it is a point. If either part does not parse,
    // the whole word is taken as a path. The pair must be written without a space, since word()
    // would cut it in two there.
    const std::string text = word();
    if (const auto parts = engine::split(text, ','); parts.size() == 2) {
      const auto x = engine::parseFloat(parts[0]);
      const auto y = engine::parseFloat(parts[1]);
      if (x && y) return {*x, *y};
    }
    return game.pointOf(text);
  }

  Harness& game;
  // Set by commands that print. Being optional, it tells an empty text, which is still printed,
  // from no text at all.
  std::optional<std::string> output;

 private:
  template <class Number>
  Number parsed(std::optional<Number> (*parse)(std::string_view)) {
    // The word is kept so that the message can quote it; by then it has been taken from the
    // stream.
    const std::string text = word();
    if (const auto value = parse(text)) return *value;
    throw Failure(fmt::format("\"{}\" is not a fitting number", text));
  }

  std::istringstream m_words;
};

// The result refers into the map, so the map has to outlive it; the tables used here are all
// static. The kind serves only to word the message.
template <class Value>
const Value& lookUp(const std::map<std::string_view, Value>& known, std::string_view kind,
                    std::string_view name) {
  const auto found = known.find(name);
  if (found == known.end()) throw Failure(fmt::format("there is no {} \"{}\"", kind, name));
  return found->second;
}

void pressKey(Line& line) {
  static const std::map<std::string_view, Key> kKeys = {
      {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
      {"left", Key::Left},   {"right", Key::Right},         {"home", Key::Home},
      {"end", Key::End}};
  line.game.key(lookUp(kKeys, "key", line.word()));
}

void drag(Line& line) {
  // Each point is read in a statement of its own, because the order in which a call evaluates its
  // arguments is unspecified and the words must be taken from left to right. The same holds for
  // the commands below.
  const engine::Vec2 from = line.point();
  const engine::Vec2 to = line.point();
  line.game.drag(from, to, line.numberOr(Harness::kDragSeconds));
}

void wheel(Line& line) {
  const engine::Vec2 point = line.point();
  line.game.wheel(point, line.number());
}

void hold(Line& line) {
  const std::string path = line.word();
  line.game.hold(path, line.number());
}

void waitFor(Line& line) {
  const std::string path = line.word();
  line.game.waitFor(path, line.numberOr(Harness::kPatience));
}

void waitUntilGone(Line& line) {
  const std::string path = line.word();
  line.game.waitUntilGone(path, line.numberOr(Harness::kPatience));
}

void waitForText(Line& line) {
  const std::string text = line.word();
  line.game.waitUntil([&] { return line.game.showsText(text); },
                      fmt::format("the text \"{}\"", text), line.numberOr(Harness::kPatience));
}

void expectLabel(Line& line) {
  const std::string path = line.word();
  const std::string expected = line.word();
  // The whole text has to match exactly, including case and blanks.
  if (const std::string shown = line.game.label(path); shown != expected) {
    throw Failure(fmt::format("{} reads \"{}\", not \"{}\"", path, shown, expected));
  }
}

void expectValue(Line& line) {
  const std::string path = line.word();
  const float expected = line.number();
  const auto* slider = line.game.node(path).getInChildren<engine::Slider>();
  if (!slider) throw Failure(fmt::format("\"{}\" has no slider", path));
  // A dragged value is only as fine as the pixels under the finger.
  if (std::abs(slider->value() - expected) > kValueTolerance) {
    throw Failure(fmt::format("{} stands at {:.3f}, not {}", path, slider->value(), expected));
  }
}

void startMission(Line& line) {
  using cvn::Camp;
  static const std::map<std::string_view, Camp> kCamps = {{"axis", Camp::Camp_Axis},
                                                          {"allies", Camp::Camp_Allies}};
  // The numbers are cast to game_DiffcultMode below, so they have to agree with that enum.
  static const std::map<std::string_view, int> kModes = {{"easy", 0}, {"normal", 1}, {"hard", 2}};
  // All three words are read and looked up before anything is chosen, so a misspelt camp or
  // difficulty throws without touching the current mission.
  const std::string map = line.word();
  const Camp camp = lookUp(kCamps, "camp", line.word());
  const int mode = lookUp(kModes, "difficulty", line.word());
  chooseMission(map, camp, static_cast<cvn::game_DiffcultMode>(mode));
  startBattle(line.game);
}

void startTutorial(Line& line) {
  chooseTutorial();
  startBattle(line.game);
}

// A command is added by an entry here. The function must take all the words it accepts, as
// runScript rejects a line with words left over. The lambdas capture nothing, which is what lets
// them turn into plain function pointers.
const std::map<std::string_view, void (*)(Line&)> kCommands = {
    {"launch", [](Line& line) { line.game.launch(); }},
    {"restart", [](Line& line) { line.game.restart(); }},
    {"load-data", [](Line& line) { line.game.loadData(); }},
    {"scene", [](Line& line) { line.game.loadScene(line.word()); }},
    {"open", [](Line& line) { engine::instantiate(line.word()); }},
    {"battle", startMission},
    {"tutorial", startTutorial},

    {"await-orders", [](Line& line) { awaitOrders(line.game); }},
    {"follow", [](Line& line) { followTutorial(line.game); }},
    {"tap", [](Line& line) { line.game.tap(line.word()); }},
    {"tap-at", [](Line& line) { line.game.tapAt(line.point()); }},
    {"tap-cell", [](Line& line) { line.game.tapCell(line.wholeNumber()); }},
    {"hold", hold},
    {"drag", drag},
    {"wheel", wheel},
    {"scroll-to", [](Line& line) { line.game.scrollTo(line.word()); }},
    {"type", [](Line& line) { line.game.type(line.word()); }},
    {"key", pressKey},
    {"back", [](Line& line) { line.game.back(); }},

    {"wait", [](Line& line) { line.game.wait(line.number()); }},
    {"wait-for", waitFor},
    {"wait-gone", waitUntilGone},
    {"wait-text", waitForText},
    {"skip-clock", [](Line& line) { line.game.clock.seconds += line.number(); }},

    {"expect", expectLabel},
    {"expect-value", expectValue},
    {"print", [](Line& line) { line.output = line.game.label(line.word()); }},
    {"where",
     [](Line& line) {
       // Printed in the form that point() reads, so the output can be pasted into a script as an
       // argument.
       const engine::Vec2 point = line.point();
       line.output = fmt::format("{},{}", point.x, point.y);
     }},
    {"tree", [](Line& line) { line.output = line.game.tree(line.atEnd() ? "" : line.word()); }},
    {"size", [](Line& line) { line.game.resize(parseWindowSize(line.word())); }},
    {"screenshot", [](Line& line) { line.game.screenshot(line.word()); }},
};

}  // namespace

void runScript(Harness& game, std::string_view script, std::string_view name,
               const std::function<void(const std::string&)>& print) {
  // Blank lines and comments are counted too, so the number in a message is the one an editor
  // shows.
  int number = 0;
  for (const std::string_view text : engine::split(script, '\n')) {
    ++number;
    Line line(game, text);
    // A # opens a comment only as the first character of the line that is not blank; further on it
    // belongs to an ordinary word.
    if (line.atEnd() || engine::trim(text).starts_with('#')) continue;
    try {
      lookUp(kCommands, "command", line.word())(line);
      // Checked after the command, so by the time a surplus word is reported the command has
      // already taken effect, but its output is not printed.
      if (!line.atEnd()) throw Failure(fmt::format("\"{}\" is one argument too many", line.word()));
    } catch (const std::exception& error) {
      // Any standard exception comes out as a Failure, for example "NAME:12: an argument is
      // missing", and the remaining lines are not played.
      throw Failure(fmt::format("{}:{}: {}", name, number, error.what()));
    }
    if (line.output) print(*line.output);
  }
}

}  // namespace tools

#include "tools/dev/monkey.h"

#include <algorithm>
#include <deque>
#include <random>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "profile/player_data.h"
#include "tools/dev/battles.h"
#include "ui/advisor.h"
#include "ui/guide.h"

namespace tools {
namespace {

using namespace cvn;
using engine::Node;
using engine::Vec2;

/// More presses than any screen needs to be left.
constexpr int kMostPressesOut = 24;
/// More than the first turn of the lessons asks for.
constexpr int kMostLessonTaps = 80;
constexpr float kSettleSeconds = 0.6f;
/// Screens that slide in ignore taps until they rest, so the way out looks again a while.
constexpr float kLongestEntranceSeconds = 3;
constexpr std::size_t kMovesRemembered = 12;

/// Buttons that close, decline or leave, in the order that a player would reach for them. A
/// battle is left through its pause panel, and a finished one through its result screen.
const std::vector<std::string> kWayOutNames = {
    "btn_close", "btn_cancel", "btn_no",   "btn_later", "btn_ok",  "btn_OK",       "btn_back",
    "btn_map",   "btn_leave",  "btnpause", "btn_skip",  "btnexit", "btn_continue",
};

bool hasIcon(const Node& button, std::string_view icon) {
  for (const Node* node : const_cast<Node&>(button).subtree()) {
    const auto* image = node->get<engine::Image>();
    if (image && node->isActiveInTree() && image->sprite.name() == icon) return true;
  }
  return false;
}

/// The live buttons of every canvas, whether or not a tap would reach them.
std::vector<Node*> buttonsShown() {
  std::vector<Node*> buttons;
  for (engine::Canvas* canvas : engine::canvasesInOrder()) {
    for (Node* node : canvas->node().subtree()) {
      const auto* button = node->get<engine::Button>();
      if (button && button->interactable && node->isActiveInTree()) buttons.push_back(node);
    }
  }
  return buttons;
}

std::optional<Vec2> reachable(const Node& widget) {
  try {
    return tapPointOf(widget);
  } catch (const Failure&) {
    return std::nullopt;
  }
}

/// The first close button that a tap reaches: those that leave a battle, those with a close or
/// back icon, and then the others by name.
Node* wayOutButton() {
  const std::vector<Node*> buttons = buttonsShown();
  for (Node* button : buttons) {
    if ((button->name() == "btn_leave" || button->name() == "btn_map") && reachable(*button))
      return button;
  }
  for (Node* button : buttons) {
    if (!hasIcon(*button, "close") && !hasIcon(*button, "back")) continue;
    if (reachable(*button)) return button;
  }
  for (const std::string& name : kWayOutNames) {
    for (Node* button : buttons) {
      if (button->name() == name && reachable(*button)) return button;
    }
  }
  return nullptr;
}

/// The advisor asks with two buttons, btn1 to agree and btn2 to decline.
bool isAdvisorsNo(const Node& button) {
  return button.name() == "btn2" && button.getInParents<ncpPanel>();
}

/// A dialog's "no", which comes before any lesson under it.
Node* declineButton() {
  for (Node* button : buttonsShown()) {
    const std::string& name = button->name();
    const bool declines =
        name == "btn_no" || name == "btn_cancel" || name == "btn_later" || isAdvisorsNo(*button);
    if (declines && reachable(*button)) return button;
  }
  return nullptr;
}

/// Where a lesson of the menus points, through the hole that it leaves in its veil. A panel or a
/// dialog that another screen opened over the hole is closed first, as a player would.
std::optional<Vec2> guideTarget(const Harness& game) {
  for (const Node* hole : findNodes("teachPanel/clip")) {
    if (!hole->parent()->get<GuidView>() || engine::tween::isTweening(*hole)) continue;
    const Vec2 point = game.pointOf(*hole);
    const engine::Graphic* hit = engine::graphicAt(point);
    const auto* canvas = hole->getInParents<engine::Canvas>();
    if (hit && canvas && !hit->node().isWithin(canvas->node())) continue;
    return point;
  }
  return std::nullopt;
}

class Monkey {
 public:
  Monkey(Harness& game, const MonkeyOptions& options) : m_game(game), m_random(options.seed) {}

  void move() {
    const Vec2 screen = engine::screenSize();
    const int roll = below(100);
    if (roll < 50) {
      tap(aButton().value_or(anywhere()));
    } else if (roll < 68) {
      tap(anywhere());
    } else if (roll < 76) {
      const Vec2 point = aButton().value_or(anywhere());
      note("double tap {:.0f},{:.0f}", point.x, point.y);
      m_game.tapAt(point);
      m_game.wait(between(0.03f, 0.15f));
      m_game.tapAt(point);
      ++tally.doubleTaps;
    } else if (roll < 90) {
      const Vec2 from = anywhere();
      const Vec2 to = glm::clamp(from + Vec2(between(-0.6f, 0.6f), between(-0.6f, 0.6f)) * screen,
                                 Vec2(0), screen - 1.0f);
      const float seconds = between(0.02f, 0.8f);
      note("drag {:.0f},{:.0f} {:.0f},{:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
      m_game.drag(from, to, seconds);
      ++tally.drags;
    } else if (roll < 95) {
      const Vec2 point = aButton().value_or(anywhere());
      const float seconds = between(0.4f, 1.6f);
      note("hold {:.0f},{:.0f} {:.2f}", point.x, point.y, seconds);
      m_game.press(point);
      m_game.wait(seconds);
      m_game.release();
      ++tally.holds;
    } else {
      note("back");
      m_game.back();
      ++tally.backs;
    }
    ++tally.taps;
    // Sometimes at once, and sometimes after a look.
    m_game.wait(below(4) == 0 ? between(0.3f, 1.5f) : between(0, 0.2f));
  }

  /// What to do between stretches: play on, or go straight into a battle, or close the program.
  void nextStretch() {
    ++tally.stretches;
    const int roll = below(100);
    if (roll < 35) {
      startAnyBattle();
    } else if (roll < 45) {
      note("restart");
      m_game.restart();
      launch();
      ++tally.restarts;
    }
  }

  void launch() {
    m_game.launch();
    m_game.waitFor("ui_MainView");
  }

  /// The program closed itself, as it may from the main menu.
  void reopenIfClosed() {
    if (!m_game.hasQuit()) return;
    note("reopen");
    m_game.restart();
    launch();
    ++tally.restarts;
  }

  void checkBooks() const {
    const int money = PlayerData.Money;
    const int medals = PlayerData.xuanzhang;
    if (money < 0 || medals < 0)
      throw Failure(fmt::format("the player has {} money and {} medals", money, medals));
  }

  /// The last moves, one to a line, to replay by hand.
  std::string recent() const { return fmt::format("{}", fmt::join(m_moves, "\n")); }

  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    if (m_moves.size() == kMovesRemembered) m_moves.pop_front();
    m_moves.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  MonkeyTally tally;

 private:
  int below(int count) { return std::uniform_int_distribution(0, count - 1)(m_random); }
  float between(float low, float high) {
    return std::uniform_real_distribution(low, high)(m_random);
  }

  Vec2 anywhere() {
    const Vec2 screen = engine::screenSize();
    return {between(0, screen.x - 1), between(0, screen.y - 1)};
  }

  /// A button that a tap would reach, tried in a random order, few enough to stay quick.
  std::optional<Vec2> aButton() {
    std::vector<Node*> buttons = buttonsShown();
    std::ranges::shuffle(buttons, m_random);
    if (buttons.size() > 6) buttons.resize(6);
    for (const Node* button : buttons) {
      if (auto point = reachable(*button)) return point;
    }
    return std::nullopt;
  }

  void tap(Vec2 point) {
    note("tap-at {:.0f},{:.0f}", point.x, point.y);
    m_game.tapAt(point);
  }

  void startAnyBattle() {
    const Camp camp = below(2) == 0 ? Camp::Camp_Axis : Camp::Camp_Allies;
    const auto& levels = GameData.levelsOf(camp);
    if (levels.empty() || below(12) == 0) {
      note("tutorial");
      chooseTutorial();
    } else {
      auto level = levels.begin();
      std::advance(level, below(static_cast<int>(levels.size())));
      const auto mode = static_cast<game_DiffcultMode>(below(3));
      note("battle {} {} {}", level->second.mPrefab, toInt(camp), toInt(mode));
      chooseMission(level->second.mPrefab, camp, mode);
    }
    startBattle(m_game);
    ++tally.battles;
  }

  Harness& m_game;
  std::mt19937 m_random;
  std::deque<std::string> m_moves;
};

}  // namespace

std::string MonkeyTally::summary() const {
  return fmt::format(
      "taps={} double_taps={} drags={} holds={} backs={} stretches={} battles={} restarts={} "
      "longest_way_out={}",
      taps, doubleTaps, drags, holds, backs, stretches, battles, restarts, longestWayOut);
}

bool isHome(const Harness& game) {
  return game.canTap("ui_MainView/btn_battle") || game.canTap("ui_missionSelected/btn_back");
}

int findWayOut(Harness& game) {
  std::vector<std::string> pressed;
  const auto press = [&](Vec2 point, std::string_view what) {
    pressed.emplace_back(what);
    game.tapAt(point);
  };
  int lessonTaps = 0;
  for (int presses = 0; presses <= kMostPressesOut; ++presses) {
    // The tutorial and the lessons of later battles cannot be paused while they teach.
    const bool isLesson =
        Global.mBoardLogic && (Global.m_isInTeach || game.isShown("ui_teachTextPanel") ||
                               game.isShown("ui_teachHand") || game.isShown("game_teach_hand"));
    // Lessons veil everything but what they point at, so a player follows them.
    const auto lesson = [&] {
      auto target = guideTarget(game);
      if (!target && isLesson) target = tutorialTarget(game);
      return target;
    };
    // The lessons' hand comes to rest before it may be followed.
    if (isLesson) {
      for (int frames = engine::framesIn(kSettleSeconds); frames > 0 && !lesson(); --frames)
        game.step();
    }
    const auto canGoOn = [&] {
      return isHome(game) || declineButton() || wayOutButton() || lesson();
    };
    for (int frames = engine::framesIn(kLongestEntranceSeconds); frames > 0 && !canGoOn(); --frames)
      game.step();
    if (isHome(game)) return presses;
    if (Node* decline = declineButton()) {
      // A "no" that has led back to the same question once already keeps the player where
      // they are, as when a skill would be thrown away; the other answer goes on.
      Node* agree = decline->name() == "btn_cancel" ? decline->parent()->find("btn_ok") : nullptr;
      if (std::ranges::count(pressed, decline->path()) >= 2 && agree && reachable(*agree)) {
        decline = agree;
      }
      press(tapPointOf(*decline), decline->path());
    } else if (const auto target = lesson()) {
      press(*target, "the lesson's target");
      if (++lessonTaps < kMostLessonTaps) --presses;
    } else if (presses == 0 && !isLesson) {
      pressed.emplace_back("back");
      game.back();
    } else if (Node* button = wayOutButton()) {
      press(tapPointOf(*button), button->path());
    } else if (Global.mBoardLogic) {
      // An advisor, a cut-scene or the turn's panel waits for a tap anywhere, and the computer
      // takes its turn.
      pressed.emplace_back("on to the player's turn");
      awaitOrders(game);
    } else {
      press(engine::screenSize() / 2.0f, "the middle");
    }
    game.wait(kSettleSeconds);
  }
  throw Failure(fmt::format("no way out after pressing {}", fmt::join(pressed, ", ")));
}

MonkeyTally playAtRandom(Harness& game, const MonkeyOptions& options,
                         const std::function<void(const std::string&)>& report) {
  Monkey monkey(game, options);
  monkey.launch();
  const auto fail = [&](const std::string& what) {
    std::string screens;
    for (const engine::Canvas* canvas : engine::canvasesInOrder())
      screens += describeTree(canvas->node());
    return Failure(fmt::format("seed {}, move {}: {}\nthe last moves:\n{}\n\n{}", options.seed,
                               monkey.tally.taps, what, monkey.recent(), screens));
  };
  try {
    while (monkey.tally.taps < options.taps) {
      for (int move = 0; move < options.tapsPerStretch && monkey.tally.taps < options.taps;
           ++move) {
        monkey.move();
        monkey.reopenIfClosed();
        monkey.checkBooks();
      }
      monkey.note("way out");
      monkey.tally.longestWayOut = std::max(monkey.tally.longestWayOut, findWayOut(game));
      monkey.reopenIfClosed();
      if (report) report(monkey.tally.summary());
      monkey.nextStretch();
    }
  } catch (const Failure& failure) {
    throw fail(failure.what());
  }
  return monkey.tally;
}

}  // namespace tools

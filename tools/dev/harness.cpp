/*
 * Drives the game engine frame by frame on headless devices and turns taps, drags and keys into
 * input events. Everything that takes time ends up in `step`, which moves the virtual clock and
 * then runs one engine frame. Gestures go through `send`, which steps until the input queue is
 * drained, while taps by widget first pass through `awaitTappable`. `boot` and `shutDown` create
 * and destroy the engine and its services; the devices, clock, random source and host outlive
 * them, which is what makes `restart` possible.
 */
#include "tools/dev/harness.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/desktop_host.h"
#include "app/desktop_services.h"
#include "app/modules.h"
#include "app/version.h"
#include "board/board_logic.h"
#include "board/board_tile.h"
#include "core/game_loader.h"
#include "core/global.h"
#include "engine/engine.h"
#include "engine/module.h"
#include "engine/platform/headless.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace tools {
namespace {

using engine::MouseEvent;
using engine::Node;
using engine::PointerAction;
using engine::Vec2;

/// How long a tap waits for its widget, in seconds.
constexpr float kTapPatience = 3;
/// Pixels a frame; anything slower stays under the finger.
constexpr float kRestingSpeed = 0.5f;

// Needs a main camera, so it throws when called before a scene has provided one.
Vec2 onScreen(Vec2 worldPoint) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) throw Failure("no camera shows the world");
  return camera->worldToScreen(worldPoint);
}

}  // namespace

// The registry is filled and the random source seeded before `boot`, since the engine receives
// both there.
Harness::Harness(HarnessOptions startOptions)
    : options(std::move(startOptions)),
      m_registry(std::make_unique<engine::Registry>()),
      m_devices(std::make_unique<engine::HeadlessDevices>()),
      m_host(std::make_unique<cvn::DesktopHost>()) {
  cvn::registerComponents(*m_registry);
  random.fallback.reseed(options.seed);
  boot();
}

Harness::~Harness() {
  shutDown();
}

// Reads `options` afresh, so a changed language or window takes effect on the next boot. The
// random source is handed over but not reseeded, so its sequence runs on across a restart.
void Harness::boot() {
  m_services = std::make_unique<cvn::DesktopServices>();
  m_devices->screen.size = options.window;
  m_engine = std::make_unique<engine::Engine>(
      engine::SystemInfo{.platform = options.platform,
                         .language = options.language,
                         .contentFolder = engine::findContentFolder(),
                         .dataFolder = options.dataFolder,
                         .version = std::string(cvn::gameVersion()),
                         .packageId = cvn::kProgram},
      m_devices->with(clock, random), *m_registry);
}

void Harness::shutDown() {
  // Makes a second call harmless: after the first one there is no engine left to tear down.
  if (!m_engine) return;
  // The scene's destruction hooks need the game's state, and that state holds the engine's things.
  engine::scene().clear();
  cvn::resetProcessState();
  m_engine.reset();
  m_services.reset();
}

void Harness::launch() {
  loadScene(cvn::kFirstScene);
}

void Harness::loadData() {
  cvn::GameLoader::chooseLanguage();
  cvn::GameLoader::initData();
}

void Harness::loadScene(std::string name) {
  engine::scene().load(std::move(name));
  step(2);
}

void Harness::restart() {
  m_engine->suspend();
  shutDown();
  boot();
}

bool Harness::hasQuit() const {
  return m_engine->quitRequested();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so the frame already sees its new time.
    clock.seconds += 1.0 / engine::kFramesPerSecond;
    m_engine->step();
  }
}

void Harness::catchUp(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock.seconds += 1.0 / engine::kFramesPerSecond;
    // For three frames the argument is false, true, true: the first runs like an ordinary step and
    // the rest are marked as following on from it.
    m_engine->step(i > 0);
  }
}

void Harness::wait(float seconds) {
  step(engine::framesIn(seconds));
}

void Harness::waitUntil(const std::function<bool()>& condition, std::string_view what,
                        float limit) {
  // The condition is tested before each step, so one that already holds costs no frame. With a
  // limit of 2 frames there are two steps and three tests, and the third failed test throws.
  for (int framesLeft = engine::framesIn(limit); !condition(); step()) {
    if (framesLeft-- == 0) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
  }
}

Node& Harness::waitFor(std::string_view path, float limit) {
  waitUntil([&] { return isShown(path); }, fmt::format("\"{}\"", path), limit);
  // Several nodes may match; the first one is returned.
  return *findNodes(path).front();
}

void Harness::waitUntilGone(std::string_view path, float limit) {
  waitUntil([&] { return !isShown(path); }, fmt::format("\"{}\" to go", path), limit);
}

std::string Harness::label(std::string_view path) const {
  const auto* text = node(path).getInChildren<engine::Text>();
  if (!text) throw Failure(fmt::format("\"{}\" has no text", path));
  return text->text;
}

bool Harness::showsText(std::string_view part) const {
  return std::ranges::any_of(visibleTexts(), [&](const engine::Text* text) {
    return text->text.find(part) != std::string::npos;
  });
}

bool Harness::canTap(std::string_view path) const {
  // `tapPointOf` reports an obstacle by throwing. Just `Failure` counts as "no"; other exceptions
  // still reach the caller.
  try {
    tapPointOf(node(path));
    return true;
  } catch (const Failure&) {
    return false;
  }
}

Vec2 Harness::pointOf(const Node& target) const {
  // A widget's rectangle is used as screen coordinates directly, while an object outside a canvas
  // has a world position that must go through the camera.
  return target.getInParents<engine::Canvas>() ? target.worldRect().center()
                                               : onScreen(target.position());
}

std::string Harness::tree(std::string_view path) const {
  return describeTree(node(path));
}

void Harness::resize(glm::ivec2 window) {
  // Stored in the options as well, so that `restart` boots with the new size.
  options.window = window;
  m_devices->screen.size = window;
  // The canvases follow in the next frame.
  step();
}

void Harness::screenshot(const std::filesystem::path& png) {
  m_devices->saveScreenshot(png);
}

// Looks the widget up again on every frame and returns once two successive points lie less than
// half a pixel apart. At x = 100, 110, 110.2 the third look succeeds. When the time is up, a
// widget that still moves is accepted where it is, while one that cannot be tapped lets its
// `Failure` out.
Vec2 Harness::awaitTappable(const std::function<Node&()>& find) {
  std::optional<Vec2> last;
  for (int framesLeft = engine::framesIn(kTapPatience);; --framesLeft, step()) {
    try {
      const Vec2 point = tapPointOf(find());
      if (framesLeft == 0 || (last && glm::distance(*last, point) < kRestingSpeed)) return point;
      last = point;
    } catch (const Failure&) {
      if (framesLeft == 0) throw;
      // A point from before the interruption must not count as the previous frame's, or a widget
      // that has just reappeared could pass for one at rest.
      last.reset();
    }
  }
}

void Harness::tap(std::string_view path) {
  tapAt(awaitTappable([&]() -> Node& { return node(path); }));
}

void Harness::tap(Node& widget) {
  // The frames stepped while waiting can destroy the widget, so it is held weakly. The path is
  // copied up front because the message needs it when the node is gone.
  tapAt(awaitTappable([weak = engine::Ref(&widget), path = widget.path()]() -> Node& {
    if (!weak) throw Failure(fmt::format("cannot tap {}: it was destroyed", path));
    return *weak;
  }));
}

void Harness::tapAt(Vec2 point) {
  press(point);
  release();
}

void Harness::tapWorld(Vec2 worldPoint) {
  const Vec2 point = onScreen(worldPoint);
  const std::string what = fmt::format("cannot tap {},{} of the world", worldPoint.x, worldPoint.y);
  if (!engine::Rect{{}, engine::screenSize()}.contains(point)) {
    throw Failure(what + ": it is out of view");
  }
  // `tapAt` would press whatever lies on top, so a covering widget is turned into an error here.
  if (const engine::Graphic* cover = engine::graphicAt(point)) {
    throw Failure(what + ": it is covered by " + cover->node().path());
  }
  tapAt(point);
}

void Harness::tapCell(int index) {
  const cvn::BoardLogic* board = cvn::Global.mBoardLogic;
  if (!board) throw Failure("there is no board");
  // Searches by `mIdx` because an index encodes row and column and is not a position in the list
  // of tiles.
  const auto cell = std::ranges::find(board->tiles(), index, &cvn::BoardTile::mIdx);
  if (cell == board->tiles().end()) throw Failure(fmt::format("there is no cell {}", index));
  tapWorld((*cell)->mObjTile->node().position());
}

void Harness::hold(std::string_view path, float seconds) {
  press(awaitTappable([&]() -> Node& { return node(path); }));
  wait(seconds);
  release();
}

void Harness::send(engine::InputEvent event) {
  engine::input().feed(std::move(event));
  // Runs at least one frame even when the queue is short, and goes on until nothing is waiting, so
  // the next event finds an empty queue.
  do {
    step();
  } while (engine::input().hasBacklog());
}

void Harness::press(Vec2 point) {
  send(MouseEvent{PointerAction::Press, point});
}

void Harness::moveTo(Vec2 point, float seconds) {
  const Vec2 start = engine::input().mousePosition();
  const int frames = engine::framesIn(seconds);
  // Spreads the way over the frames: with 4 of them, moves go to 25%, 50% and 75%, and the send
  // below makes the fourth.
  for (int i = 1; i < frames; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(frames);
    send(MouseEvent{PointerAction::Move, glm::mix(start, point, share)});
  }
  // Ends on the exact target, free of rounding, and is the sole move when the time is too short
  // for more than one frame.
  send(MouseEvent{PointerAction::Move, point});
}

void Harness::release() {
  send(MouseEvent{PointerAction::Release, engine::input().mousePosition()});
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
  press(from);
  moveTo(to, seconds);
  release();
}

void Harness::wheel(Vec2 point, float notches) {
  send(engine::WheelEvent{point, notches});
  // The effect of a wheel turn outlasts the draining of the queue, so this also waits for the
  // input to become idle.
  waitUntil([] { return engine::input().isIdle(); }, "the end of the pinch");
}

void Harness::scrollTo(const Node& item) {
  auto* list = item.getInParents<engine::ScrollView>();
  if (!list || !list->isRunning()) throw Failure(item.path() + " is in no list that scrolls");
  list->reveal(item);
  step();
}

void Harness::type(std::string text) {
  // Without a focused text area the text would have no receiver, so this fails at once.
  if (!engine::input().textArea) throw Failure("cannot type: no field has the keyboard");
  send(engine::TextEvent{std::move(text)});
}

void Harness::key(engine::Key key) {
  send(engine::KeyEvent{key});
}

}  // namespace tools

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/clock.h"
#include "engine/io/input.h"
#include "engine/io/random.h"
#include "engine/scene/node.h"
#include "engine/system.h"
#include "tools/dev/node_search.h"

namespace cvn {
class DesktopHost;
class DesktopServices;
}  // namespace cvn

namespace engine {
class Engine;
class Registry;
struct HeadlessDevices;
}  // namespace engine

namespace tools {

struct HarnessOptions {
  std::filesystem::path dataFolder;
  engine::Language language = engine::Language::English;
  engine::Platform platform = engine::Platform::WindowsEditor;
  std::uint32_t seed = 1;
  /// In real pixels.
  glm::ivec2 window{1280, 720};
};

/// Runs the real game without a window, on a virtual clock, and plays it through real input.
/// Whatever cannot be done throws a `Failure` that says why. Paths are those of `findNodes`.
class Harness {
 public:
  /// The default limit of a wait, in seconds of game time.
  static constexpr float kPatience = 20;
  static constexpr float kDragSeconds = 0.25f;

  /// Starts with an empty scene; go on with `launch` or `loadData`.
  explicit Harness(HarnessOptions options);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // The program

  /// Loads the first scene, as the program does when it starts.
  void launch();
  /// Loads the tables, the messages and the profile, for whatever is shown without a scene that
  /// does so itself.
  void loadData();
  /// Loads that scene and runs its first frames.
  void loadScene(std::string name);
  /// Closes the program as the player would, and starts it again on the same data folder, with
  /// `options` as they now are and an empty scene. The clock goes on.
  void restart();
  bool hasQuit() const;

  HarnessOptions options;
  engine::VirtualClock clock;
  engine::ScriptedRandom random;
  engine::HeadlessDevices& devices() { return *m_devices; }

  // Time

  void step(int frames = 1);
  /// Runs frames as the window does after a rest: together, with no input and no drawing between.
  void catchUp(int frames);
  void wait(float seconds);
  /// `what` completes "waited in vain for ...".
  void waitUntil(const std::function<bool()>& condition, std::string_view what,
                 float limit = kPatience);
  engine::Node& waitFor(std::string_view path, float limit = kPatience);
  void waitUntilGone(std::string_view path, float limit = kPatience);

  // Looking

  /// The one active node at that path.
  engine::Node& node(std::string_view path) const { return findNode(path); }
  /// Whether there is an active node at that path.
  bool isShown(std::string_view path) const { return !findNodes(path).empty(); }
  /// The text of that node, or of the first below it that has one.
  std::string label(std::string_view path) const;
  /// Whether any text on the screen contains that.
  bool showsText(std::string_view part) const;
  /// Whether `tap` would reach it right now.
  bool canTap(std::string_view path) const;
  /// The middle of a widget, or the position of an object of the world, on the screen.
  engine::Vec2 pointOf(const engine::Node& node) const;
  engine::Vec2 pointOf(std::string_view path) const { return pointOf(node(path)); }
  /// The active nodes below that path, or of the whole scene, one to a line.
  std::string tree(std::string_view path = {}) const;

  void resize(glm::ivec2 window);
  void screenshot(const std::filesystem::path& png);

  // Playing. Points are logical pixels from the bottom left. Each call returns when the game has
  // taken all of its input.

  /// Waits a moment for the widget to appear and come to rest, as a player would, and fails when
  /// it is missing, covered, off the screen or dead.
  void tap(std::string_view path);
  void tap(engine::Node& widget);
  /// Whatever is there.
  void tapAt(engine::Vec2 point);
  /// A point of the world; fails when it is out of view or under a widget.
  void tapWorld(engine::Vec2 worldPoint);
  /// The board's cell of that index, likewise.
  void tapCell(int index);
  /// Holds a widget down for that long.
  void hold(std::string_view path, float seconds);

  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point, float seconds = 0);
  void release();
  /// Lifts while still moving, so that whatever glides goes on.
  void drag(engine::Vec2 from, engine::Vec2 to, float seconds = kDragSeconds);
  /// Positive notches scroll up, or zoom in.
  void wheel(engine::Vec2 point, float notches);
  /// Scrolls the list around that widget until it is in view.
  void scrollTo(std::string_view path) { scrollTo(node(path)); }
  void scrollTo(const engine::Node& item);

  void type(std::string text);
  void key(engine::Key key);
  void back() { key(engine::Key::Back); }

 private:
  void boot();
  void shutDown();
  void send(engine::InputEvent event);
  /// Where a tap reaches the widget that `find` answers, once it is ready for one.
  engine::Vec2 awaitTappable(const std::function<engine::Node&()>& find);

  std::unique_ptr<engine::Registry> m_registry;
  std::unique_ptr<engine::HeadlessDevices> m_devices;
  /// Set once, so that a test's own host stays in its place over a restart.
  std::unique_ptr<cvn::DesktopHost> m_host;
  std::unique_ptr<cvn::DesktopServices> m_services;
  std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace tools

#pragma once

#include <memory>

#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene.h"
#include "engine/system.h"

namespace engine {

class Clock;
class Fonts;
class Input;
class Random;
class Registry;
class Screen;
class Speaker;
class WebTransport;
class WidgetSystem;
struct ArtLibrary;

/// The outside world. The program passes the real one, a test whichever stand-ins it needs.
struct Devices {
  Clock& clock;
  Random& random;
  Screen& screen;
  Fonts& fonts;
  Speaker& speaker;
  WebTransport& web;
};

/// Owns the services and steps the frame. One exists at a time, and functions such as `scene()` and
/// `settings()` reach it, so that game code includes only the service that it uses.
class Engine {
 public:
  Engine(SystemInfo info, Devices devices, const Registry& registry);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Runs one sixtieth of a second of the game. `followsAtOnce` for the frames after the first
  /// of those that a wake runs together, between which nothing is drawn and no input comes.
  void step(bool followsAtOnce = false);

  /// Runs the pause hooks and writes the settings; the last thing before the program ends.
  void suspend();

  bool quitRequested() const { return m_quitRequested; }

 private:
  friend const SystemInfo& systemInfo();
  friend void requestQuit();
  friend Clock& clock();
  friend Random& random();
  friend Screen& screen();
  friend Fonts& fonts();
  friend Speaker& speaker();
  friend WebTransport& webTransport();
  friend const Registry& registry();
  friend Resources& resources();
  friend Settings& settings();
  friend PrefabLibrary& prefabLibrary();
  friend ArtLibrary& artLibrary();
  friend Input& input();
  friend WidgetSystem& widgets();
  friend Scene& scene();

  /// Makes this the engine that the accessors reach, for as long as any member exists.
  struct Claim {
    explicit Claim(Engine& engine);
    ~Claim();
  };

  Claim m_claim;
  SystemInfo m_info;
  Devices m_devices;
  const Registry& m_registry;
  Resources m_resources;
  Settings m_settings;
  PrefabLibrary m_prefabs;
  std::unique_ptr<ArtLibrary> m_art;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<WidgetSystem> m_widgets;
  Scene m_scene;
  bool m_quitRequested = false;
};

}  // namespace engine

/*
 * Builds the services, steps the frame and lets free functions reach the one engine that exists.
 * The constructor's `Claim` sets a global pointer, and each accessor goes through `running`, which
 * throws while no engine holds it.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/io/clock.h"
#include "engine/io/input.h"
#include "engine/io/random.h"
#include "engine/render/picture.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

Engine* runningEngine = nullptr;

Engine& running() {
  if (!runningEngine) throw std::logic_error("no engine is running");
  return *runningEngine;
}

}  // namespace

Engine::Claim::Claim(Engine& engine) {
  // Throwing here leaves the first engine's claim intact, since the destructor does not run for an
  // object whose constructor threw.
  if (runningEngine) throw std::logic_error("an engine is already running");
  runningEngine = &engine;
}

Engine::Claim::~Claim() {
  runningEngine = nullptr;
}

// `m_claim` is the first member, so it is set before the services are built and released after
// they are gone. They can therefore use the accessors throughout.
Engine::Engine(SystemInfo info, Devices devices, const Registry& registry)
    : m_claim(*this),
      m_info(std::move(info)),
      m_devices(devices),
      m_registry(registry),
      m_resources({m_info.contentFolder / "assets", m_info.contentFolder / "built"}),
      m_settings(m_info.dataFolder / "settings.xml"),
      m_art(std::make_unique<ArtLibrary>()),
      m_input(std::make_unique<Input>([](Vec2 point) { return graphicAt(point) != nullptr; })),
      m_widgets(std::make_unique<WidgetSystem>()) {}

Engine::~Engine() {
  // Clears the scene while the services still exist, because components may need them at their
  // end: `AudioSource::onDestroy` calls `speaker()`.
  m_scene.clear();
}

void Engine::step(bool followsAtOnce) {
  m_input->beginFrame(followsAtOnce);
  m_scene.beginFrame();
  m_widgets->deliverEvents();
  m_scene.update();
  m_scene.endFrame();
  // Comes after the update, so that the layout takes in what the frame changed.
  m_widgets->arrange();
  // Only pressing counts: a pointer that merely passes over changes nothing.
  m_scene.watchForRest(m_input->mouseWentDown() || m_input->isMouseHeld() ||
                       m_input->mouseWentUp());
}

void Engine::suspend() {
  m_scene.pause(true);
  // Saved after the pause hooks, so settings that they change are written too.
  m_settings.save();
}

const SystemInfo& systemInfo() {
  return running().m_info;
}
void requestQuit() {
  running().m_quitRequested = true;
}
Clock& clock() {
  return running().m_devices.clock;
}
Random& random() {
  return running().m_devices.random;
}
Screen& screen() {
  return running().m_devices.screen;
}
Fonts& fonts() {
  return running().m_devices.fonts;
}
Speaker& speaker() {
  return running().m_devices.speaker;
}
WebTransport& webTransport() {
  return running().m_devices.web;
}
const Registry& registry() {
  return running().m_registry;
}
Resources& resources() {
  return running().m_resources;
}
Settings& settings() {
  return running().m_settings;
}
PrefabLibrary& prefabLibrary() {
  return running().m_prefabs;
}
ArtLibrary& artLibrary() {
  return *running().m_art;
}
Input& input() {
  return *running().m_input;
}
WidgetSystem& widgets() {
  return *running().m_widgets;
}
Scene& scene() {
  return running().m_scene;
}

}  // namespace engine

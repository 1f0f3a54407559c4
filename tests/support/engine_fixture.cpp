/*
 * Runs an engine on the fixture's own devices, clock and data folder, and turns errors logged
 * during a LogWatch into test failures.
 */
#include "tests/support/engine_fixture.h"

#include "engine/io/files.h"
#include "engine/module.h"
#include "engine/scene/prefab.h"

namespace support {

LogWatch::LogWatch()
    : m_previous(engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        m_lines.emplace_back(line);
        if (level == engine::LogLevel::Error) m_errors.emplace_back(line);
      })) {}

LogWatch::~LogWatch() {
  // The sink set above points to this object, so the former one is put back before the object
  // goes.
  engine::setLogSink(std::move(m_previous));
  for (const std::string& error : m_errors) ADD_FAILURE() << "logged error: " << error;
}

EngineTest::EngineTest()
    : m_info{.contentFolder = engine::findContentFolder(),
             .dataFolder = m_folder.path(),
             .version = "1.0.0",
             .packageId = "test"} {
  engine::registerEngine(m_registry);
  restartEngine();
}

EngineTest::~EngineTest() {
  // A test that fails before it lets writes through again must not spoil the next.
  engine::refuseWrites({});
}

void EngineTest::restartEngine() {
  // The old engine is gone before the new one is built, so the two never run side by side.
  m_engine.reset();
  m_engine =
      std::make_unique<engine::Engine>(m_info, m_devices.with(m_clock, m_random), m_registry);
}

void EngineTest::step(int frames) {
  for (int i = 0; i < frames; ++i) m_engine->step();
}

engine::Node& EngineTest::make(std::string_view xml, engine::Node* parent) {
  return engine::Prefab::parse(xml, "test").instantiate(parent);
}

}  // namespace support

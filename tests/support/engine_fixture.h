#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/io/clock.h"
#include "engine/io/log.h"
#include "engine/io/random.h"
#include "engine/io/temp_folder.h"
#include "engine/platform/headless.h"
#include "engine/scene/schema.h"

namespace support {

using engine::TempFolder;

/// Collects the log, and fails the test when an error is logged that the test does not take.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  /// The errors since the last call.
  std::vector<std::string> takeErrors() { return std::exchange(m_errors, {}); }
  /// All lines of every level.
  const std::vector<std::string>& lines() const { return m_lines; }

 private:
  engine::LogSink m_previous;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_lines;
};

/// An engine without a window, on the game's content and an empty data folder, with an empty scene.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Ends the engine and starts another on the same data folder, with `m_info` as it now is.
  void restartEngine();
  void step(int frames = 1);
  void wait(float seconds) { step(engine::framesIn(seconds)); }
  /// An instance of the template written in `xml`.
  static engine::Node& make(std::string_view xml, engine::Node* parent = nullptr);

  LogWatch m_log;
  TempFolder m_folder;
  engine::SystemInfo m_info;
  engine::VirtualClock m_clock;
  engine::ScriptedRandom m_random;
  engine::HeadlessDevices m_devices;
  engine::Registry m_registry;
  std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace support

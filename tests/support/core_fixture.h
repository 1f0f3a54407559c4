#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/global.h"
#include "core/module.h"
#include "profile/player_data.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/recording_host.h"

namespace support {

/// An engine and a fresh process state with empty tables, which a test fills with what it needs.
class CoreTest : public EngineTest {
 protected:
  CoreTest() {
    cvn::registerCore(m_registry);
    forgetProcessState();
  }
  ~CoreTest() override { cvn::resetCore(); }

  void forgetProcessState() {
    cvn::resetCore();
    cvn::Global.mWritePath = (m_folder.path() / "").string();
  }

  void runOn(engine::Platform platform) {
    m_info.platform = platform;
    restartEngine();
  }

  RecordingHost m_host;
};

}  // namespace support

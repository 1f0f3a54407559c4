// A level file of any bytes is refused, or its battle starts and stands.

#include <string>

#include "board/board_logic.h"
#include "core/global.h"
#include "engine/io/resources.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_target.h"

using namespace cvn;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::chooseFuzzedMission();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = BoardLogic::levelFileName(Global.currentLevel()->mPrefab,
                                                     Global.m_diffMode, Global.m_curSelectedCamp);
  engine::resources().provide(BoardLogic::levelResource(name),
                              std::string(reinterpret_cast<const char*>(data), size));
  fuzz::playBattle(false);
  return 0;
}

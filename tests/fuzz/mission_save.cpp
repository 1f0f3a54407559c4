// A mission's save of any bytes is refused, or the battle continues from it and stands.

#include "core/global.h"
#include "engine/io/files.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_target.h"

using namespace cvn;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::chooseFuzzedMission();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!engine::writeFile(Global.missionFile(), {data, size})) fuzz::fail("cannot write the save");
  fuzz::playBattle(true);
  return 0;
}

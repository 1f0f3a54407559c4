// A profile's file of any bytes is refused, or read into a profile that writes itself back whole.

#include "engine/io/binary.h"
#include "profile/player_data.h"
#include "profile/profile_format.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_target.h"

using namespace cvn;

namespace {

/// Reads as the game does when it starts: a file in the old layout too, while no save has been
/// made.
bool read(engine::ByteSpan bytes) {
  PlayerData = fuzz::newProfile();
  engine::BinaryReader in(bytes);
  return PlayerData.setPlayerdataWithReader(in, false);
}

engine::Bytes written() {
  engine::BinaryWriter out;
  writeProfile(out, PlayerData);
  return out.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::newProfile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!read({data, size})) return 0;
  const engine::Bytes once = written();
  if (!read(once)) fuzz::fail("a profile that was read cannot read what it writes");
  if (written() != once) fuzz::fail("a profile writes another file after reading its own");
  return 0;
}

// A backup of any bytes is refused, or restored into a profile that backs up and restores again.

#include "engine/io/files.h"
#include "profile/player_data.h"
#include "services/backup_protocol.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_target.h"

using namespace cvn;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::newProfile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PlayerData = fuzz::newProfile();
  if (!restoreBackup({data, size})) return 0;
  const std::optional<engine::Bytes> backup = packBackup();
  if (!backup) fuzz::fail("a restored backup cannot be backed up");
  const std::optional<engine::Bytes> restored = engine::readFile(Profile::filePath());
  if (!restoreBackup(*backup)) fuzz::fail("a backup of a restored backup cannot be restored");
  if (engine::readFile(Profile::filePath()) != restored) {
    fuzz::fail("a backup restores another profile than the one it was made of");
  }
  return 0;
}

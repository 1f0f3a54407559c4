// Any reply of the time or the backup server is understood or refused, raw or as the game cleans
// it.

#include <string>

#include "core/server_date.h"
#include "services/backup_protocol.h"
#include "services/http_utils.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_target.h"

using namespace cvn;

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  for (const std::string& reply : {raw, withoutWhiteSpace(raw)}) {
    parseServerDate(reply);
    parseCheckReply(reply);
    parseUploadReply(reply);
    wasStored(HttpUtils::kSuccess, reply);
  }
  return 0;
}

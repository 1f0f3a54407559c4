#pragma once

// What passes between the game and the backup server (docs/services.md).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/http_utils.h"

namespace cvn {

// The account

inline constexpr std::string_view kAccountTypeSetting = "accountType";

/// The stored kind of account. Where none is stored yet, the language's usual one is.
std::string settleAccountType();
/// The configured package id, or else the program's own.
std::string packageId();
/// The four fields by which the server finds a backup.
QueryFields backupKey(std::string_view platform, std::string accountType, std::string accountId);
/// Those of the account in `Global`.
QueryFields signedInBackupKey();

std::array<std::uint8_t, 16> md5(std::string_view text);
/// Names an upload. It is made of public values and proves nothing.
std::string accountDigest(std::string_view accountId, std::string_view package);

// The backup

/// The profile's file and the settings that travel with it; none without such a file.
std::optional<engine::Bytes> packBackup();
/// Sends that backup for the account in `Global`, under the busy indicator.
engine::Routine uploadBackup(std::string url, engine::Bytes backup,
                             HttpUtils::httpCallBackWithBuffer callback);
/// Whether an upload's callback reports that the backup was stored. A refusal is logged.
bool wasStored(int state, const std::string& reply);
/// Puts a backup in place of the profile and the settings, and saves both. Nothing changes unless
/// all of it can be read.
[[nodiscard]] bool restoreBackup(engine::ByteSpan backup);

// Replies

/// What the server tells of the backup that it holds.
struct CloudSave {
  int playSeconds = 0;
  /// On the local clock, ready to show.
  std::string saveTime;
};

/// "k=seconds played|k=milliseconds since 1970".
std::optional<CloudSave> parseCheckReply(std::string_view reply);
/// "success|k=milliseconds since 1970|k=seconds played".
std::optional<CloudSave> parseUploadReply(std::string_view reply);
std::string withoutWhiteSpace(std::string text);

}  // namespace cvn

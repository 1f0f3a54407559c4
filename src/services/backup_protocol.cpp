/*
 * Builds, sends, reads and restores backups of the player's profile, and parses the server's
 * replies about them. A backup is the profile's length, its bytes and a text of settings, written
 * by packBackup and read back by unpack in the same order. The account in `Global` must be set
 * before an upload, since both the server's key and the file's name come from it. Unreadable input
 * ends as an empty optional or false, and a restore parses the whole backup before it changes
 * anything.
 */
#include "services/backup_protocol.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include <fmt/core.h>
#include <openssl/evp.h>

#include "core/file_utils.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/io/text.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/service_config.h"

namespace cvn {

using namespace engine;

namespace {

/// The only settings that a backup may carry.
constexpr std::array<std::string_view, 2> kTextSettings{"version", "adscount"};
// Each of these must parse as a whole number, or the entire backup is refused. A key in neither
// list is skipped without an error.
constexpr std::array<std::string_view, 5> kNumberSettings{"rate", "upgradegeneral", "mBuySth",
                                                          GlobalState::m_facebookSave, "mpgrid"};

// `profile` only views the bytes given to unpack, so they must outlive this struct. The settings
// are copies, because the text they are cut from is local to unpack.
struct Backup {
  ByteSpan profile;
  std::vector<std::pair<std::string, std::string>> texts;
  std::vector<std::pair<std::string, int>> numbers;
};

std::string_view platformName() {
  switch (systemInfo().platform) {
    case Platform::Android:
      return "android";
    case Platform::Ios:
      return "IOS";
    default:
      return "Editor";
  }
}

// Gives, for example, "version,1.2;rate,1;adscount,7". A number that is not stored is left out, so
// a restore leaves that setting as it is on the device. The keys must also stand in the two lists
// above, or unpack drops them.
std::string settingsText() {
  std::string text = "version," + settings().getString("version");
  const auto addStored = [&](std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
      if (settings().has(key)) text += fmt::format(";{},{}", key, settings().getInt(key));
    }
  };
  addStored({"rate", "upgradegeneral", "mBuySth"});
  text += fmt::format(";adscount,{}", Global.mAdsCount);
  addStored({GlobalState::m_facebookSave, "mpgrid"});
  return text;
}

/// Throws `FormatError`.
Backup unpack(ByteSpan bytes) {
  BinaryReader in(bytes);
  const std::int64_t length = in.readInt64();
  logInfo("len:{}", length);
  // The length comes from the file, so it is checked before the cast to an unsigned size, where a
  // negative value would turn huge. std::cmp_greater compares the signed and unsigned sides by
  // their true values.
  if (length < 0 || std::cmp_greater(length, in.remaining())) {
    throw FormatError("the profile's length is wrong");
  }
  Backup backup{.profile = in.readBytes(static_cast<std::size_t>(length))};

  const std::string text = in.readString();
  for (const std::string_view pair : split(text, ';')) {
    const std::vector<std::string_view> fields = split(pair, ',');
    if (fields.size() < 2) throw FormatError("a setting has no value");
    if (std::ranges::count(kTextSettings, fields[0]) > 0) {
      backup.texts.emplace_back(fields[0], fields[1]);
    } else if (std::ranges::count(kNumberSettings, fields[0]) > 0) {
      const std::optional<int> number = parseInt(fields[1]);
      if (!number) throw FormatError("a setting is not a whole number");
      backup.numbers.emplace_back(fields[0], *number);
    }
  }
  return backup;
}

std::optional<Backup> tryToUnpack(ByteSpan bytes) {
  try {
    return unpack(bytes);
  } catch (const FormatError& error) {
    logWarning("The backup cannot be read: {}", error.what());
    return std::nullopt;
  }
}

/// The number of "key=number".
std::optional<std::int64_t> numberOf(std::string_view field) {
  // The key's name is not checked. "t= 42 " gives 42, while "t=42x" and "t=" give none, because
  // parsing must succeed and stop exactly at the end of the trimmed digits.
  const std::vector<std::string_view> sides = split(field, '=');
  if (sides.size() < 2) return std::nullopt;
  const std::string_view digits = trim(sides[1]);
  const char* const end = digits.data() + digits.size();
  std::int64_t number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<CloudSave> cloudSaveOf(std::string_view playTimeField,
                                     std::string_view saveTimeField) {
  constexpr std::int64_t kLatestMilliseconds = 250'000'000'000'000;  // Well before the year 10000.
  const std::optional<std::int64_t> played = numberOf(playTimeField);
  const std::optional<std::int64_t> saved = numberOf(saveTimeField);
  // The play time must fit an int, and the save time must lie from 0 to the limit. A saved value
  // of 1700000000000 reaches the clock as 1700000000 seconds.
  if (!played || !std::in_range<int>(*played)) return std::nullopt;
  if (!saved || *saved < 0 || *saved > kLatestMilliseconds) return std::nullopt;
  const DateTime moment = engine::clock().toLocal(static_cast<double>(*saved) / 1000);
  return CloudSave{static_cast<int>(*played), moment.format("yyyy/MM/dd HH:mm:ss")};
}

}  // namespace

std::string settleAccountType() {
  // A stored type is never replaced here. With the cht resources none is chosen, so the setting
  // may still be missing when it is read below.
  if (!settings().has(kAccountTypeSetting) && Global.resType != res_Location::res_Location_cht) {
    settings().setString(kAccountTypeSetting, Global.isChinese() ? "weixin" : "facebook");
    settings().save();
  }
  return settings().getString(kAccountTypeSetting);
}

std::string packageId() {
  const std::string& configured = serviceConfig().packageId;
  return configured.empty() ? systemInfo().packageId : configured;
}

QueryFields backupKey(std::string_view platform, std::string accountType, std::string accountId) {
  return {{"platom", std::string(platform)},
          {"accountType", std::move(accountType)},
          {"accountid", std::move(accountId)},
          {"game", packageId()}};
}

QueryFields signedInBackupKey() {
  return backupKey(platformName(), settleAccountType(), Global.m_unionId);
}

std::array<std::uint8_t, 16> md5(std::string_view text) {
  std::array<std::uint8_t, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return digest;
}

std::string accountDigest(std::string_view accountId, std::string_view package) {
  const auto digest = md5(fmt::format("{}{}", accountId, package));
  // Base64 turns the 16 bytes into 24 characters, and EVP_EncodeBlock adds a closing zero, so 32
  // bytes are enough. The length it returns leaves that zero out.
  std::array<std::uint8_t, 2 * digest.size()> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), digest.size());
  // It becomes a file's name.
  return replaceAll(asText(ByteSpan(base64).first(static_cast<std::size_t>(length))), "/", "");
}

std::optional<Bytes> packBackup() {
  const std::optional<FileStream> file = FileUtils::getFileStream(Profile::filePath());
  if (!file) {
    logInfo("fstream null");
    return std::nullopt;
  }
  BinaryWriter out;
  // This order is the format: unpack reads the length, then that many bytes, then the settings.
  // Changing one side alone makes existing backups unreadable.
  out.writeInt64(std::ssize(file->bytes()));
  out.writeBytes(file->bytes());
  out.writeString(settingsText());
  return out.bytes();
}

Routine uploadBackup(std::string url, Bytes backup, HttpUtils::httpCallBackWithBuffer callback) {
  // One digest serves twice, as the "md5" field and as the uploaded file's name, so the two agree.
  const std::string digest = accountDigest(Global.m_unionId, packageId());
  QueryFields fields = signedInBackupKey();
  fields.insert(fields.end(),
                {{"md5", digest},
                 {"playerName", Global.m_nickName},
                 {"playTime", std::to_string(static_cast<int>(PlayerData.m_playTime))},
                 {"appversion", systemInfo().version}});
  return whileBusy(HttpUtils::uploadFile(std::move(url), std::move(fields), std::move(backup),
                                         digest + ".dat", std::move(callback)));
}

// A transfer can succeed while the server refuses the backup, so the reply must also contain
// "success" somewhere. Only such a refusal is logged here, not a failed transfer.
bool wasStored(int state, const std::string& reply) {
  if (state != HttpUtils::kSuccess) return false;
  if (reply.find("success") != std::string::npos) return true;
  logError("backupfailed->{}", reply);
  return false;
}

bool restoreBackup(ByteSpan backup) {
  const std::optional<Backup> contents = tryToUnpack(backup);
  // The settings are touched only after the backup has been parsed and the profile has loaded.
  // From here on a false result means that saving the profile failed, with the new settings
  // already stored.
  if (!contents || !PlayerData.loadFromBackup(contents->profile)) return false;

  for (const auto& [key, text] : contents->texts) settings().setString(key, text);
  for (const auto& [key, number] : contents->numbers) settings().setInt(key, number);
  settings().save();
  const bool isSaved = PlayerData.saveToFile();

  // These flags mirror settings, so they are read again after the restored values are in place.
  PlayerData.m_hasFacebook = settings().getInt(GlobalState::m_facebookSave) != 0;
  PlayerData.m_hasRate = settings().getInt(GlobalState::m_rateSave) != 0;
  // The key's presence counts, not its value, and a missing key does not reset the flag.
  if (settings().has("mBuySth")) Global.mBuySth = true;
  return isSaved;
}

std::optional<CloudSave> parseCheckReply(std::string_view reply) {
  const std::vector<std::string_view> parts = split(reply, '|');
  if (parts.size() < 2) return std::nullopt;
  return cloudSaveOf(parts[0], parts[1]);
}

std::optional<CloudSave> parseUploadReply(std::string_view reply) {
  const std::vector<std::string_view> parts = split(reply, '|');
  // The save time comes before the play time here, the reverse of a check's reply, hence the
  // swapped arguments. "success|t=1700000000000|p=120" gives 120 seconds of play.
  if (parts.size() < 3 || trim(parts[0]) != "success") return std::nullopt;
  return cloudSaveOf(parts[2], parts[1]);
}

// Removes these four characters everywhere in the text, not just at its ends.
std::string withoutWhiteSpace(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  return text;
}

}  // namespace cvn

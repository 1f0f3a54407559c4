// Loading, saving and restoring the profile.

#include "core/file_utils.h"
#include "core/global.h"
#include "core/save_alarm.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/system.h"
#include "profile/achievements.h"
#include "profile/profile_format.h"

namespace cvn {
namespace {

/// Set by every save. Without it, the file may date from before the current troop layout.
constexpr std::string_view kVersionSetting = "version";
constexpr std::string_view kOfflineSetting = "preOfflineTime";

void readSettings(Profile& profile) {
  const engine::Settings& settings = engine::settings();
  profile.m_hasFacebook = settings.getInt(GlobalState::m_facebookSave) != 0;
  profile.m_hasRate = settings.getInt(GlobalState::m_rateSave) != 0;
  profile.m_preOfflineTime =
      parseMoment(settings.getString(kOfflineSetting)).value_or(engine::clock().now());
  Global.m_showRecommendBtn = settings.getInt("showRecommendBtn") != 0;
}

void startAfresh(Profile& profile) {
  fitToLevelTables(profile);
  profile.initAchievementData();
  profile.refreshDailyTask();

  const engine::DateTime now = engine::clock().now();
  profile.m_GiftEndTime = now;
  profile.firstDaySignInLong = now;
  // As if signed in yesterday, so that the first reward is due at once.
  profile.LastDay = now.date() + std::chrono::days(-1);
  profile.firstDaySignIn = profile.LastDay;
  Global.mIsFirstSignIn = true;
}

/// Moves the reader on only when it succeeds.
std::optional<ProfileImage> tryToRead(engine::BinaryReader& in, TroopLayout layout,
                                      const Profile& base) {
  try {
    engine::BinaryReader attempt = in;
    ProfileImage image = readProfile(attempt, layout, base);
    in = attempt;
    return image;
  } catch (const engine::FormatError& error) {
    engine::logInfo("The profile cannot be read: {}", error.what());
    return std::nullopt;
  }
}

void adopt(Profile& profile, ProfileImage image) {
  profile = std::move(image.profile);
  profile.m_isLoaded = true;
  Global.isnewPlayer = false;
  Global.isSkipBattleAnim = image.skipBattleAnim;
  if (!image.hasDailyTasks) profile.refreshDailyTask();
  if (!image.hasAchievements) {
    profile.m_specialAchieve.clear();
    profile.initAchievementData();
    AchieveUtils::initData(profile);
  }
}

}  // namespace

std::string Profile::filePath() {
  return Global.mWritePath + "gamedata.assets";
}

void Profile::loadFromFile() {
  *this = {};
  readSettings(*this);

  const std::string path = filePath();
  std::optional<FileStream> file = FileUtils::getFileStream(path);
  if (file && setPlayerdataWithReader(file->reader(), false)) return;

  if (FileUtils::hasFile(path)) {
    engine::logError("{} is damaged; a new profile is started", path);
    // Should it not move, it is the player's only copy and must not be saved over, and the player
    // must know that nothing will be kept.
    const engine::Written setAside = engine::setFileAside(path);
    m_isLoaded = static_cast<bool>(setAside);
    if (!setAside) SaveAlarm::note(setAside);
  } else {
    m_isLoaded = true;
  }
  startAfresh(*this);
}

bool Profile::setPlayerdataWithReader(engine::BinaryReader& br, bool fromwww) {
  std::optional<ProfileImage> image = tryToRead(br, TroopLayout::Current, *this);
  if (!image && !fromwww && engine::settings().getString(kVersionSetting).empty()) {
    image = tryToRead(br, TroopLayout::Old, *this);
  }
  if (!image) return false;
  adopt(*this, std::move(*image));
  return true;
}

bool Profile::loadFromBackup(std::span<const std::uint8_t> buf) {
  engine::BinaryReader in(buf);
  if (!setPlayerdataWithReader(in, true)) return false;
  // Unfinished missions do not travel with a backup, and this device's belong to another army.
  m_curUsedTroop.clear();
  m_curUseGeneral.clear();
  clearLeveSavedData();
  return true;
}

bool Profile::saveToFile() const {
  if (!m_isLoaded) {
    engine::logWarning("The profile was not loaded, so it is not saved");
    return false;
  }
  BinaryFile file = FileUtils::CreateFileWithBinary(filePath());
  writeProfile(file, *this);
  const engine::Written written = file.close();
  SaveAlarm::note(written);
  if (!written) return false;

  const std::string& version = engine::systemInfo().version;
  engine::settings().setString(kVersionSetting, version.empty() ? "unknown" : version);
  engine::settings().save();
  return true;
}

void Profile::noteGoingOffline() {
  m_preOfflineTime = engine::clock().now();
  engine::settings().setString(kOfflineSetting, formatMoment(m_preOfflineTime));
  engine::settings().save();
}

}  // namespace cvn

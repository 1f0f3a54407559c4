/*
 * Turns a Profile into the bytes of its file and back. The transfer functions list the fields
 * once, and the same list runs with a Saver to write or a Loader to read, so the two directions
 * cannot drift apart in order. Troops, used troops and generals are the exception: their writing
 * and reading code is separate and must be changed together. The writer puts out all parts in a
 * fixed order, while the reader accepts a file that ends after the main part or between later
 * ones. Bad data is reported by throwing FormatError.
 */
#include "profile/profile_format.h"

#include <algorithm>
#include <limits>

#include "core/global.h"

namespace cvn {
namespace {

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::DateTime;
using engine::FormatError;

constexpr std::string_view kDayPattern = "MM/dd/yyyy";
constexpr std::string_view kMomentPattern = "MM/dd/yyyy HH:mm:ss";

// A troop's record packs what later versions added into the high digits of its numbers.
constexpr int kAlliesTroopMark = 1'000'000;
// Added to the badge to announce that a battle record follows: badge 3 is stored as 10003.
constexpr int kBattleRecordMark = 10'000;
// Type 34 in place 12 is stored as 120034; division gives back the place and the remainder the
// type.
constexpr int kSortPlaceFactor = 10'000;
/// The type and the place in the roster share one int.
constexpr int kLastSortPlace =
    (std::numeric_limits<int>::max() - kSortPlaceFactor + 1) / kSortPlaceFactor;

/// A date that is stored without its time of day.
template <class Date>
struct Day {
  // A reference, so that loading through a temporary Day reaches the field of the profile.
  Date& date;
};
// Deduces a const date when saving and a plain one when loading, which are the forms that put and
// get accept.
template <class Date>
Day(Date&) -> Day<Date>;

// The layout, written once for both directions: `file` is a `Saver` or a `Loader`.

void transferMainPart(auto& file, auto& p, auto& version, auto& skipBattleAnim) {
  // The order of these calls is the file format. A field that is inserted, removed or moved shifts
  // what follows it, and existing files would be read into the wrong fields.
  file(p.m_curOpenLevel, p.m_troopDatas, p.m_Generals, p.m_starNum, p.Money, p.xuanzhang);
  file(p.m_isteachTroop, p.m_showGrid, p.m_isteachGeneral);
  // The two wrapped dates lose their time of day in the file; firstDaySignInLong keeps its own.
  file(Day{p.firstDaySignIn}, p.firstDaySignInLong, Day{p.LastDay}, p.dayKey);
  file(p.m_isTeachBuyTroop, p.m_boughtShopItem, p.m_TroopSlotCount, p.m_isVip, p.m_VipDayCount);
  file(p.m_PlayerTech, p.mTechTime, p.mUnlockingTech, p.m_curOpenedMode);
  // The version and, at the end, the battle animation option are not fields of the profile, so the
  // caller passes them in.
  file(p.m_payCount, p.m_curUsedTroop, p.m_curUseGeneral, version, Day{p.m_vipDay});
  file(p.m_curOpenLevelAllines, p.m_starNumAllines, p.m_curOpenedModeAllines);
  file(p.m_TroopSlotCountAlliens, p.m_isteachGeneralAlline, p.m_isteachGeneralTrain);
  file(p.m_isteachGeneralView, p.m_isteachAddTroop);
  file(p.m_PlayerTechAllines, p.mTechTimeAllines, p.mUnlockingTechAllines, skipBattleAnim);
}

void transferDailyPart(auto& file, auto& p) {
  file(p.m_lastRefreshDataTime, p.m_isGetDailyReward, p.m_dailyTask, p.m_isGetTechReward);
}

void transferGiftPart(auto& file, auto& p) {
  file(p.m_isShowNewGift, p.m_isShowNewGlftAllines, p.m_GiftEndTime);
}

void transferAchievementPart(auto& file, auto& p) {
  file(p.m_achieveDataBoth, p.m_achieveDataAxis, p.m_achieveDataAllines, p.m_specialAchieve);
}

// Writes values by overload: plain types go straight to the writer, and records break down into
// their fields.
class Saver {
 public:
  explicit Saver(BinaryWriter& out) : m_out(out) {}

  // The comma fold runs from left to right, so the order of the arguments is the order in the
  // file.
  void operator()(const auto&... values) { (put(values), ...); }

 private:
  void put(bool value) { m_out.writeBool(value); }
  void put(std::uint8_t value) { m_out.writeByte(value); }
  void put(int value) { m_out.writeInt(value); }
  void put(float value) { m_out.writeFloat(value); }
  void put(double value) { m_out.writeDouble(value); }
  void put(const MaskedInt& value) { m_out.writeInt(value); }
  void put(const std::string& value) { m_out.writeString(value); }
  void put(const DateTime& moment) { put(formatMoment(moment)); }
  void put(Day<const DateTime> day) { put(day.date.format(kDayPattern)); }
  void put(pieces_battle_type type) { put(static_cast<std::uint8_t>(type)); }
  // This overload is preferred to the range template below, so the stars go out as three bare
  // numbers without a count. The Loader reads them the same way.
  void put(const LevelStars& stars) { (*this)(stars[0], stars[1], stars[2]); }
  void put(const troopData& troop) { troop.writeToBinnary(m_out); }
  void put(const usedTroop& tie) { tie.saveToFile(m_out); }
  void put(const useGeneral& tie) { (*this)(tie.camp, tie.m_levelId, tie.m_levelMode); }
  void put(const dailyTaskItem& item) { (*this)(item.m_idx, item.m_curVal, item.isGetReward); }
  void put(const AchieveItem& item) {
    (*this)(item.m_groupId, item.m_step, item.m_curVal, item.m_canShowList);
  }

  /// Follows his id, which is his key.
  void put(const OwnedGeneral& general) {
    (*this)(general.Level, kSkillSlots);
    // A general whom the table lacks keeps what he has learned, for the day that it has him again.
    const bool isKnown = general.record() != nullptr;
    // For a known general the effective skills are written, fixed ones included, and a slot that
    // he cannot use becomes -1 with level 0. Fixed skills thus come back as learned ones, which
    // stay hidden as long as his table row fills the slot.
    for (int slot = 0; slot < kSkillSlots; ++slot) {
      const auto place = static_cast<std::size_t>(slot);
      put(isKnown ? general.getSkillIdxBySortIdx(slot) : general.otherSkill[place]);
      put(isKnown ? general.getSkillLevelBySortIdx(slot) : general.otherSkillLevel[place]);
    }
  }

  template <class Key, class Value>
  void put(const std::pair<Key, Value>& entry) {
    (*this)(entry.first, entry.second);
  }

  // The count goes first because the Loader has no other way to tell where a list ends.
  void put(const std::ranges::range auto& entries) {
    m_out.writeCount(entries.size());
    for (const auto& entry : entries) put(entry);
  }

  BinaryWriter& m_out;
};

// The mirror of Saver: each get must take exactly the bytes that the matching put wrote, or the
// rest of the file is misread.
class Loader {
 public:
  Loader(BinaryReader& in, TroopLayout layout) : m_in(in), m_layout(layout) {}

  void operator()(auto&&... values) { (get(values), ...); }

 private:
  template <class Value>
  Value take() {
    // A separate value is needed because an element of a vector<bool> cannot be bound to a bool
    // reference. It also gives each entry fresh defaults for fields that the file does not hold.
    Value value{};
    get(value);
    return value;
  }

  void get(bool& value) { value = m_in.readBool(); }
  void get(std::uint8_t& value) { value = m_in.readByte(); }
  void get(int& value) { value = m_in.readInt(); }
  void get(float& value) { value = m_in.readFloat(); }
  void get(double& value) { value = m_in.readDouble(); }
  void get(MaskedInt& value) { value = m_in.readInt(); }
  void get(std::string& value) { value = m_in.readString(); }
  // Goes through the reader for full moments, which accepts a date without a time as well.
  void get(Day<DateTime> day) { get(day.date); }
  void get(LevelStars& stars) { (*this)(stars[0], stars[1], stars[2]); }
  void get(useGeneral& tie) { (*this)(tie.camp, tie.m_levelId, tie.m_levelMode); }
  void get(dailyTaskItem& item) { (*this)(item.m_idx, item.m_curVal, item.isGetReward); }
  void get(AchieveItem& item) {
    (*this)(item.m_groupId, item.m_step, item.m_curVal, item.m_canShowList);
  }

  void get(DateTime& moment) {
    const std::optional<DateTime> parsed = parseMoment(m_in.readString());
    if (!parsed) throw FormatError("a date is malformed");
    moment = *parsed;
  }

  void get(usedTroop& tie) {
    // The count is read only to step over it; three fields are taken whatever it says.
    int fieldCount = 0;
    (*this)(fieldCount, tie.m_troopId, tie.m_levelId, tie.m_levelMode);
  }

  void get(troopData& troop) {
    (*this)(troop.m_idx, troop.m_name, troop.m_hp_pecent, troop.Exp);
    if (m_layout == TroopLayout::Old) {
      int level = 0;
      (*this)(level, troop.m_iconIdx, troop.m_piecesIdx, troop.m_useablePiecesIdx);
      // The old layout has one level for the whole troop, so each type that it may field starts
      // with that level. Camp, place and battle record are not in it and keep their defaults.
      troop.m_PiecesLevel.assign(troop.m_useablePiecesIdx.size(), level);
      requireTypeAndPlace(troop);
      return;
    }
    (*this)(troop.m_iconIdx, troop.m_piecesIdx, troop.m_useablePiecesIdx, troop.m_PiecesLevel);
    // Must come before the range check, which would refuse the packed type: 120034 is far above
    // the limit.
    unpackCampAndPlace(troop);
    requireTypeAndPlace(troop);
    if (troop.m_iconIdx >= kBattleRecordMark) {
      troop.m_iconIdx -= kBattleRecordMark;
      getBattleRecord(troop);
    }
  }

  /// Otherwise they would be written back as another type and place.
  static void requireTypeAndPlace(const troopData& troop) {
    // The largest place is 214747, since 214747 * 10000 + 9999 still fits an int. The id stays
    // below that because a troop that was never moved uses its id plus 1 as its place. This also
    // keeps ids clear of the Allies' mark.
    if (troop.m_idx < 0 || troop.m_idx >= kLastSortPlace || troop.m_piecesIdx < 0 ||
        troop.m_piecesIdx >= kSortPlaceFactor || troop.SortIdx() > kLastSortPlace) {
      throw FormatError("a troop's id, type or place is out of range");
    }
  }

  static void unpackCampAndPlace(troopData& troop) {
    // 1000005 is troop 5 of the Allies.
    if (troop.m_idx >= kAlliesTroopMark) {
      troop.m_idx -= kAlliesTroopMark;
      troop.m_camp = toInt(Camp::Camp_Allies);
    }
    if (troop.m_piecesIdx >= kSortPlaceFactor) {
      troop.m_sortIdx = troop.m_piecesIdx / kSortPlaceFactor;
      troop.m_piecesIdx %= kSortPlaceFactor;
    } else {
      // A bare type means that no place was stored, so troop 5 gets place 6. The Allies' mark must
      // be off the id by now, or it would end up in the place.
      troop.m_sortIdx = troop.SortIdx();
    }
  }

  void getBattleRecord(troopData& troop) {
    (*this)(troop.m_mainAtkDamage, troop.m_battleNum);
    for (int left = m_in.readCount(); left > 0; --left) {
      // The byte is widened as a signed one, so a class numbered -1, written as 255, comes back as
      // -1. Classes that the file does not name keep their zero.
      const auto type = static_cast<pieces_battle_type>(static_cast<std::int8_t>(m_in.readByte()));
      get(troop.m_killedNum[type]);
    }
  }

  void get(OwnedGeneral& general) {
    get(general.Level);
    const int slots = m_in.readCount();
    // Runs over the slots that the file has, not those that a general has: changeSkill refuses a
    // surplus slot, but its two numbers must still be consumed.
    for (int slot = 0; slot < slots; ++slot) {
      // Read in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed and the skill precedes its level in the file.
      const int skill = m_in.readInt();
      general.changeSkill(slot, skill, m_in.readInt());
    }
  }

  template <class Value>
  void get(engine::OrderedMap<int, Value>& entries) {
    // The profile being filled starts from a base that may already have entries, and those must
    // not mix with the file's.
    entries.clear();
    for (int left = m_in.readCount(); left > 0; --left) {
      const int key = m_in.readInt();
      if (!entries.add(key, take<Value>())) throw FormatError("a key is repeated");
    }
  }

  template <std::ranges::range List>
  void get(List& entries) {
    entries.clear();
    for (int left = m_in.readCount(); left > 0; --left) {
      entries.push_back(take<typename List::value_type>());
    }
  }

  BinaryReader& m_in;
  TroopLayout m_layout;
};

}  // namespace

// Writes the newer layout only, whichever layout the troop was loaded from.
void troopData::writeToBinnary(BinaryWriter& out) const {
  const int campMark = m_camp == toInt(Camp::Camp_Allies) ? kAlliesTroopMark : 0;
  // A negative badge would undo the mark, and the battle record would be read as the next troop.
  const int badge = std::max(m_iconIdx, 0) + kBattleRecordMark;
  // The product is formed in 64 bits, and the result fits an int as long as type and place are
  // within the limits that the Loader enforces. SortIdx also turns the default place of an unmoved
  // troop into a stored one.
  const auto typeAndPlace =
      static_cast<int>(m_piecesIdx + std::int64_t{SortIdx()} * kSortPlaceFactor);

  Saver save(out);
  save(m_idx + campMark, m_name, m_hp_pecent, Exp, badge, typeAndPlace);
  save(m_useablePiecesIdx, m_PiecesLevel, m_mainAtkDamage, m_battleNum, m_killedNum);
}

void usedTroop::saveToFile(BinaryWriter& out) const {
  Saver save(out);
  // The level id goes out with its offset, which is how the camp reaches the file.
  save(FiledNum(), m_troopId, m_levelId, m_levelMode);
}

void writeProfile(BinaryWriter& out, const Profile& profile) {
  Saver save(out);
  transferMainPart(save, profile, Global.m_gameVesion, Global.isSkipBattleAnim);
  save(profile.m_playTime);
  transferDailyPart(save, profile);
  transferGiftPart(save, profile);
  transferAchievementPart(save, profile);
}

// Fills an image of its own on top of `base`, so fields that the file lacks keep the values of
// `base`, and an exception hands no half-read profile to the caller.
ProfileImage readProfile(BinaryReader& in, TroopLayout layout, Profile base) {
  ProfileImage image{.profile = std::move(base)};
  Profile& profile = image.profile;
  Loader load(in, layout);

  // Read to get past it; the image does not carry it on.
  std::string version;
  transferMainPart(load, profile, version, image.skipBattleAnim);
  // A research and its start time are matched by position, so lists of different length cannot be
  // used.
  if (profile.mTechTime.size() != profile.mUnlockingTech.size() ||
      profile.mTechTimeAllines.size() != profile.mUnlockingTechAllines.size()) {
    throw FormatError("the researches and their start times do not pair up");
  }
  // In the file the id stands only as the key, so it is copied into the record that looks itself
  // up by it.
  for (auto& [id, general] : profile.m_Generals) general.m_idx = id;
  fitToLevelTables(profile);

  // Each test asks whether the file goes on, so a shorter one simply ends here. The two flags tell
  // the caller which parts were absent.
  if (in.remaining() > 0) load(profile.m_playTime);
  image.hasDailyTasks = in.remaining() > 0;
  if (image.hasDailyTasks) transferDailyPart(load, profile);
  // The reward is for new players only, whether or not the file is older than the daily tasks.
  profile.m_isGetTechReward |= profile.m_curOpenLevel > 0 || profile.m_curOpenLevelAllines > 0;
  if (in.remaining() > 0) transferGiftPart(load, profile);
  image.hasAchievements = in.remaining() > 0;
  if (image.hasAchievements) transferAchievementPart(load, profile);
  return image;
}

void fitToLevelTables(Profile& profile) {
  const auto fit = [&](Camp camp, int levels) {
    // Levels that the list lacks are added with zeros, and a surplus is cut off: 20 stored levels
    // against a table of 24 gain four without stars.
    profile.stars(camp).resize(static_cast<std::size_t>(levels));
    profile.openedModes(camp).resize(static_cast<std::size_t>(levels));
  };
  fit(Camp::Camp_Axis, Global.m_levelCount);
  fit(Camp::Camp_Allies, Global.m_levelCountAllines);
}

std::string formatMoment(const DateTime& moment) {
  return moment.format(kMomentPattern);
}

// The full pattern is tried first and the bare day second; if neither fits, the result is empty
// and the Loader turns it into a FormatError.
std::optional<DateTime> parseMoment(std::string_view text) {
  const std::optional<DateTime> moment = DateTime::parse(text, kMomentPattern);
  return moment ? moment : DateTime::parse(text, kDayPattern);
}

}  // namespace cvn

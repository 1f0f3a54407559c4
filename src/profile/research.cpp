// Research, which runs against the clock whether or not the game does.

#include <algorithm>
#include <utility>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

/// The position of a tech in a list, or -1.
int placeOf(int id, const TechList& techs) {
  const auto found = std::ranges::find(techs, id);
  return found == techs.end() ? -1 : static_cast<int>(found - techs.begin());
}

/// One camp's lists in a profile.
class Laboratory {
 public:
  // The references bind to the profile's own lists, so the profile must outlive this object. Entry
  // i of `m_starts` belongs to entry i of `m_running`: a change to one needs the same change to
  // the other.
  Laboratory(Profile& profile, bool allies)
      : m_profile(profile),
        m_owned(allies ? profile.m_PlayerTechAllines : profile.m_PlayerTech),
        m_running(allies ? profile.mUnlockingTechAllines : profile.mUnlockingTech),
        m_starts(allies ? profile.mTechTimeAllines : profile.mTechTime) {}

  // An id that the list's element type cannot hold is dropped, since the cast would turn it into
  // another id. Asking again for a running tech does not restart its clock.
  void start(int id, double now) {
    if (!std::in_range<TechList::value_type>(id)) return;
    if (placeOf(id, m_owned) >= 0 || placeOf(id, m_running) >= 0) return;
    m_running.push_back(static_cast<TechList::value_type>(id));
    m_starts.push_back(now);
  }

  void finish(int id) {
    if (const int place = placeOf(id, m_running); place >= 0) finishAt(place);
  }

  // Walks from the back because `finishAt` erases: with places 0 and 2 of three due, removing 2
  // leaves 0 where it was. A forward walk would skip the entry that slides into the gap.
  bool finishDue(double now) {
    const std::size_t before = m_running.size();
    for (int place = static_cast<int>(before) - 1; place >= 0; --place) {
      if (isDue(static_cast<std::size_t>(place), now)) finishAt(place);
    }
    return m_running.size() < before;
  }

 private:
  // A tech started at 100 with an `m_time` of 60 is due from 160 on. One that the table lacks is
  // never due and stays in the list.
  bool isDue(std::size_t place, double now) const {
    const TechData* tech = GameData.mTechDatas.find(m_running[place]);
    if (!tech) engine::logInfo("Tech {} is under research but not in the table", m_running[place]);
    return tech && now - m_starts[place] >= tech->m_time;
  }

  void finishAt(int place) {
    m_owned.push_back(m_running[static_cast<std::size_t>(place)]);
    m_running.erase(m_running.begin() + place);
    m_starts.erase(m_starts.begin() + place);
    m_profile.comDailyTask(dailyTaskLimit::limit_unlockTech);
  }

  Profile& m_profile;
  TechList& m_owned;
  TechList& m_running;
  std::vector<double>& m_starts;
};

}  // namespace

bool Profile::IsPlayerHasTech(int techIdx, Camp camp) const {
  return placeOf(techIdx, getUnLockTechs(camp)) >= 0;
}

bool Profile::isTeachUnlocking(int id, Camp cmp) const {
  return placeOf(id, cmp == Camp::Camp_Allies ? mUnlockingTechAllines : mUnlockingTech) >= 0;
}

bool Profile::isHasTechUnlocking() const {
  return !(Global.playsAllies() ? mUnlockingTechAllines : mUnlockingTech).empty();
}

// Answers when the research started, not how much is left; -1 if the tech is not running.
double Profile::getUnlockingTeachTime(int id, Camp cmp) const {
  const bool axis = cmp == Camp::Camp_Axis;
  const int place = placeOf(id, axis ? mUnlockingTech : mUnlockingTechAllines);
  return place < 0 ? -1 : (axis ? mTechTime : mTechTimeAllines)[static_cast<std::size_t>(place)];
}

void Profile::addUnlockingTeach(int id, double t, Camp cmp) {
  Laboratory(*this, cmp == Camp::Camp_Allies).start(id, t);
}

void Profile::removeUnlockingTeachAddTeach(int id, Camp cmp) {
  Laboratory(*this, cmp != Camp::Camp_Axis).finish(id);
}

bool Profile::cheackTeachUnLockByTime(double t, Camp cmp) {
  bool finished = false;
  // Neutrality stands for both camps. `|=` does not short-circuit, so the second camp is checked
  // even if the first had something finished.
  for (const Camp camp : {Camp::Camp_Axis, Camp::Camp_Allies}) {
    if (cmp != camp && cmp != Camp::Camp_Neutrality) continue;
    finished |= Laboratory(*this, camp == Camp::Camp_Allies).finishDue(t);
  }
  return finished;
}

}  // namespace cvn

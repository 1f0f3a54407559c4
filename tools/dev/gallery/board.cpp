#include "board/cinema_view.h"
#include "core/game_data.h"
#include "tools/dev/gallery.h"

namespace tools {
namespace {

using namespace cvn;

/// A general reads out a briefing, which is as long as a line of dialogue gets.
void showDialogue(int generalId, int panel) {
  constexpr int kSample = -2;
  const GeneralData& speaker = GameData.mGeneralDatas.at(generalId);
  const std::string& line = GameData.mLevelDatasAllines.at(0).mDescrib;
  GameData.mCiname.add(kSample, {kSample, {{speaker.m_icon, line, panel, speaker.m_name}}});
  CinemaView::open(kSample);
}

const GalleryEntries kEntries = {
    {"cinema_lower", [](Harness&) { showDialogue(0, 1); }},
    {"cinema_upper", [](Harness&) { showDialogue(20, 0); }},
};

}  // namespace
}  // namespace tools

#include "core/game_data.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

/// A row leaves empty the columns that it has no use for.
ContentCheck::Names given(ContentCheck::Names names) {
  std::erase(names, "");
  return names;
}

const ContentRule kRule([](ContentCheck& check) {
  for (const auto& [id, piece] : cvn::GameData.mPiecesData) {
    check.sprites(given({piece.mIcon}));
    check.sounds(given({piece.m_atkAudio, piece.m_bombAudio, piece.m_moveAudio}));
  }
  for (const cvn::Camp camp : {cvn::Camp::Camp_Axis, cvn::Camp::Camp_Allies}) {
    for (const auto& [id, level] : cvn::GameData.levelsOf(camp)) check.sounds({level.mMusic});
  }
});

}  // namespace
}  // namespace tools

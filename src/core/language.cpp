/*
 * Picks the game's language from the system's language and platform, then derives the resource
 * folder from that choice, so that both stay in step.
 */
#include "core/game_loader.h"
#include "core/global.h"
#include "engine/system.h"

namespace cvn {
namespace {

res_Location languageOn(const engine::SystemInfo& system) {
  using enum res_Location;
  // Tested before the platform, so German is kept even on Android and the Windows player, where
  // Chinese falls back to English.
  if (system.language == engine::Language::German) return res_Location_de;
  // The editions for these two are not offered in Chinese.
  if (system.platform == engine::Platform::Android ||
      system.platform == engine::Platform::WindowsPlayer) {
    return res_Location_en;
  }
  if (system.language == engine::Language::ChineseSimplified) return res_Location_ch;
  if (system.language == engine::Language::ChineseTraditional) return res_Location_cht;
  return res_Location_en;
}

}  // namespace

void GameLoader::chooseLanguage() {
  Global.resType = languageOn(engine::systemInfo());
  const bool isGerman = Global.resType == res_Location::res_Location_de;
  // Must follow the assignment to resType, from which the German flag is read.
  Global.mResRoottPath = Global.isChinese() ? "ch/" : isGerman ? "de/" : "en/";
}

}  // namespace cvn

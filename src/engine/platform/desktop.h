#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/curl_transport.h"
#include "engine/platform/mixer_speaker.h"
#include "engine/platform/system_fonts.h"
#include "engine/platform/window.h"

namespace engine {

/// The real machine: a window, the installed fonts, the sound card and the network.
class Desktop {
 public:
  /// Throws when there is no display or a font is missing.
  explicit Desktop(const WindowOptions& options);

  Devices with(Clock& clock, Random& random);

  /// Steps and shows the game until the window is closed or the game asks to quit, and then
  /// suspends it. The game also stands still, suspended, while the window is hidden.
  void run(Engine& engine);

  /// Gives the window the picture at that resource path as its icon, after the first frame.
  void setIcon(std::string_view spritePath);

 private:
  void sleepWhileHidden(Engine& engine);
  void showIcon();

  SystemFonts m_fonts;
  Window m_window;
  MixerSpeaker m_speaker;
  CurlTransport m_web;
  /// The resource path of the icon that is yet to be drawn.
  std::string m_icon;
};

/// The language that the user's environment asks for.
Language systemLanguage();
/// That of a locale such as "zh_TW.UTF-8".
Language languageOfLocale(std::string_view locale);

/// The folder of that name in the user's XDG data folder. Throws when there is no home.
std::filesystem::path userDataFolder(std::string_view name);

}  // namespace engine

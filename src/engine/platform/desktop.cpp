#include "engine/platform/desktop.h"

#include <cstdlib>
#include <thread>

#include "engine/motion/routine.h"
#include "engine/platform/renderer.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Hands out the steps that keep the game at its fixed rate.
class Pacer {
 public:
  /// Sleeps until `wanted` steps are due, or until the player does something once one is, and
  /// answers how many are.
  int awaitSteps(int wanted = 1) {
    if (wanted > 1) Window::waitForEvent(m_due + (wanted - 1) * kStep);
    std::this_thread::sleep_until(m_due);
    const auto now = SteadyClock::now();
    const auto due = 1 + (now - m_due) / kStep;
    // After a long stall the game goes on from where it was instead of racing.
    if (due > kMostStepsAtOnce) {
      m_due = now + kStep;
      return 1;
    }
    m_due += due * kStep;
    return static_cast<int>(due);
  }

 private:
  static constexpr auto kStep = SteadyClock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  /// A calm wake asks for a whole ambient step, and one that comes a little late still catches up.
  static constexpr int kMostStepsAtOnce = 2 * kAmbientFrames;

  SteadyClock::time_point m_due = SteadyClock::now();
};

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Desktop::Desktop(const WindowOptions& options) : m_window(options) {
  SystemFonts::requireInstalled();
}

Devices Desktop::with(Clock& clock, Random& random) {
  return {clock, random, m_window, m_fonts, m_speaker, m_web};
}

void Desktop::setIcon(std::string_view spritePath) {
  m_icon = spritePath;
}

void Desktop::showIcon() {
  if (const auto picture = Sprite::load(m_icon).picture()) m_window.setIcon(*picture);
  m_icon.clear();
}

void Desktop::run(Engine& engine) {
  Renderer renderer(m_fonts);
  Pacer pacer;
  while (!m_window.closeRequested() && !engine.quitRequested()) {
    // While only ambient animations move, the next picture comes with their next step.
    const int steps =
        pacer.awaitSteps(renderer.isCalm() ? framesToAmbientFrame(scene().frame()) : 1);
    m_window.pollEvents(input());
    if (m_window.isHidden()) {
      sleepWhileHidden(engine);
      continue;
    }
    for (int i = 0; i < steps && !engine.quitRequested(); ++i) engine.step(i > 0);
    renderer.update();
    m_window.show(renderer.blits(), renderer.changedParts());
    // The icon is a detailed drawing, and the first frame need not wait for it.
    if (!m_icon.empty()) showIcon();
    m_speaker.flush();
  }
  if (!m_window.isHidden()) engine.suspend();
}

void Desktop::sleepWhileHidden(Engine& engine) {
  engine.suspend();
  m_speaker.setSuspended(true);
  while (m_window.isHidden()) {
    if (m_window.closeRequested()) return;
    Window::waitForEvent();
    m_window.pollEvents(input());
  }
  m_speaker.setSuspended(false);
  scene().pause(false);
}

Language languageOfLocale(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
  if (language == "de") return Language::German;
  if (language == "zh") {
    for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO", "zh_Hant"}) {
      if (locale.starts_with(traditional)) return Language::ChineseTraditional;
    }
    return Language::ChineseSimplified;
  }
  const bool english = language == "en" || language == "C" || language == "POSIX";
  return english ? Language::English : Language::Other;
}

Language systemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const auto locale = environment(name); !locale.empty()) return languageOfLocale(locale);
  }
  return Language::English;
}

std::filesystem::path userDataFolder(std::string_view name) {
  if (const std::filesystem::path data = environment("XDG_DATA_HOME"); data.is_absolute()) {
    return data / name;
  }
  const std::filesystem::path home = environment("HOME");
  if (home.empty()) throw std::runtime_error("there is no home folder for the saved games");
  return home / ".local/share" / name;
}

}  // namespace engine

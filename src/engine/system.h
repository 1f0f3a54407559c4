#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The kind of machine that the game believes it is running on.
enum class Platform { Android, Ios, WindowsPlayer, WindowsEditor, MacEditor, Other };

enum class Language { English, German, ChineseSimplified, ChineseTraditional, Other };

/// The facts about this run that never change.
struct SystemInfo {
  Platform platform = Platform::WindowsEditor;
  Language language = Language::English;
  /// Holds `assets/` and `built/`; read only.
  std::filesystem::path contentFolder;
  /// The player's own folder, for saves and settings.
  std::filesystem::path dataFolder;
  std::string version;
  std::string packageId;

  bool isMobile() const { return platform == Platform::Android || platform == Platform::Ios; }
  /// Whether the game goes by touches. In its window the mouse is a finger, so that a drag pans.
  bool readsTouches() const { return isMobile() || platform == Platform::WindowsEditor; }
  bool isEditor() const {
    return platform == Platform::WindowsEditor || platform == Platform::MacEditor;
  }
};

const SystemInfo& systemInfo();

/// Ends the program after this frame, as closing the window does.
void requestQuit();

}  // namespace engine

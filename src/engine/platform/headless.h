#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/engine.h"
#include "engine/io/web.h"
#include "engine/platform/system_fonts.h"
#include "engine/render/screen.h"

namespace engine {

class Renderer;

class HeadlessScreen final : public Screen {
 public:
  glm::ivec2 pixelSize() const override { return size; }
  void setResolution(glm::ivec2 pixels) override { size = pixels; }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }

  /// Canvases follow a change in the next frame.
  glm::ivec2 size{1280, 720};
  std::vector<std::string> openedUrls;
};

/// Notes what would be heard. Its music never reaches the end.
class RecordingSpeaker final : public Speaker {
 public:
  struct Sound {
    std::string name;
    float volume = 1;
  };

  void playSound(const AudioClip& clip, float volume) override;
  void unload(const AudioClip& /*clip*/) override {}
  void startMusic(const AudioClip& clip, bool loop) override;
  void setMusicVolume(float volume) override { musicVolume = volume; }
  void setMusicPaused(bool paused) override { musicPaused = paused; }
  void stopMusic() override { music.clear(); }
  bool hasMusic() const override { return !music.empty(); }

  int timesPlayed(std::string_view name) const;

  std::vector<Sound> sounds;
  /// The name of the clip; empty when there is none.
  std::string music;
  bool musicLoops = false;
  bool musicPaused = false;
  float musicVolume = 1;
};

/// Answers a request when it is polled for the second time: with the next of `replies`, or else
/// through `server`, or else as a machine without a network does.
class ScriptedWeb final : public WebTransport {
 public:
  std::unique_ptr<Transfer> send(const WebQuery& query) override;

  /// A reply with that body and its "Content-Length".
  static WebReply replyOf(std::string_view body, int status = 200);

  std::deque<WebReply> replies;
  std::function<WebReply(const WebQuery&)> server;
  /// While set, no request is answered.
  bool stalled = false;
  std::vector<WebQuery> sent;
};

/// All devices of a machine without a display, a sound card or a network.
struct HeadlessDevices {
  HeadlessDevices();
  ~HeadlessDevices();

  Devices with(Clock& clock, Random& random);

  /// What the screen shows now. Nothing is ever drawn unless this is called.
  Bitmap screenshot();
  /// As a PNG file. Throws when it cannot be written.
  void saveScreenshot(const std::filesystem::path& file);

  HeadlessScreen screen;
  SystemFonts fonts;
  RecordingSpeaker speaker;
  ScriptedWeb web;

 private:
  std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine

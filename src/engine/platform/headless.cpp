/*
 * Stands in for the screen, speaker and network by recording what the game asks of them and
 * answering from a script. Pictures are composited in memory, and only on request, by a renderer
 * that is created for the first screenshot and kept for later ones.
 */
#include "engine/platform/headless.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/platform/handle.h"
#include "engine/platform/renderer.h"

namespace engine {
namespace {

class ScriptedTransfer final : public WebTransport::Transfer {
 public:
  ScriptedTransfer(ScriptedWeb& web, WebQuery query) : m_web(web), m_query(std::move(query)) {}

  std::optional<WebReply> poll() override {
    // The first poll is noted even while stalled, so a request polled during a stall is answered
    // at the first poll after it.
    if (!std::exchange(m_polled, true) || m_web.stalled) return std::nullopt;
    // Replies go out in the order in which requests are polled for them, which need not be the
    // order of sending.
    if (!m_web.replies.empty()) {
      WebReply reply = std::move(m_web.replies.front());
      m_web.replies.pop_front();
      return reply;
    }
    return m_web.server ? m_web.server(m_query) : WebReply{.error = "Couldn't connect to server"};
  }

 private:
  // The script must outlive its transfers, which read its state at every poll.
  ScriptedWeb& m_web;
  WebQuery m_query;
  bool m_polled = false;
};

}  // namespace

void RecordingSpeaker::playSound(const AudioClip& clip, float volume) {
  sounds.push_back({std::string(clip.name()), volume});
}

void RecordingSpeaker::startMusic(const AudioClip& clip, bool loop) {
  music = clip.name();
  musicLoops = loop;
  musicPaused = false;
}

int RecordingSpeaker::timesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(sounds, name, &Sound::name));
}

std::unique_ptr<WebTransport::Transfer> ScriptedWeb::send(const WebQuery& query) {
  sent.push_back(query);
  return std::make_unique<ScriptedTransfer>(*this, query);
}

WebReply ScriptedWeb::replyOf(std::string_view body, int status) {
  return {.status = status,
          .body = Bytes(body.begin(), body.end()),
          .headers = {{"Content-Length", std::to_string(body.size())}}};
}

HeadlessDevices::HeadlessDevices() = default;
// Defined here, where Renderer is a complete type, as its unique_ptr needs to delete it.
HeadlessDevices::~HeadlessDevices() = default;

Devices HeadlessDevices::with(Clock& clock, Random& random) {
  return {clock, random, screen, fonts, speaker, web};
}

Bitmap HeadlessDevices::screenshot() {
  if (!m_renderer) m_renderer = std::make_unique<Renderer>(fonts);
  m_renderer->update(RasterCache::Effort::Exact);
  Bitmap bitmap(m_renderer->size());
  composite(m_renderer->blits(), bitmap.bounds(), bitmap);
  return bitmap;
}

void HeadlessDevices::saveScreenshot(const std::filesystem::path& file) {
  Bitmap bitmap = screenshot();
  // The surface borrows the bitmap's pixels without copying, so the bitmap is declared first and
  // outlives it.
  const Handle<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                         bitmap.size.x * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace engine

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/input.h"
#include "engine/platform/blit.h"
#include "engine/render/screen.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

struct DesktopArea;
struct Picture;

class Presenter;

struct WindowOptions {
  std::string title;
  /// As large as it is wanted where that fits on the display with the window's frame, and else as
  /// large as does fit, of the same shape.
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
};

/// The game's window, which stays out of sight until it has something to show.
class Window final : public Screen {
 public:
  /// Throws when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  glm::ivec2 pixelSize() const override { return m_pixelSize; }
  void setResolution(glm::ivec2 pixels) override;
  void openUrl(const std::string& url) override;
  /// What the desktop shows for the program, drawn from the picture at its own size.
  void setIcon(const Picture& picture);

  /// Hands what the player has done to `input`, and opens the input method where it wants text.
  void pollEvents(Input& input);
  /// Sleeps until there is something to poll.
  static void waitForEvent();
  /// Sleeps until there is something to poll, or until `deadline`.
  static void waitForEvent(std::chrono::steady_clock::time_point deadline);

  bool isHidden() const { return m_hidden; }
  bool closeRequested() const { return m_closeRequested; }

  /// Does nothing when nothing has changed and the window still has its contents.
  void show(std::span<const Blit> blits, std::span<const Rect> changed);

 private:
  struct Video {
    Video();
    ~Video();
  };
  struct Closer {
    void operator()(SDL_Window* window) const;
  };

  void create(const WindowOptions& options);
  /// Shrinks and moves the window, when it must, to fit on the display with its frame, once the
  /// desktop has framed it.
  void makeRoomForFrame();
  /// Answers whether the window had to change.
  bool moveTo(const DesktopArea& place);
  void handle(const SDL_WindowEvent& event, Input& input);
  std::optional<InputEvent> translate(const SDL_Event& event) const;
  /// In the units of the window system, which on a dense display are larger than pixels.
  Vec2 sizeInPoints() const;
  /// From fractions of the window, counted from its top left.
  Vec2 toLogical(Vec2 fraction) const;
  void placeTextInput(const std::optional<Rect>& area);

  Video m_video;
  std::unique_ptr<SDL_Window, Closer> m_window;
  std::unique_ptr<Presenter> m_presenter;
  glm::ivec2 m_pixelSize{};
  /// What the game asked for, which the window takes as far as it fits on the display.
  glm::ivec2 m_wantedSize{};
  std::optional<Rect> m_textArea;
  bool m_hidden = false;
  bool m_wasShown = false;
  /// Until when the frame is still looked for.
  std::optional<std::chrono::steady_clock::time_point> m_frameDeadline;
  bool m_needsRepaint = true;
  bool m_closeRequested = false;
};

}  // namespace engine

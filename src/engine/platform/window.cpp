/*
 * Runs the program's window on SDL, from opening it to showing blits and turning SDL's events into
 * the engine's input. The window is created hidden and appears with the first picture; from then
 * on polling also watches for the desktop's frame, until it comes or the deadline passes. Events
 * and moves refresh the size in pixels, on which the conversion to logical positions depends.
 * Window events also ask for a repaint, which the next call to show carries out over the whole
 * window.
 */
#include "engine/platform/window.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/log.h"
#include "engine/platform/handle.h"
#include "engine/platform/presenter.h"
#include "engine/platform/rasterise.h"
#include "engine/platform/sdl_rect.h"
#include "engine/platform/window_place.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};
/// How long after showing the window its frame is waited for.
constexpr std::chrono::seconds kFramePatience{2};

[[noreturn]] void failToOpen(std::string_view reason) {
  throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
}

std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key goes back just once, while the keys below repeat, so that holding Backspace
      // goes on deleting.
      return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    default:
      return std::nullopt;
  }
}

/// The part of the display that panels and docks leave free; none when SDL cannot tell.
std::optional<DesktopArea> usableAreaOf(int display) {
  SDL_Rect area;
  // Falls back to the whole display when the free part is unknown, and warns only if both
  // questions fail.
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 &&
      SDL_GetDisplayBounds(display, &area) != 0) {
    logWarning("cannot tell how large the display is: {}", SDL_GetError());
    return std::nullopt;
  }
  return DesktopArea{{area.x, area.y}, {area.w, area.h}};
}

/// None until the desktop has framed the window, and none where it never does.
FrameWidths frameOf(SDL_Window* window) {
  FrameWidths frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    return {};
  }
  return frame;
}

DesktopArea placeOf(SDL_Window* window) {
  DesktopArea place;
  SDL_GetWindowPosition(window, &place.origin.x, &place.origin.y);
  SDL_GetWindowSize(window, &place.size.x, &place.size.y);
  return place;
}

// Expects a mouse button, mouse motion or finger event; whatever is neither a press nor a release
// counts as a move.
PointerAction actionOf(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
    return PointerAction::Press;
  if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) return PointerAction::Release;
  return PointerAction::Move;
}

}  // namespace

Window::Video::Video() {
  // Each finger is reported once, as what it is.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the program, and on X11 the desktop
  // is not asked to switch off its compositor.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());

  // Without a display SDL would go on with a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was chosen by the hint or its environment variable is accepted even if it shows
  // nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    failToOpen("there is no display");
  }
  // SDL may begin text input by itself when video starts; `placeTextInput` turns it on when there
  // is an area for it.
  SDL_StopTextInput();
}

Window::Video::~Video() {
  SDL_Quit();
}

void Window::Closer::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

Window::Window(const WindowOptions& options) {
  create(options);
  m_presenter = makeCardPresenter(*m_window);
  if (!m_presenter) {
    // A window that was tried with OpenGL is no longer a plain one.
    if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_OPENGL) create(options);
    m_presenter = makeSoftwarePresenter(*m_window);
  }
  m_pixelSize = m_presenter->pixelSize();
}

Window::~Window() = default;

void Window::create(const WindowOptions& options) {
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0);
  // The size asked for is kept, because `makeRoomForFrame` places the window from it again once
  // the frame is known. Here the frame still counts as empty.
  m_wantedSize = options.size;
  // Centred by SDL, a window larger than the display would hang over both of its edges.
  const std::optional<DesktopArea> usable = usableAreaOf(0);
  const DesktopArea place =
      usable ? placeNewWindow(options.size, *usable, {})
             : DesktopArea{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, options.size};
  m_window.reset(SDL_CreateWindow(options.title.c_str(), place.origin.x, place.origin.y,
                                  place.size.x, place.size.y, flags));
  if (!m_window) failToOpen(SDL_GetError());
  SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindow.x, kSmallestWindow.y);
}

void Window::setResolution(glm::ivec2 pixels) {
  m_wantedSize = pixels;
  const auto usable = usableAreaOf(SDL_GetWindowDisplayIndex(m_window.get()));
  if (!usable) {
    // Without a known display area only the size is set, and the position is left to the desktop.
    SDL_SetWindowSize(m_window.get(), pixels.x, pixels.y);
    return;
  }
  moveTo(placeResizedWindow(placeOf(m_window.get()), pixels, *usable, frameOf(m_window.get())));
}

// The desktop frames a window a moment after it is shown, and the frame must fit on the display
// too. A desktop that has not framed it by the deadline is taken to draw no frame.
void Window::makeRoomForFrame() {
  // Needs `m_frameDeadline` to be set, which `pollEvents` checks. Clearing it ends the wait, so
  // the window is moved for its frame at most once.
  const FrameWidths frame = frameOf(m_window.get());
  if (frame == FrameWidths{}) {
    if (std::chrono::steady_clock::now() > *m_frameDeadline) m_frameDeadline.reset();
    return;
  }
  m_frameDeadline.reset();
  if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) return;
  const auto usable = usableAreaOf(SDL_GetWindowDisplayIndex(m_window.get()));
  if (usable && moveTo(placeNewWindow(m_wantedSize, *usable, frame))) m_needsRepaint = true;
}

// Answers whether anything had to change, and touches only the size or the origin that differs. It
// asks the presenter for the new pixel size, so it cannot be used before there is one.
bool Window::moveTo(const DesktopArea& place) {
  const DesktopArea now = placeOf(m_window.get());
  if (place == now) return false;
  if (place.size != now.size) SDL_SetWindowSize(m_window.get(), place.size.x, place.size.y);
  if (place.origin != now.origin)
    SDL_SetWindowPosition(m_window.get(), place.origin.x, place.origin.y);
  m_pixelSize = glm::max(m_presenter->pixelSize(), 1);
  return true;
}

void Window::setIcon(const Picture& picture) {
  const std::string drawing = picture.svg ? picture.svg() : std::string();
  // A picture without a drawing leaves the icon as it is.
  if (drawing.empty()) return;
  // The icon gets the picture's own size in whole pixels, at least 1 each way: 32.5 becomes 32,
  // and 0.4 becomes 1.
  const std::string svg =
      framedSvg(drawing, {{0, 0}, picture.size}, glm::max(glm::ivec2(picture.size), 1));
  // The stream reads from `svg` without copying it, so the string must outlive the stream.
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const Handle<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSVG_RW(stream.get()));
  if (!surface) {
    logWarning("cannot draw the icon {}: {}", picture.name, IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(m_window.get(), surface.get());
}

void Window::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open {}: {}", url, SDL_GetError());
}

void Window::pollEvents(Input& input) {
  if (m_frameDeadline) makeRoomForFrame();
  // Done before the events are read, so that the text area already applies to typing in this
  // round.
  placeTextInput(input.textArea);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      m_closeRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      handle(event.window, input);
    } else if (auto translated = translate(event)) {
      input.feed(std::move(*translated));
    }
  }
}

void Window::waitForEvent() {
  // With a time limit, since a signal to end the program does not wake every video driver.
  constexpr int kLongestSleepMs = 250;
  // Without a place to store it, the event stays in the queue for `pollEvents`.
  SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
}

void Window::waitForEvent(std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  // Rounded up, so that 0.4 ms left still sleeps for 1 ms. Rounded down it would be 0, and the
  // caller could spin until the deadline. A deadline in the past returns at once.
  const auto left = ceil<milliseconds>(deadline - steady_clock::now());
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::show(std::span<const Blit> blits, std::span<const Rect> changed) {
  if (!m_needsRepaint && changed.empty()) return;
  if (!(SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_SHOWN)) {
    SDL_ShowWindow(m_window.get());
    // The wait for a frame begins only the first time the window is shown, not when it reappears
    // after being hidden.
    if (!std::exchange(m_wasShown, true))
      m_frameDeadline = std::chrono::steady_clock::now() + kFramePatience;
  }
  const Rect whole{{0, 0}, m_pixelSize};
  // A pending repaint replaces the changed parts by the whole window, since its earlier contents
  // may be gone.
  m_presenter->present(blits, m_needsRepaint ? std::span(&whole, 1) : changed);
  m_needsRepaint = false;
}

void Window::handle(const SDL_WindowEvent& event, Input& input) {
  // Events of other windows are ignored.
  if (event.windowID != SDL_GetWindowID(m_window.get())) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      m_hidden = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      m_hidden = false;
      // A window that comes back must be measured and painted again too.
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      m_pixelSize = glm::max(m_presenter->pixelSize(), 1);
      m_needsRepaint = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.feed(FocusLostEvent{});
      break;
    default:
      break;
  }
}

std::optional<InputEvent> Window::translate(const SDL_Event& event) const {
  // Mouse positions are in points, which can be larger than pixels, so they are divided by the
  // size in points. The half aims at the middle of a point: in a width of 100, x = 0 gives 0.005
  // and x = 99 gives 0.995.
  const auto at = [this](int x, int y) { return toLogical((Vec2(x, y) + 0.5f) / sizeInPoints()); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MouseEvent{PointerAction::Move, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseEvent{actionOf(event), at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      // Purely sideways scrolling is dropped.
      if (event.wheel.preciseY == 0) return std::nullopt;
      return WheelEvent{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The fingers on a touchpad are the mouse already.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return std::nullopt;
      }
      // SDL already gives finger positions as fractions of the window, so they skip the division
      // that the mouse needs.
      return FingerEvent{actionOf(event), toLogical({event.tfinger.x, event.tfinger.y}),
                         event.tfinger.fingerId};
    case SDL_KEYDOWN:
      if (const auto key = keyOf(event.key)) return KeyEvent{*key};
      return std::nullopt;
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
      // The flag marks text that is still being composed, as with an input method, unlike the
      // finished text above.
      return TextEvent{event.edit.text, true};
    default:
      return std::nullopt;
  }
}

Vec2 Window::sizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
  // At least 1 each way, because callers divide by it.
  return glm::max(size, 1);
}

Vec2 Window::toLogical(Vec2 fraction) const {
  // SDL counts down from the top and logical positions count up from the bottom: a quarter of the
  // way down lies at three quarters of the logical height.
  return Vec2(fraction.x, 1 - fraction.y) * logicalSizeFor(m_pixelSize);
}

void Window::placeTextInput(const std::optional<Rect>& area) {
  // Called on every poll, so an unchanged area must return here; otherwise text input would be
  // restarted each time.
  if (area == std::exchange(m_textArea, area)) return;
  if (!area) {
    SDL_StopTextInput();
    return;
  }
  const Vec2 scale = sizeInPoints() / logicalSizeFor(m_pixelSize);
  // The way back from `toLogical`: y is flipped and shifted by the window's height, so logical 0
  // lands on the bottom edge and the full logical height on 0.
  const Affine toPoints = Affine::of({0, sizeInPoints().y}, {scale.x, -scale.y});
  const SDL_Rect rect = toSdl(toPoints.bounds(*area));
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

}  // namespace engine

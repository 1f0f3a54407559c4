/*
 * Edits one line of text and keeps the label, the placeholder and the caret in step with it. The
 * shared widget state names the one focused field, and only that field takes typed events, in
 * `onUpdate`. Committed text and key presses go through `edit`, while text still being composed is
 * held apart and only shown. Positions count decoded characters, not bytes, and `m_caret` must
 * stay within the text, because `show` inserts the composition there.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/io/text.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

constexpr int kBlinkFrames = 32;
constexpr float kCaretWidth = 1.5f;
/// Half the caret's height, as a share of the font size.
constexpr float kCaretReach = 0.55f;

bool isControl(char32_t character) {
  return character < U' ' || character == U'\x7f';
}

}  // namespace

void InputField::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("label", &InputField::label)
      .field("placeholder", &InputField::placeholder)
      .field("characterLimit", &InputField::characterLimit)
      .field("submit", &InputField::submit)
      .field("text", &InputField::m_text);
}

void InputField::onCreate() {
  show();
}

void InputField::setText(std::string text) {
  const bool differs = text != m_text;
  m_text = std::move(text);
  m_composition.clear();
  // Must be set before `show`, as the old caret may lie beyond the end of a shorter text.
  m_caret = decodeUtf8(m_text).size();
  show();
  if (differs) changed(m_text);
}

bool InputField::isFocused() const {
  return widgets().focused == this;
}

void InputField::focus() {
  if (isFocused()) return;
  // The other field must let go while it still has the focus: afterwards its `blur` would return
  // at once and leave its composition and caret as they were.
  if (widgets().focused) widgets().focused->blur();
  widgets().focused = this;
  input().textArea = node().worldRect();
  m_caret = decodeUtf8(m_text).size();
  show();
}

void InputField::blur() {
  if (!isFocused()) return;
  widgets().focused = nullptr;
  input().textArea.reset();
  m_composition.clear();
  m_caret = 0;
  show();
}

void InputField::onPointerDown(const PointerEvent& event) {
  // `focus` moves the caret to the end and may scroll the line, but the press was aimed at the
  // text as it stood before.
  const std::size_t firstShown = m_firstShown;
  focus();
  if (!label || !m_composition.empty()) return;

  const std::u32string characters = decodeUtf8(m_text);
  const float x = toLocalPoint(label->node(), event.position).x - label->node().rect().min.x;
  const auto offsetOf = [&](std::size_t index) {
    return widthOf(std::u32string_view(characters).substr(firstShown, index - firstShown));
  };
  m_caret = m_firstShown = firstShown;
  // The caret goes to the nearer side of a character: with edges at 10 and 20 the limit is 15, so
  // a press at 16 lands after it.
  while (m_caret < characters.size() && (offsetOf(m_caret) + offsetOf(m_caret + 1)) / 2 < x) {
    ++m_caret;
  }
  show();
}

void InputField::onUpdate() {
  if (!isFocused()) return;
  ++m_blinkFrames;
  input().textArea = node().worldRect();
  if (!widgets().acceptsInput()) return;
  for (const auto& typed : input().typing()) {
    // Checked for every event, because Enter or a listener may take the focus away in the middle
    // of the batch.
    if (isFocused()) std::visit([this](const auto& event) { type(event); }, typed);
  }
}

void InputField::type(const TextEvent& event) {
  std::u32string typed = decodeUtf8(event.text);
  // Drops line breaks and tabs too, which keeps pasted text on one line.
  std::erase_if(typed, isControl);
  if (event.composing) {
    // Each composing event replaces the whole composition and leaves `m_text` alone, so `changed`
    // is not raised.
    m_composition = std::move(typed);
    return show();
  }
  m_composition.clear();
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters present, 2 more fit. `setText` may have gone past the
    // limit, hence the floor of 0.
    const auto room = std::max<std::ptrdiff_t>(characterLimit - std::ssize(decodeUtf8(m_text)), 0);
    typed.resize(std::min(typed.size(), static_cast<std::size_t>(room)));
  }
  edit(m_caret, 0, typed);
}

void InputField::type(const KeyEvent& event) {
  // While an input method is composing, the keys are its own.
  if (!m_composition.empty()) return;
  const std::size_t length = decodeUtf8(m_text).size();
  const std::size_t previous = m_caret > 0 ? m_caret - 1 : 0;
  // Caret moves are edits that remove and insert nothing, so they redraw without raising
  // `changed`. Backspace at the start removes 0 characters, and Delete at the end finds none to
  // remove.
  switch (event.key) {
    case Key::Backspace:
      return edit(previous, m_caret - previous, {});
    case Key::Delete:
      return edit(m_caret, 1, {});
    case Key::Left:
      return edit(previous, 0, {});
    case Key::Right:
      return edit(std::min(m_caret + 1, length), 0, {});
    case Key::Home:
      return edit(0, 0, {});
    case Key::End:
      return edit(length, 0, {});
    case Key::Enter:
      // The focus is given up first, so the binding finds the field already blurred and may focus
      // another.
      blur();
      return submit(m_text);
    case Key::Back:
      return;
  }
}

void InputField::edit(std::size_t start, std::size_t count, std::u32string_view inserted) {
  // `start` may equal the length but not exceed it, or `replace` throws; a `count` that runs past
  // the end is cut short.
  const std::string before =
      std::exchange(m_text, encodeUtf8(decodeUtf8(m_text).replace(start, count, inserted)));
  m_caret = start + inserted.size();
  show();
  if (m_text != before) changed(m_text);
}

float InputField::widthOf(std::u32string_view characters) const {
  // A layout does not count spaces at the end of a line, so measure up to a mark after them.
  const TextStyle style = label->style();
  return TextLayout(encodeUtf8(characters) + '|', style).size().x - TextLayout("|", style).size().x;
}

void InputField::show() {
  m_blinkFrames = 0;
  if (placeholder) placeholder->setActive(m_text.empty() && m_composition.empty());
  if (!label) return;
  label->rich = label->wrap = false;
  label->align = TextAlign::Left;

  // The label shows the stretch of the line that fits and holds the caret.
  const std::u32string line = decodeUtf8(m_text).insert(m_caret, m_composition);
  // Without the focus the caret counts as 0, which scrolls the line back to its beginning.
  const std::size_t caret = isFocused() ? m_caret + m_composition.size() : 0;
  const float room = label->node().size().x;
  const auto upTo = [&](std::size_t end) { return line.substr(m_firstShown, end - m_firstShown); };
  // Keeps the character before the caret in view when it moves left: a stretch starting at 5 with
  // the caret at 3 now starts at 2.
  m_firstShown = std::min(m_firstShown, caret > 0 ? caret - 1 : 0);
  while (m_firstShown < caret && room > 0 && widthOf(upTo(caret)) > room) ++m_firstShown;
  std::size_t end = caret;
  while (end < line.size() && (room <= 0 || widthOf(upTo(end + 1)) <= room)) ++end;

  label->text = encodeUtf8(upTo(end));
  m_caretOffset = widthOf(upTo(caret));
}

void InputField::draw(Painter& painter) const {
  // Shown for frames 0 to 31 and hidden for 32 to 63. `show` restarts the count, so the caret is
  // visible right after each edit.
  if (!label || !isFocused() || m_blinkFrames / kBlinkFrames % 2 == 1) return;
  const Rect box = label->node().rect();
  // Painting happens in this node's space, while the offset is measured in the label's, so the
  // point goes through world space.
  const Vec2 middle =
      toLocalPoint(node(), label->node().toWorld()({box.min.x + m_caretOffset, box.center().y}));
  const Vec2 reach{kCaretWidth / 2, label->fontSize * kCaretReach};
  painter.rectangle({middle - reach, middle + reach}, {.color = label->color});
}

}  // namespace engine

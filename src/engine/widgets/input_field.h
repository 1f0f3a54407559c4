#pragma once

#include <string>

#include "engine/io/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/binding.h"
#include "engine/scene/signal.h"
#include "engine/widgets/pointer.h"

namespace engine {

class Text;

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
/// It draws the caret, in the label's colour, and catches the touches on its node.
class InputField : public Graphic, public PressHandler {
 public:
  InputField() { catchesTouches = true; }
  static void describe(Schema& schema);

  /// Shows the text, which the field keeps plain, on one line and aligned left.
  Ref<Text> label;
  /// Active while the field is empty.
  Ref<Node> placeholder;
  /// In characters; 0 for none. It holds for typing, not for `setText`.
  int characterLimit = 0;

  /// Runs on Enter, with the text.
  Binding submit;
  Signal<const std::string&> changed;

  /// UTF-8, without what an input method has not yet committed.
  const std::string& text() const { return m_text; }
  void setText(std::string text);

  bool isFocused() const;
  void focus();
  void blur();

  void draw(Painter& painter) const override;
  void onPointerDown(const PointerEvent& event) override;

 protected:
  void onCreate() override;
  void onDisable() override { blur(); }

 private:
  void onUpdate() override;
  void type(const TextEvent& event);
  void type(const KeyEvent& event);
  /// Puts `inserted` in place of `count` characters from `start`, and the caret after it.
  void edit(std::size_t start, std::size_t count, std::u32string_view inserted);
  void show();
  float widthOf(std::u32string_view characters) const;

  std::string m_text;
  std::u32string m_composition;
  // Counted in characters.
  std::size_t m_caret = 0;
  std::size_t m_firstShown = 0;
  /// From the label's left edge.
  float m_caretOffset = 0;
  int m_blinkFrames = 0;
};

}  // namespace engine

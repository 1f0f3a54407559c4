#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/widgets/scroll_view.h"

namespace cvn {

/// Hides its node shortly after each time that it is shown.
class hide : public engine::Component {
 protected:
  void onEnable() override { m_timer = 0; }

 private:
  void onUpdate() override;

  float m_timer = 0;
};

/// A scroll view that stands still while several fingers are on the screen.
class UIDragTools : public engine::ScrollView {
 public:
  void onBeginDrag(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;

 private:
  int touchNum = 0;
};

/// Keeps the text on its node at the player's money or medals.
class CurrencyLabel : public engine::Component {
 public:
  enum class Currency { Money, Medals };

  static void describe(engine::Schema& schema);

  Currency currency = Currency::Money;

 protected:
  void onEnable() override { refresh(); }

 private:
  void onLateUpdate() override { refresh(); }
  void refresh();

  std::optional<int> m_shown;
};

/// Shows one child of its node as chosen: tabs, or the rows of a list. What a tap does is up to the
/// children's own buttons.
class TabStrip : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// Changes the children's pictures and the colour of their first text. -1 chooses none.
  void select(int index);
  int selected() const { return m_selected; }

  engine::Sprite normalSprite;
  engine::Sprite selectedSprite;
  engine::Color normalColor = engine::kWhite;
  engine::Color selectedColor = engine::kWhite;

 protected:
  void onCreate() override { select(m_selected); }

 private:
  int m_selected = 0;
};

}  // namespace cvn

/*
 * Gives views their drawing order, their closing and fading, and the toasts shown over them. At
 * its start a view takes the next sorting order from `UIManager` and then runs `initView` with the
 * stored parameters, so `setParamSession` has to come before the start. Closing goes through
 * `beginClosing`, which raises a flag once and blocks touches. A toast's label comes from
 * `addToastText`, and `floatAway` moves, fades and removes it.
 */
#include "ui/base_ui.h"

#include "engine/io/random.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/tips_view.h"
#include "ui/ui_manager.h"

namespace cvn {

using namespace engine;

namespace {

// A toast's heights count from the bottom of its canvas.
constexpr int kToastEndHeight = 400;
constexpr int kPlainToastStartHeight = 200;
constexpr float kToastMargin = 10;
constexpr float kToastRiseSeconds = 1;
constexpr float kToastStaySeconds = 1.5f;
constexpr float kToastFadeSeconds = 0.6f;

Graphic* imageOrText(const Node& node) {
  if (auto* image = node.get<Image>()) return image;
  return node.get<Text>();
}

Text& addToastText(Node& canvas, const std::string& words, Color color, int fontSize) {
  auto& label = scene().create("toastText", &canvas).add<Text>();
  label.text = words;
  label.color = color;
  label.fontSize = static_cast<float>(fontSize);
  label.wrap = false;
  label.shadowColor = kBlack;
  label.node().setSize(Vec2(label.preferredWidth(), label.fontSize) + kToastMargin);
  return label;
}

void floatAway(Graphic& graphic, int startHeight) {
  Node& node = graphic.node();
  // Positions count from the canvas's middle, so the lower edge lies at minus half its height: on
  // a canvas 1000 high, a plain toast rises from -300 to -100.
  const float bottom = -node.parent()->size().y / 2;
  node.setLocalPosition(Vec2(0, bottom + static_cast<float>(startHeight)));
  tween::moveLocalY(node, bottom + kToastEndHeight, kToastRiseSeconds);
  // The delay runs beside the rise, so the toast is gone 1.5 + 0.6 = 2.1 seconds after it appears.
  tween::fade(graphic, 0, kToastFadeSeconds).delay(kToastStaySeconds).then(&node, [&node] {
    BaseUI::exitToast(node);
  });
}

}  // namespace

void BaseUI::onStart() {
  if (auto* canvas = node().getInChildren<Canvas>()) {
    canvas->sortingOrder = UIManager::m_maxCanvasSortLayer++;
  }
  initView(m_paramSession);
}

Node& BaseUI::canvasNode() const {
  const auto* canvas = node().getInChildren<Canvas>();
  return canvas ? canvas->node() : node();
}

bool BaseUI::beginClosing() {
  if (m_closing) return false;
  m_closing = true;
  blockTouches(canvasNode());
  return true;
}

void BaseUI::shrinkAway(Node& panel, Action then, float seconds) {
  // The answer is ignored, since a handler may have begun closing before it calls this.
  beginClosing();
  // A motion still running on the panel would work against the shrinking.
  tween::kill(panel);
  tween::scale(panel, 0, seconds).then(this, [this, then = std::move(then)]() mutable {
    runOnce(then);
    node().destroy();
  });
}

void BaseUI::fadeOut(float t, Node& trs) {
  // A hidden node ends the walk here, so nothing beneath it is faded.
  if (!trs.isActive()) return;
  if (Graphic* graphic = imageOrText(trs)) {
    tween::fade(*graphic, 0, t);
  } else if (trs.get<Skeleton>()) {
    trs.setActive(false);
  }
  for (Node* child : trs.children()) fadeOut(t, *child);
}

void BaseUI::cellFade(float t, float alpha, Node& trans) {
  for (const Node* part : trans.subtree()) {
    if (Graphic* graphic = imageOrText(*part)) tween::fade(*graphic, alpha, t);
  }
}

void BaseUI::toast(const std::string& text) const {
  // Two arguments fit only the overload with the plate, whose defaults fill in the rest.
  ShowToast(canvasNode(), text);
}

void BaseUI::ShowToast(Node& mCanvas, const std::string& str, Color c, int fontsize) {
  floatAway(addToastText(mCanvas, str, c, fontsize), kPlainToastStartHeight);
}

void BaseUI::ShowToast(Node& mCanvas, const std::string& str, Color c, std::string_view bgPath,
                       int fontsize) {
  if (str.empty()) return;
  auto& plate = scene().create("toastbg", &mCanvas).add<Image>();
  Text& label = addToastText(mCanvas, str, c, fontsize);
  plate.sprite = Sprite::load(bgPath);
  plate.catchesTouches = false;
  plate.node().setSize(label.node().size());

  // The plate and the label are siblings with tweens of their own, so they share one start height
  // to stay together.
  const int startHeight = engine::random().nextInt(0, kToastEndHeight);
  floatAway(plate, startHeight);
  floatAway(label, startHeight);
}

void BaseUI::showTips(Node& mCanvas, PanelTab panelIndex) {
  auto& tour = instantiate<TipsView>("Prefabs/uiPrefab/ui_tipsView");
  tour.setTargetView(mCanvas);
  tour.setPanelIndex(panelIndex);
}

}  // namespace cvn

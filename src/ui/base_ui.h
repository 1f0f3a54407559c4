#pragma once

#include <string>
#include <string_view>

#include "core/tour_stops.h"
#include "engine/scene/node.h"
#include "ui/panel_motion.h"
#include "ui/ui_param.h"

namespace cvn {

/// The base of every screen and dialog. Whatever opens later is drawn on top.
class BaseUI : public engine::Component {
 public:
  static constexpr std::string_view kToastPlate = "texture/img_toastbg";
  static constexpr int kToastFontSize = 20;

  static void describe(engine::Schema& schema) { Component::describe(schema); }

  /// What the screen manager handed over; null for a view that was created directly.
  const ParamBag& ParamSession() const { return m_paramSession; }
  void setParamSession(ParamBag param) { m_paramSession = std::move(param); }

  /// The node of the view's first active canvas, or without one the view's own.
  engine::Node& canvasNode() const;

  // Closing

  bool isClosing() const { return m_closing; }
  /// From now on the view swallows every tap. Answers false when it was closing already, so a
  /// handler can start with `if (!beginClosing()) return;`.
  bool beginClosing();
  /// Begins closing and shrinks the panel, then runs `then` and destroys the view.
  void shrinkAway(engine::Node& panel, Action then = {}, float seconds = kPopSeconds);

  // Fades

  /// Fades each shown node's image, or else its text, to nothing. Skeletons vanish at once.
  static void fadeOut(float t, engine::Node& trs);
  /// Fades each node's image, or else its text, shown or not.
  static void cellFade(float t, float alpha, engine::Node& trans);

  // Toasts rise, fade and remove themselves.

  /// The usual one: white on the plate, over this view.
  void toast(const std::string& text) const;
  /// Text alone.
  static void ShowToast(engine::Node& mCanvas, const std::string& str, engine::Color c,
                        int fontsize);
  /// On a plate, from a random height; nothing for an empty text.
  static void ShowToast(engine::Node& mCanvas, const std::string& str,
                        engine::Color c = engine::kWhite, std::string_view bgPath = kToastPlate,
                        int fontsize = kToastFontSize);
  static void ShowTopMsg(engine::Node& mCanvas, const std::string& str, engine::Color c,
                         std::string_view bgPath, int fontsize) {
    ShowToast(mCanvas, str, c, bgPath, fontsize);
  }
  static void exitToast(engine::Node& go) { go.destroy(); }

  /// Opens that panel's tour over the screen whose canvas is given.
  static void showTips(engine::Node& mCanvas, PanelTab panelIndex);

 protected:
  /// Takes the next drawing order and calls `initView`. An override calls this first.
  void onStart() override;
  virtual void initView(const ParamBag& /*param*/) {}

 private:
  ParamBag m_paramSession;
  bool m_closing = false;
};

}  // namespace cvn

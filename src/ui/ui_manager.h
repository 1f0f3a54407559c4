#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/ui_param.h"

namespace cvn {

class BaseUI;

/// The main screens of the menu scene.
enum class ui_view {
  ui_view_none = -1,
  ui_view_mian,  ///< The main menu.
  ui_view_general,
  ui_view_shop,
  ui_view_mission,
  ui_view_HQ,  ///< The headquarters, which is the troop roster.
  ui_view_Tech,
  ui_view_Battle,
  ui_view_troop,
  ui_view_max,
};

/// Keeps the menu scene's one main screen. It stands on that scene's main camera.
class UIManager : public engine::Component {
 public:
  static void describe(engine::Schema& schema) { Component::describe(schema); }

  /// Null outside the menu scene.
  static UIManager* find();
  /// Throws outside the menu scene.
  static UIManager& get();

  /// Switches the leaving screen's input off. The next screen brings its own.
  static void stopInput();

  ui_view curView() const { return mCurView; }
  /// The screen to load next; after a change, the one that the new screen goes back to.
  ui_view NextView() const { return mNextView; }
  void setNextView(ui_view view) { mNextView = view; }

  /// Replaces the main screen by the next one, if one is set.
  void loadView(ParamBag param = nullptr);
  /// Changes to `next_View`, with `needMask` only after `bui` has faded out, ignoring taps.
  void loadViewWithFade(ui_view next_View, ui_view back_View, BaseUI& bui, float time,
                        ParamBag param = nullptr, bool needMask = true);
  /// Fades the screen out and returns to its back target, or without one to the mission screen.
  void goBack(BaseUI& bui, float time, ParamBag param = nullptr);

  /// Where a screen parks a bag that it wants back on its return.
  ParamBag m_uiParam;

  /// The screen that the menu scene opens when it next loads.
  static inline ui_view next_PrefabView = ui_view::ui_view_none;
  /// The text key of a message that that screen opens with, in a message box; empty for none.
  static inline std::string next_notice;
  /// The drawing order that the next view gets.
  static inline int m_maxCanvasSortLayer = 0;

 protected:
  void onCreate() override;
  void onDestroy() override { m_maxCanvasSortLayer = 0; }

 private:
  void changeView(ParamBag param, ui_view backView);
  engine::Routine changeViewAfter(float seconds, ParamBag param, ui_view backView);

  ui_view mCurView = ui_view::ui_view_none;
  ui_view mNextView = ui_view::ui_view_mian;
  engine::Ref<engine::Node> mViewObject;
};

}  // namespace cvn

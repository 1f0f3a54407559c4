/*
 * Swaps the menu scene's main screen and remembers where it goes back to. Requests set mNextView;
 * loadView uses it up, destroys the old view and creates the new one from its template. Changes
 * with a mask do this after a fade, in a routine that a newer request stops. A choice made before
 * the scene loads arrives through static fields, which onCreate reads and clears.
 */
#include "ui/ui_manager.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "ui/base_ui.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;
using enum ui_view;

namespace {

// In the order of ui_view, whose values are the indices: ui_view_shop is 2, the third entry.
// ui_view_HQ and ui_view_troop share a template.
constexpr std::array<std::string_view, static_cast<std::size_t>(ui_view_max)> kViewTemplates{
    "Prefabs/uiPrefab/ui_MainView",    "Prefabs/uiPrefab/ui_GeneralView",
    "Prefabs/uiPrefab/ui_shopView",    "Prefabs/uiPrefab/ui_missionSelected",
    "Prefabs/uiPrefab/ui_TroopView",   "Prefabs/uiPrefab/ui_TechView",
    "Prefabs/uiPrefab/ui_zhandouView", "Prefabs/uiPrefab/ui_TroopView",
};

}  // namespace

UIManager* UIManager::find() {
  const Camera* camera = Camera::main();
  return camera ? camera->node().get<UIManager>() : nullptr;
}

UIManager& UIManager::get() {
  if (UIManager* manager = find()) return *manager;
  throw std::logic_error("Only the menu scene has a screen manager");
}

void UIManager::stopInput() {
  if (Node* dispatcher = scene().findActive("EventSystem")) dispatcher->setActive(false);
}

void UIManager::onCreate() {
  // Taken once, so a later load of the scene falls back to the default.
  const ui_view handedOver = std::exchange(next_PrefabView, ui_view_none);
  if (handedOver != ui_view_none) mNextView = handedOver;
  loadView();
  if (!next_notice.empty()) MsgDialog::inform(tr(std::exchange(next_notice, {})));
}

void UIManager::loadView(ParamBag param) {
  if (mNextView == ui_view_none) return;
  if (mViewObject) mViewObject->destroy();
  m_maxCanvasSortLayer = 0;
  mViewObject = &instantiate(kViewTemplates.at(static_cast<std::size_t>(mNextView)));
  if (auto* view = mViewObject->get<BaseUI>()) view->setParamSession(std::move(param));
  // Clearing the request makes a repeated loadView do nothing.
  mCurView = std::exchange(mNextView, ui_view_none);
}

void UIManager::loadViewWithFade(ui_view next_View, ui_view back_View, BaseUI& bui, float time,
                                 ParamBag param, bool needMask) {
  // A change that is still waiting would otherwise go on to load this one's back target.
  stopRoutines();
  mNextView = next_View;
  if (!needMask) {
    changeView(std::move(param), back_View);
    return;
  }
  BaseUI::fadeOut(time, bui.node());
  bui.beginClosing();
  startRoutine(changeViewAfter(time, std::move(param), back_View));
}

void UIManager::goBack(BaseUI& bui, float time, ParamBag param) {
  // Read before loadViewWithFade overwrites mNextView. The screen returned to gets no back target,
  // so going back from there leads to the mission screen unless another is set.
  const ui_view target = mNextView == ui_view_none ? ui_view_mission : mNextView;
  loadViewWithFade(target, ui_view_none, bui, time, std::move(param));
}

void UIManager::changeView(ParamBag param, ui_view backView) {
  loadView(std::move(param));
  // Must come after loadView, which would otherwise load the back target and then clear it.
  mNextView = backView;
}

Routine UIManager::changeViewAfter(float seconds, ParamBag param, ui_view backView) {
  co_await Seconds{seconds};
  changeView(std::move(param), backView);
}

}  // namespace cvn

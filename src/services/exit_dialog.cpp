/*
 * Runs the quit dialog and keeps it to one at a time through the static hasview. Each copy tries
 * to take that flag when it is created, and the one that gets it must give it back on closing. The
 * dialog also previews the next sign-in reward, taken from a freshly built calendar.
 */
#include "services/exit_dialog.h"

#include <utility>

#include "core/host_bridge.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/sign_in.h"

namespace cvn {

using namespace engine;

namespace {

void showSlot(const DailyReward& reward, int slot, Image& picture, Text& amount) {
  picture.sprite = Sprite::load(reward.m_icons.at(static_cast<std::size_t>(slot)));
  amount.text = reward.caption(slot, "X ");
}

}  // namespace

void exitGame::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_txtNum1", &exitGame::m_txtNum1)
      .field("m_txtNum2", &exitGame::m_txtNum2)
      .field("m_img1", &exitGame::m_img1)
      .field("m_img2", &exitGame::m_img2)
      .handler("keyYes", &exitGame::keyYes)
      .handler("keyNo", &exitGame::keyNo);
}

void exitGame::open() {
  instantiate("Prefabs/exitGameView");
}

void exitGame::onCreate() {
  // The exchange reads and sets the flag in one step: the first copy sees false and becomes the
  // shown one, while a further copy sees true and removes itself.
  m_isTheShownOne = !std::exchange(hasview, true);
  if (!m_isTheShownOne) node().destroy();
}

void exitGame::onStart() {
  // The back key works everywhere, so this keeps the template's order, above the help and the tips.
  auto& canvas = canvasNode().require<Canvas>();
  const int order = canvas.sortingOrder;
  BaseUI::onStart();
  canvas.sortingOrder = order;

  RewardCalendar calendar;
  SignInUnits::FirstDailyRewards(calendar);
  const DailyReward& reward = calendar.at(static_cast<std::size_t>(nextRewardDay()));
  showSlot(reward, 0, *m_img1, *m_txtNum1);
  // The calendar's rewards have one picture each, which takes the other branch: the second picture
  // is hidden and the first is centred.
  if (reward.m_icons.size() > 1) {
    showSlot(reward, 1, *m_img2, *m_txtNum2);
  } else {
    m_img2->node().setActive(false);
    m_img1->node().setLocalX(0);
  }
}

void exitGame::onDestroy() {
  // A rejected copy is destroyed too, and must not release the flag of the dialog still standing.
  if (m_isTheShownOne) hasview = false;
}

void exitGame::keyYes() {
  keyNo();
  androidMethd::ExitGameImmediately();
}

void exitGame::keyNo() {
  // The flag is released now rather than in onDestroy, so a new dialog can open at once. Giving up
  // ownership here keeps this one's later onDestroy from clearing the flag of its successor.
  if (std::exchange(m_isTheShownOne, false)) hasview = false;
  node().destroy();
}

}  // namespace cvn

/*
 * Queues achievement items and shows them one by one, and reports failed saves at once. Items
 * arrive through AchieveUtils::toastSink; onUpdate holds them back until the start-up pass has
 * finished, then takes the next whenever animComplete is true.
 */
#include "ui/top_toast.h"

#include "core/save_alarm.h"
#include "engine/motion/tween.h"
#include "engine/widgets/text.h"
#include "ui/base_ui.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

/// More than this at start-up become one summary.
constexpr std::size_t kLongestBurst = 3;
constexpr float kSlideDistance = 66;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 1;

}  // namespace

void TopToast::onCreate() {
  Singleton::onCreate();
  // A surplus copy stops here and leaves the sink to the real instance.
  if (!isInstance()) return;
  node().keepAcrossScenes();
  AchieveUtils::toastSink = [this](const TopToastItem& item) { toastQue.push(item); };
}

void TopToast::onDestroy() {
  // The sink captures this and must not outlive it.
  if (isInstance()) AchieveUtils::toastSink = nullptr;
  Singleton::onDestroy();
}

void TopToast::onUpdate() {
  if (const auto failure = SaveAlarm::takeNews()) {
    BaseUI::ShowToast(node().child("Canvas/Panel"), tr(*failure));
  }
  if (AchieveUtils::isFirst) {
    if (AchieveUtils::isFirstFinish) endStartUpBurst();
  } else if (animComplete && !toastQue.empty()) {
    ShowTopToast(toastQue.front());
    toastQue.pop();
  }
}

void TopToast::endStartUpBurst() {
  // Four waiting items become one summary; three stay queued and follow singly.
  if (toastQue.size() > kLongestBurst) {
    ShowTopToast(TopToastItem(tr("key_many_finish_achieve")));
    toastQue = {};
  }
  AchieveUtils::isFirst = false;
}

void TopToast::ShowTopToast(const TopToastItem& item) {
  // animComplete stays as it was, so a dropped item does not hold up the queue.
  if (item.m_curVal <= 0) return;
  Node& banner = node().child("Canvas/Panel/finishItem");
  banner.setActive(true);
  banner.setLocalScale(1);
  banner.at<Text>("des_txt").text = item.m_des;
  stopRoutines();
  startRoutine(slide(&banner));
}

Routine TopToast::slide(Node* banner) {
  const auto topEdge = [banner] { return banner->parent()->size().y / 2; };
  animComplete = false;
  tween::moveLocalY(*banner, topEdge() - kSlideDistance, kSlideSeconds);
  // Waits out the slide and the stay, 1.5 seconds; with the way back a banner takes 2.
  co_await Seconds{kSlideSeconds + kStaySeconds};
  tween::moveLocalY(*banner, topEdge(), kSlideSeconds);
  co_await Seconds{kSlideSeconds};
  animComplete = true;
}

}  // namespace cvn

#pragma once

#include <queue>

#include "core/singleton.h"
#include "profile/achievements.h"

namespace cvn {

/// Announces achievements, one at a time, on a banner that slides down from the top of the screen,
/// and saves that fail, in a toast over whatever screen is up. "Prefabs/uiPrefab/TopToast" is
/// placed in the first scene and survives the later ones.
class TopToast : public Singleton<TopToast> {
 public:
  /// Drops an item without progress.
  void ShowTopToast(const TopToastItem& item);

  std::queue<TopToastItem> toastQue;
  /// No banner is moving.
  bool animComplete = true;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void onUpdate() override;
  void endStartUpBurst();
  engine::Routine slide(engine::Node* banner);
};

}  // namespace cvn

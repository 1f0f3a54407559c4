#pragma once

#include <string>
#include <vector>

#include "battleui/result_screen.h"

namespace engine {
class Text;
}

namespace cvn {

/// The screen after a victory. Everything that the win earns is paid and saved as it opens.
class Settlement final : public ResultScreen {
 public:
  static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_Settlement";

  static void describe(engine::Schema& schema);

  void keyTroop() { keyStaff(); }
  /// Asks for a video, which pays medals.
  void keyADs();
  /// Opens the game's page, which pays medals the first time.
  void keyToFacebookWeb();
  void keyBackUp();
  /// Makes a troop of the unit type offered in that slot.
  void keyConscript(int idx);

 private:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

  // The opening (settlement.cpp)
  void slidePanelsIn() const;
  void payMoney() const;
  void awardStars();
  /// Lights the next star.
  void showStarAima();
  void showExtras() const;
  void chooseFollowUp();
  bool checkUnlockUnit();
  void showUnlockUnit();
  void endUnlocks();
  void allowExits(bool allowed) const;

  // Videos (settlement.cpp)
  void adsCallBack(bool success, const std::string& paltom);
  void payForVideo() const;

  // Conscription (conscription.cpp)
  engine::Node& slotPart(const char* name, int idx) const;
  void showConscripts() const;
  void offerTroopSlot();
  void showTeach();
  /// False when no lesson was showing.
  bool endTeach();

  engine::Ref<engine::Node> m_root;
  /// The panels of the money and of the medals.
  engine::Ref<engine::Node> m_moneybg;
  engine::Ref<engine::Node> m_xunzhangbg;
  engine::Ref<engine::Node> m_conscriptRoot;
  /// The caption of the video's button.
  engine::Ref<engine::Text> m_adsTime;
  engine::Ref<engine::Node> mTeachPanel;

  /// The newly unlocked unit types that are still to be presented.
  std::vector<piecesData> pdListOpen;
  /// The stars lit so far.
  int starIdx = 0;
  bool m_awaitsVideo = false;
};

}  // namespace cvn

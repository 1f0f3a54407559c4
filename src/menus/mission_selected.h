#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/scene/prefab.h"
#include "ui/base_ui.h"
#include "ui/ui_manager.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace cvn {

class GuidView;
class ui_giftDialog;
struct GeneralData;
struct LevelData;
struct OwnedGeneral;
struct troopData;

/// The mission screen: the campaign's map, the hub of buttons around it, and the briefing from
/// which a battle is launched. "Prefabs/uiPrefab/ui_missionSelected".
class MissionSelected : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  // The map (mission_map.cpp)

  void keySelectedCamp(int camp);
  void keySelectedDifMode(int idx);
  /// Redraws the selected camp's items.
  void updateMissionState();

  // The hub (mission_hub.cpp)

  void keyShop();
  /// To the shop's medals.
  void ToXzShop();
  void ToMoneyShop();
  /// To the tech tree.
  void keyTectree();
  void keyTectree(ParamBag param);
  void keyHQ();
  void keyTroop();
  void keyGeneral();
  void keyBack();

  /// Opens the daily tasks.
  void keyDailyTaks();
  void keyAchieve();
  void keyHelp();
  /// Opens the help without reporting it.
  void keyDisHelp();
  void keyRecommend();
  /// Opens the sign-in calendar.
  void keyShowDaily();
  void keyToFacebookWeb();
  /// The forum button, which stands in for the social page in China.
  void keyToTieBaDialog() { keyToFacebookWeb(); }
  void keyAch() {}

  /// Refreshes the counters of medals and money.
  void updateXunzhang();
  void checkTaskRed();
  void checkAchieveRedDot();
  /// Lets the advisor say it.
  static void showNpcMsg(std::string msg);

  // The briefing (mission_briefing.cpp)

  /// Opens that level's briefing, if the player may enter it.
  void keySelectedMission(int idx);
  /// Closes the briefing.
  void keyExitSelectGq();
  void keyStartGame();
  void keyContinue();
  void keyRestart();
  void closeWarning() { m_WarmingPanel->setActive(false); }
  void keyComingSoon();

  // Troops and leader (mission_forces.cpp)

  void keyAddTroop();
  /// Puts the troop into the first empty slot; -1 opens the roster instead.
  void selectedTroopCallback(int idx);
  void emptySlot(int slot);
  /// Opens the list of leaders.
  void showSelectTrainView();
  void sureSelGeneral(int idx);
  void keyExitSelectGeneralTrainView();

  // Offers and videos (mission_offers.cpp)

  void keyNewGift();
  /// Plays a video for medals.
  void keyADs();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  /// What the prompt that greets the player leaves room for.
  struct Opening {
    bool canshowrate = true;
    bool canshowAds = true;
  };

  /// A part of the hub, and the places between which it slides.
  struct HubPart {
    engine::Ref<engine::Node> node;
    engine::Vec2 home;
    engine::Vec2 away;
    float delay = 0;
    /// Buttons bounce in and leave quickly; bars glide.
    bool isButton = false;
  };

  void onUpdate() override;
  void enter();

  // The map

  /// Null when the page has none for that level.
  static engine::Node* itemOf(const engine::Node& page, int levelId);
  engine::Node& currentPage() const;
  engine::Node& showPage();
  void zoomInOnArrival();
  void startMissionAnima();
  engine::Vec2 placeCentredOnFront(const engine::Node& page) const;
  void drawItem(engine::Node& item, const LevelData& level);
  void markItem(engine::Node& item, engine::Vec2 offset);
  void placeMarker();
  static engine::Routine MissionItemAnimation(engine::Ref<engine::Node> trs, float delay);
  /// The map has scrolled.
  void onScollorValueChanged(engine::Vec2 oft);
  void selectedAnima(const engine::Node& target);
  void zoomOut();
  void setMapTouchable(bool touchable);

  // The hub

  void gatherHubParts();
  engine::Routine showRootViewDelay(float delaytime);
  void RootViewInAnimation();
  void RootViewOut(bool anima);
  void showHub(bool shown);
  void showSideButtons();
  /// Shows the cross-promotion button once it is earned.
  void checkShowHuTui();
  /// Switches on the badges that call for the player's attention.
  void showWarming();
  void leaveFor(ui_view view, float seconds, bool fades, ParamBag param);
  void openShop(int page, bool fades);
  void openPanel(std::string_view path);

  // The prompts (mission_prompts.cpp)

  void startInitView();
  bool startLesson(Opening& opening);
  void showSignInOrPackage(Opening& opening);
  void afterSignIn(bool getrewarx);
  /// Asks for a rating when one is due, and answers whether it did.
  static bool cheackRate();
  void pointAtFirstMission();
  void updateTeach();
  void TeachTroop();
  void TeachGeneral();
  void teachButton(std::string_view button, std::string_view anchor, std::string_view hintKey);
  GuidView& openGuide();
  bool isTeaching() const { return mTeachPanel && mTeachPanel->isActive(); }
  void hideGuide();

  // The briefing

  void fillBriefing(const LevelData& level);
  void prepareLaunch();
  void showLaunchButtons(bool unfinished);
  /// The briefing's entrance.
  void MissionPanelShowAniam();
  std::string missionFile() const;
  void releaseMission();
  void realRestart();
  /// Shows the warning, and answers true, the first time that the player would leave troops behind.
  bool warnsOfEmptySlots(bool hasTroops);
  /// Warns that no troop was chosen.
  void showWarmingPanel();
  void launch(bool fromSave);
  void ToLoadingScene();

  // Troops and leader

  engine::Node& troopSlot(int slot) const;
  void fillSlot(int slot, const troopData& troop);
  void setSlot(int slot, int troopId);
  bool refusesTroop(const troopData& troop);
  void showLeader(const GeneralData* leader);
  void showSavedForces();
  void showFollowBadge();
  void addTroopTeach();
  void pointAtSlot(std::string_view slot, std::string_view hintKey);
  bool isTeachingForces() const;
  /// Rebuilds the list of leaders.
  void scrollTrainList();
  void addLeaderRow(engine::Node& list, const OwnedGeneral& general, const GeneralData& record);

  // Offers and videos

  /// The new player's offer is still running.
  static bool isActiveTime();
  /// How long it has left.
  static std::string checkTime();
  static bool isOfferOpen();
  void checkNewGift();
  void showOfferLight();
  bool showNewPlayerOffer();
  /// Answers false when there is nothing left to offer.
  bool showPackage();
  /// Lets the package fly into the shop button.
  static engine::Tween giftDialogTweener(ui_giftDialog& view, const engine::Node* shopButton);
  void showVideoCountdown();
  /// The video's outcome, which may come when the screen is gone.
  static void adsCallBack(engine::Ref<MissionSelected> screen, bool success);

  // What the template sets

  /// The medal counter.
  engine::Ref<engine::Text> m_xunzhang;
  engine::Ref<engine::Text> m_money;
  /// The bottom bar.
  engine::Ref<engine::Node> m_botton;
  engine::Ref<engine::Node> m_title;
  /// The hub's "left", "bottom" and "right".
  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::Button> m_btnAxis;
  engine::Ref<engine::Button> m_btnAllines;
  std::array<engine::Ref<engine::Button>, kDifficultyCount> m_difBtns;
  engine::Ref<engine::Button> m_btnTips;
  PanelTab mPanelIndex = PanelTab::ui_missionSelected;
  engine::Ref<engine::Node> m_taskRed;
  /// The buttons of the social page and of the forum.
  engine::Ref<engine::Node> m_btnfb;
  engine::Ref<engine::Node> m_btnTb;
  /// The buttons of the sign-in calendar and of the new player's offer.
  engine::Ref<engine::Node> m_btnGift;
  engine::Ref<engine::Node> m_btnNewGift;
  /// Where that offer's dialog flies when it closes.
  engine::Ref<engine::Node> m_exitTar;
  engine::Ref<engine::Node> m_recommendBtn;
  engine::Ref<engine::Text> m_adsTime;

  /// The map's scroll view.
  engine::Ref<engine::ScrollView> m_Scollorpage;
  engine::Ref<engine::Node> m_MissionItemRootAxis;
  engine::Ref<engine::Node> m_MissionItemRootAllines;
  /// An item's scale in the middle of the view, and half the map's diagonal from there.
  float m_itemMaxScale = 1;
  float m_itemMinScale = 0;

  engine::Ref<engine::Node> m_missionDialog;
  /// The warning that no troop was chosen.
  engine::Ref<engine::Node> m_WarmingPanel;
  engine::Ref<engine::Node> m_leaderImage;
  /// The list of leaders, and one of its rows.
  engine::Ref<SlidingPanel> m_trainRoot;
  engine::Prefab m_trainItem;

  // State

  engine::Ref<engine::Node> m_canvas;
  /// The page on show.
  engine::Ref<engine::Node> m_MissionItemRoot;
  /// The marker of the level to play next.
  engine::Ref<engine::Node> light;
  engine::Ref<engine::Node> m_markedItem;
  engine::Vec2 m_markerOffset;
  /// Where the page stands, or is heading, while no briefing is open.
  engine::Vec2 m_pageRest;
  /// The items have popped in, or need not.
  bool m_isExcuteItemInitAnima = true;
  /// The hub's entrance has ended.
  bool m_iscompleteInitAnima = false;
  /// The id of the selected level.
  int m_curSeleced = 0;
  engine::Ref<engine::Node> mTeachPanel;
  std::vector<HubPart> m_hubParts;

  ParamBag p = std::make_shared<uiParam>();
  ui_view m_nextView = ui_view::ui_view_none;
  ui_view m_backView = ui_view::ui_view_none;
  /// Seconds for which a video's cooldown has been on show.
  float t = 0;
};

}  // namespace cvn

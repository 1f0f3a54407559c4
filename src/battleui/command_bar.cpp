// Which commands a piece is offered, and the row of buttons that offers them.

#include <algorithm>
#include <array>

#include "battleui/battle_view.h"
#include "battleui/hud.h"

namespace cvn {

using namespace engine;

namespace {

using enum specialTechType;
using G = GlobalState;

// Added to a button's width to give the distance from one button to the next.
constexpr float kButtonGap = 5;
/// The icon of a mode that is switched on.
constexpr float kEngagedScale = 1.2f;

// One row of the command table. The caption is a pointer to member, so its text is read from
// Global when a button is filled and not when the table is built.
struct Command {
  const char* tag;
  std::string CommandCaptions::*caption;
  const char* icon;
  // Null only for kInfo, which commandsFor adds without asking.
  bool (*isOffered)(PiecesLogic& unit, const BoardTile& tile);
  /// The state that it switches on and off, if any.
  workstate mode = workstate::WORK_STATE_NONE;
};

constexpr Command kInfo{G::CMD_TAG_INFO, &G::cmd_name_info, G::cmd_img_info, nullptr};

/// What the player can order, as the buttons stand from left to right.
constexpr std::array<Command, 12> kOrders{{
    {G::CMD_TAG_PRODUCT, &G::cmd_name_Produce, G::cmd_img_Produce,
     [](auto& unit, auto&) { return unit.canProductAble(); }},
    {G::CMD_TAG_STANDBY, &G::cmd_name_standby, G::cmd_img_standby,
     [](auto& unit, auto&) { return !unit.canOccupied(); }},
    {G::CMD_TAG_GENERAL, &G::cmd_name_general, G::cmd_img_general,
     [](auto& unit, auto&) { return unit.getMoveDistance() > 0 && unit.canBattleAble(); }},
    {G::CMD_TAG_ZHUANGZAI, &G::cmd_name_Zhuangzai, G::cmd_img_Zhuangzai,
     [](auto& unit, auto& tile) {
       // The cheap test on the unit comes first. The search for tiles keeps the order from being
       // offered when there would be nothing to choose.
       return unit.loadAble() && !battle().getZhuangzaiTiles(tile).empty();
     }},
    {G::CMD_TAG_XIEXIA, &G::cmd_name_xiexia, G::cmd_img_xiexia,
     [](auto& unit, auto&) { return unit.getCurZhuangzaiNum() > 0; }},
    {G::CMD_TAG_BUJI, &G::cmd_name_Buji, G::cmd_img_Buji,
     [](auto& unit, auto& tile) {
       return unit.getMoveDistance() > 0 && unit.canBuji() && !battle().getBuJiTiles(tile).empty();
     }},
    {G::CMD_TAG_DILEI, &G::cmd_name_chailei, G::cmd_img_pailei,
     [](auto& unit, auto& tile) {
       return !unit.m_isAttack && unit.ClearMineAble() &&
              !BoardLogic::getSurroundEnemyMineTiles(tile, unit.countryCamp).empty();
     }},
    {G::CMD_TAG_BUILD, &G::cmd_name_Build, G::cmd_img_Build,
     [](auto& unit, auto& tile) {
       return !unit.m_isAttack && unit.isBubing() && BoardLogic::cheackBuildEnable(tile);
     }},
    {G::CMD_TAG_MICAIFU, &G::cmd_name_MiCaifu, G::cmd_imge_MiCaifu,
     [](auto& unit, auto&) {
       // Needs a unit that has neither moved nor attacked, whereas the other orders that check
       // m_isAttack accept one that has moved.
       return !unit.m_isAttack && !unit.m_isMoved && unit.hasSkill(activeSkill_MiCaifu) &&
              !unit.isCamouflaged();
     }},
    {G::CMD_TAG_FANTANKE, &G::cmd_name_FanTanKe, G::cmd_imge_FanTank,
     [](auto& unit, auto&) {
       // The technology belongs to the player's camp, while the other two conditions are the
       // unit's own.
       return unit.isBubing() && !unit.m_isAttack &&
              TechLogic::isPlayerHasSpecialTech(activeSkill_FanTanKe, Global.m_curSelectedCamp) &&
              unit.isShowFanTank();
     }},
    {G::CMD_TAG_SANSHE, &G::cmd_name_SanShe, G::cmd_imge_Sanshe,
     [](auto& unit, auto&) { return !unit.m_isAttack && unit.hasSkill(activeSkill_SanShe); },
     workstate::WORK_STATE_SANSHE},
    {G::CMD_TAG_FLYCHANGEMODE, &G::cmd_name_FlyChangeMode, G::cmd_img_FlychangeMode,
     [](auto& unit, auto&) { return !unit.m_isMoved && unit.hasSkill(activeSkill_MoShiQieHuan); },
     workstate::WORK_STATE_FANGWEI},
}};

// Information comes first and so stands leftmost. The pointers lead into constant tables and
// outlive the call. At most 13 commands result, information and the 12 orders.
std::vector<const Command*> commandsFor(PiecesLogic& piece, const BoardTile& tile) {
  std::vector<const Command*> commands{&kInfo};
  // A piece of another country, or one of the player's that the computer plays, can only be looked
  // at.
  if (!piece.isPlayerCountry() || piece.m_isPlayerAi) return commands;
  for (const Command& order : kOrders) {
    if (order.isOffered(piece, tile)) commands.push_back(&order);
  }
  return commands;
}

// The tag set here is what keyCmd later reads to tell which order was pressed.
void offer(Button& button, const Command& command, const PiecesLogic& piece) {
  Node& node = button.node();
  node.setTag(command.tag);
  setText(node, "Text", Global.*command.caption);
  Node& icon = node.child("icon");
  setSprite(icon, command.icon);
  // The test for WORK_STATE_NONE is needed because a piece in that state would otherwise match all
  // the commands without a mode.
  const bool isEngaged =
      command.mode != workstate::WORK_STATE_NONE && command.mode == piece.m_workState;
  // The buttons are reused, so the scale has to be set back to 1 as well as raised.
  icon.setLocalScale(isEngaged ? kEngagedScale : 1);
  button.interactable = true;
  node.setActive(true);
}

}  // namespace

// Rebuilds everything that depends on the chosen tile. It also serves to refresh the bar after an
// order or its undoing, so it must give the right result when run again on the same tile.
void BattleView::selectedTile(BoardTile& tile) {
  // A piece that finishes its work between the player's turns asks for this too.
  if (Global.m_isAiContral) return;
  playClick();
  m_curSelectedTile = &tile;
  if (m_generalSkillPanel->isActive()) keyDisSkillPanel();
  // An order that ends one lesson selects its unit again after the next has begun.
  if (isTeaching() && !isLessonAbout(tile)) return showCommandBar(false);

  // fillCommandBar switches on only as many buttons as there are commands, so the rest must be
  // hidden beforehand. Listeners from the earlier selection go too.
  for (const auto& button : mBottomBtns) {
    button->node().setActive(false);
    button->clicked.clear();
  }
  PiecesLogic* piece = tile.top();
  const bool isScenery = piece && piece->isAnyOf(kTerrainKinds | kResourceKinds);
  // The player's own piece counts as seen wherever it stands.
  const bool isUnseen = piece && BoardLogic::isInMiWu(tile) && !piece->isPlayerCountry();
  showCommandBar(!isScenery && !isUnseen);
  // An empty tile, scenery and an unseen piece all bring up the scout buttons.
  showScoutButtons(!piece || isScenery || isUnseen);
  if (!piece) return;

  if (isScenery || (!isUnseen && piece->canOccupied())) updateMapData(piece);
  // Runs even under an unseen piece, and after the line above, so what lies beneath is the last to
  // be passed on.
  if (!isScenery && tile.lower()) updateMapData(tile.lower());
  if (isScenery || isUnseen) return;

  fillCommandBar(*piece, tile);
  if (isTeaching()) teachSelection();
}

// Repeats the whole selection, so the commands are worked out afresh from the unit's present
// state. Does nothing while no tile is selected.
void BattleView::resetSelectTile() {
  if (m_curSelectedTile) selectedTile(*m_curSelectedTile);
}

// Centres the row on zero. With buttons 95 wide the step is 100, so three commands start at -100
// and stand at -100, 0 and 100, and a single one stands at 0. The list holds at least the
// information command, so the subtraction cannot wrap.
void BattleView::fillCommandBar(PiecesLogic& piece, const BoardTile& tile) {
  const std::vector<const Command*> commands = commandsFor(piece, tile);
  const float step = mBottomBtns.front()->node().size().x + kButtonGap;
  float x = -step * static_cast<float>(commands.size() - 1) / 2;
  for (std::size_t slot = 0; slot < commands.size(); ++slot, x += step) {
    // The checked access throws if there are more commands than buttons, so a longer table needs a
    // longer row.
    Button& button = *mBottomBtns.at(slot);
    offer(button, *commands[slot], piece);
    button.node().setLocalX(x);
  }
}

// A hidden button keeps the tag of an earlier selection, hence the test for activity. Null means
// that the command is not on offer now.
Button* BattleView::commandButton(std::string_view tag) const {
  const auto found = std::ranges::find_if(mBottomBtns, [&](const Button* button) {
    return button->node().isActive() && button->node().tag() == tag;
  });
  return found == mBottomBtns.end() ? nullptr : found->get();
}

}  // namespace cvn

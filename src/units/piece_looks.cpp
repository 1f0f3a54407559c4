// How a piece looks on the board. Nothing here changes the game.
#include <cmath>

#include "engine/motion/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "profile/army.h"
#include "units/battle.h"
#include "units/pieces_child_data.h"

namespace cvn {
namespace {

/// What units stand on lies this far behind them.
constexpr float kGroundDepth = 0.1f;
// Half of `kGroundDepth`, so a mine lies behind the units but in front of what they stand on.
constexpr float kMineDepth = 0.05f;
constexpr float kForestMineOpacity = 0.65f;
constexpr engine::Vec3 kCanActPlace{0, 0.27f, 0.01f};
constexpr engine::Color kFriendlyBar{0.49f, 0.82f, 0.35f};
constexpr engine::Color kHostileBar{0.93f, 0.35f, 0.24f};
constexpr engine::Color kSightPreview{1, 0, 0};

float depthOf(const PiecesLogic& piece) {
  if (piece.isDiLei()) return Global.m_piecePosZ + kMineDepth;
  return Global.m_piecePosZ + (piece.isGround() ? kGroundDepth : 0);
}

/// Its main skeleton and those of its further figures.
std::vector<engine::Skeleton*> skeletonsOf(const PiecesLogic& piece) {
  std::vector<engine::Skeleton*> skeletons;
  if (piece.m_pieceChildData) {
    skeletons.assign(piece.m_pieceChildData->m_skelAnimation.begin(),
                     piece.m_pieceChildData->m_skelAnimation.end());
  }
  // The main skeleton may be null, as may entries of the child data. Both are dropped together
  // here, so callers can dereference each result.
  skeletons.push_back(piece.m_skelAnimation);
  std::erase(skeletons, nullptr);
  return skeletons;
}

float widthOf(const engine::Node& node) {
  const auto* renderer = node.get<engine::SpriteRenderer>();
  return renderer ? renderer->size().x : 0;
}

}  // namespace

// Visibility

void PiecesLogic::hide() {
  // `std::exchange` yields the old state, so the piece is repainted just when the state really
  // changes.
  if (!std::exchange(m_ishide, true)) showVisibility();
}

void PiecesLogic::show() {
  if (std::exchange(m_ishide, false)) showVisibility();
}

// Hiding through this switch leaves `m_ishide` alone, so the fog and the render switch stay
// separate conditions in `showVisibility`.
void PiecesLogic::isShowRender(bool show) {
  m_isRendered = show;
  // Whoever finds a mine sees it, even where the fog had covered it.
  if (show) m_ishide = false;
  showVisibility();
}

// The opacity is kept in `m_opacity`, so later repaints use it too until `changeAnimation` sets
// another.
void PiecesLogic::setDileiApha() {
  m_opacity = kForestMineOpacity;
  showVisibility();
}

void PiecesLogic::showVisibility() {
  // The landscape shows the terrain; its pieces only carry the rules.
  const bool seen = m_isRendered && !m_ishide && !isTerrain();
  // Reads `m_opacity` at each repaint, so a piece that was hidden comes back with the opacity it
  // had, such as 0.65 for a mine in a forest.
  const auto paint = [&](engine::Graphic& graphic) {
    graphic.visible = seen;
    graphic.color = engine::kWhite.withAlpha(seen ? m_opacity : 0);
  };
  if (m_myRender) paint(*m_myRender);
  for (engine::Skeleton* skeleton : skeletonsOf(*this)) paint(*skeleton);
  for (engine::Node* child : node().children()) {
    // The move flag is left out because `showCanAct` decides about it; switching it on here would
    // mark units that have already acted.
    if (child != m_moveflag) child->setActive(seen);
  }
}

/// A copy for the close-up has no use for the badges, halo and flames of the piece on the board.
void PiecesLogic::showFiguresOnly() {
  for (engine::Node* child : node().children()) child->setActive(child == m_fireTransform);
  // Has to follow the loop above: a figure's node can itself be a child that the loop has just
  // switched off.
  for (const engine::Skeleton* figure : skeletonsOf(*this)) figure->node().setActive(true);
}

// Clears the old tracks before playing, on the main skeleton and the further figures alike. The
// final repaint is what brings the new opacity to the screen.
void PiecesLogic::changeAnimation(std::string_view animName, float alpha) {
  m_opacity = alpha;
  for (engine::Skeleton* skeleton : skeletonsOf(*this)) {
    skeleton->clearTracks();
    skeleton->play(animName, true);
  }
  showVisibility();
}

// Place and facing

engine::Vec3 PiecesLogic::restingPlace(const BoardTile& on) const {
  // Starts from the centre given by the tile, lowered by a fixed offset for pieces with a
  // skeleton. If another piece occupies the lower slot and has a `pos_flag` node, that node's
  // position replaces the result, offset included. Mines ignore the lower piece.
  engine::Vec2 place = on.position();
  if (m_skelAnimation) place.y -= Global.m_PieceSkelOtfY;
  if (const PiecesLogic* lower = on.lower(); lower && lower != this && !isDiLei()) {
    if (const engine::Node* stand = lower->node().find("pos_flag")) place = stand->position();
  }
  return {place, depthOf(*this)};
}

void PiecesLogic::resetDepth() {
  setDepth(depthOf(*this));
}

void PiecesLogic::setDepth(float z) {
  // Just z changes; x and y are read back from the node and kept.
  node().setPosition(engine::Vec3{engine::Vec2(node().position()), z});
}

// Mirrors by the sign of the x scale. Going through `std::abs` makes the call repeatable: facing
// left twice does not flip the piece back.
void PiecesLogic::face(bool left) {
  engine::Vec2 scale = node().localScale();
  scale.x = left ? -std::abs(scale.x) : std::abs(scale.x);
  node().setLocalScale(scale);
  // Badges read the same on every piece, however big it is drawn and whichever way it looks.
  if (m_badges && scale.x != 0 && scale.y != 0) m_badges->setLocalScale(1.0f / scale);
}

// Badges

void PiecesLogic::updateFlag() {
  if (!Global.mBoardLogic) return;
  if (m_flagSprite) showPicture(*m_flagSprite, battle().flagOf(countryIdx));
  // The flag goes by country, but the bar goes by camp, so allies of the player get the friendly
  // colour as well.
  if (auto* fill = m_HpPecent ? m_HpPecent->get<engine::SpriteRenderer>() : nullptr) {
    fill->color = isPlayerCamp() ? kFriendlyBar : kHostileBar;
  }
}

void PiecesLogic::updateHpPecent() {
  // The bar is cut off at full length: a `health()` of 0.4 gives an x scale of 0.4, while 1.2
  // gives 1. Nothing is drawn anew until the maximum is above zero.
  if (m_HpPecent && m_allHp > 0) m_HpPecent->setLocalScale({std::min(health(), 1.0f), 1});
}

void PiecesLogic::showLevel() {
  if (!m_levelFlag || m_level <= 0) return;
  m_levelFlag->setActive(true);
  m_LevelRender = m_levelFlag->get<engine::SpriteRenderer>();
  if (m_LevelRender) {
    showPicture(*m_LevelRender, "texture/battle/battle_level_" + std::to_string(m_level));
  }
}

void PiecesLogic::showTroopBadge() {
  if (!m_troopFlag) return;
  const troopData* troop = getTroopData();
  // A piece without a troop has its badge hidden, so the call also serves after a troop is taken
  // away.
  m_troopFlag->setActive(troop != nullptr);
  if (auto* badge = m_troopFlag->get<engine::SpriteRenderer>(); badge && troop) {
    showPicture(*badge, "texture/UI/troop/badge_" + std::to_string(troop->m_iconIdx));
  }
}

/// Only the player's own units show that they can act, and warn of low supplies.
void PiecesLogic::showOwnerMarks() {
  // A unit qualifies if it can fight or move; either is enough. The flag node is created or
  // destroyed to match, so calling this again after a change of owner brings it up to date.
  const bool takesOrders =
      isPlayerCountry() && !isDiLei() && (canBattleAble() || getMoveDistance() > 0);
  if (takesOrders && !m_moveflag) {
    m_moveflag = instantiatePrefab("contralable_flag", &node());
    if (m_moveflag) {
      m_moveflag->setName("moveflag");
      m_moveflag->setLocalPosition(kCanActPlace);
    }
  } else if (!takesOrders && m_moveflag) {
    // The member is emptied before the node is destroyed, so the null checks on `m_moveflag` never
    // meet a dead node.
    std::exchange(m_moveflag, nullptr)->destroy();
  }
  // The mark goes out once the unit has both moved and attacked; one of the two still leaves it
  // lit. Units played by the computer do not show it.
  showCanAct(!m_isPlayerAi && !(m_isMoved && m_isAttack));

  // Both warnings are switched off first, so none is left over from an earlier state when the two
  // updates run.
  showWarning(m_lowOilFlag, false);
  showWarning(m_lowBulletFlag, false);
  updateOil();
  updateBullet();
}

void PiecesLogic::showCanAct(bool canAct) {
  if (m_moveflag) m_moveflag->setActive(canAct);
}

// The flag is taken from the pool on the first call and kept; later calls just switch it on again,
// as `disAddHpFlag` does not give it back.
void PiecesLogic::showAddHpFlag() {
  if (!m_addBloodFlag) {
    const engine::Node* frame = m_HpPecent ? m_HpPecent->parent() : nullptr;
    if (!frame) return;
    m_addBloodFlag = takePooled(Global.m_addHpFalh, frame->parent());
    if (!m_addBloodFlag) return;
    // Half of both widths puts the flag edge to edge with the bar's frame: widths 2 and 1 at scale
    // 0.5 give (2 + 1) * 0.5 / 2 = 0.75. Both nodes share one parent, so local positions can be
    // added.
    const float beside = (widthOf(*frame) + widthOf(*m_addBloodFlag)) * frame->localScale().x / 2;
    m_addBloodFlag->setLocalPosition(frame->localPosition() + engine::Vec3{beside, 0, 0});
  }
  m_addBloodFlag->setActive(true);
}

void PiecesLogic::disAddHpFlag() {
  if (m_addBloodFlag) m_addBloodFlag->setActive(false);
}

void PiecesLogic::showShiye() {
  // The markers of an earlier preview go first, so that calls do not pile up.
  mMoveFlag.clear();
  for (const BoardTile* seen : shiyeList) {
    tintMarker(mMoveFlag.add(Global.m_moveFlag, *seen), kSightPreview);
  }
}

}  // namespace cvn

#include "battleui/fight_overlay.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/board_logic.h"
#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/random.h"
#include "engine/motion/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/panel_motion.h"
#include "units/effects.h"
#include "units/pieces_logic.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBlurSeconds = 1;
constexpr RapidBlurEffect kFullBlur{.DownSampleNum = 1, .BlurSpreadSize = 2, .BlurIterations = 3};
constexpr float kMaskAlpha = 0.5f;
/// The children of the canvas that come and go with the stages.
constexpr std::array kCaptions{"battle", "deff", "versus"};

/// How far from the middle a stage stands, which is also how far it reaches towards it.
constexpr float kOnStage = 2;
constexpr float kOffStage = 7;
constexpr float kStageDepth = 4;

constexpr float kBeforeFiringSeconds = 0.5f;
constexpr float kBetweenShotsSeconds = 0.2f;
constexpr float kFlightSeconds = 1;
constexpr float kFlightSpreadSeconds = 0.4f;
/// The first hit ends the exchange, so at this speed it must still outlast that spread.
constexpr float kHitSpeed = 1.5f;
/// Figures that were hit answer in haste.
constexpr float kShakenSpeed = 1.5f;
constexpr float kAftermathSeconds = 1;

constexpr int kFigureOrder = 40;
constexpr int kHitOrder = 44;
/// From a figure's feet to its body.
constexpr Vec2 kHitOffset{0, 0.22f};

constexpr Vec3 kDamageOffset{0, 0.5f, -1};
constexpr float kDamageScale = 2.4f;
constexpr float kDamageRise = 1;
constexpr float kDamageRiseSeconds = 3;
constexpr float kDamageSeconds = 1;

std::string_view sceneryOf(const piecesData& unit, const piecesData* ground) {
  using enum pieces_type;
  if (unit.isAirForce()) return "tiankong";
  switch (ground ? ground->mType : piece_type_none) {
    case pieces_type_gonglu:
      return "gonglu";
    case pieces_haiyang:
      return "haiyang";
    case pieces_heliu:
      return "heliu";
    case pieces_huangmo:
      return "huangmo";
    case pieces_type_senlin:
      return "senlin";
    case pieces_type_shandi:
      return "shandi";
    case pieces_type_town:
      return "chengzhen";
    case pieces_type_village:
      return "cunzhuang";
    default:
      return "pingdi";
  }
}

/// The stages that have a picture of their own in a season. The sea and the sky look the same all
/// year, and a town's cobbles or a mountain's scree hardly change until it snows.
constexpr std::array<std::string_view, 5> kAutumnScenery{"pingdi", "senlin", "gonglu", "cunzhuang",
                                                         "heliu"};
constexpr std::array<std::string_view, 7> kSnowyScenery{
    "pingdi", "senlin", "gonglu", "cunzhuang", "chengzhen", "shandi", "heliu"};
/// In the desert every stage of land is drawn anew: palms for woods, mud brick and whitewash for
/// houses, tracks, wadis and red rock. Open ground is the sand of the dunes.
constexpr std::array<std::string_view, 6> kDesertScenery{"senlin",    "gonglu", "cunzhuang",
                                                         "chengzhen", "shandi", "heliu"};

bool isAmong(std::string_view scenery, std::span<const std::string_view> list) {
  return std::ranges::find(list, scenery) != list.end();
}

/// The battlefield's season; a board without a landscape is summer.
Theatre theatreOf(const BoardLogic* board) {
  const Node* landscape = board ? board->node().find("landscape") : nullptr;
  const auto* painted = landscape ? landscape->get<Landscape>() : nullptr;
  return painted ? painted->theatre : Theatre::Summer;
}

/// Far enough out to be off even a very wide screen.
float offStage() {
  return std::max(kOffStage, screenSize().x / 2 / kPixelsPerUnit + kOnStage);
}

std::string getFlagSpriteName(const Sprite& flag) {
  return flag.name() == "battle_camp_2" ? "vs_bg2" : "vs_bg1";
}

void showNamePlate(const Node& plate, const PiecesLogic& unit) {
  const Sprite flag = unit.m_flagSprite ? unit.m_flagSprite->sprite : Sprite();
  plate.at<Text>("name").text = unit.mPiecesData.mName;
  plate.at<Image>("flag").sprite = Sprite::load("texture/UI/battle/" + getFlagSpriteName(flag));
  plate.at<Image>("colours").sprite = flag;
  plate.child("colours").setActive(static_cast<bool>(flag));
}

/// A copy of the unit that faces right.
PiecesLogic& figureOf(const PiecesLogic& unit, Node& slot) {
  auto& figure = clone(unit.node(), &slot).require<PiecesLogic>();
  figure.isOnBattleView = true;
  figure.m_allHp = unit.getMaxHp();
  figure.node().setLocalPosition(Vec3{0, 0, 0});
  figure.face(false);
  for (const Node* part : figure.node().subtree()) {
    for (Graphic* graphic : part->getAll<Graphic>()) graphic->sortingOrder = kFigureOrder;
  }
  return figure;
}

}  // namespace

void zhandouView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("m_mainCamera", &zhandouView::m_mainCamera)
      .field("m_maskTar", &zhandouView::m_maskTar)
      .field("m_mainView", &zhandouView::m_mainView)
      .field("m_theatre", &zhandouView::m_theatre)
      .field("m_boom", &zhandouView::m_boom);
}

int zhandouView::calcNum(float fraction) {
  if (fraction >= 0.75f) return kFigureSlots;
  if (fraction >= 0.5f) return 4;
  if (fraction >= 0.25f) return 2;
  return fraction > 0 ? 1 : 0;
}

std::string zhandouView::stageFor(const piecesData& unit, const piecesData* ground) {
  return "battleViewPrefab/battleView_" + std::string(sceneryOf(unit, ground));
}

std::string zhandouView::sceneryFor(const piecesData& unit, const piecesData* ground,
                                    Theatre theatre) {
  const std::string_view scenery = sceneryOf(unit, ground);
  // Open ground in the desert is sand, as the board shows it.
  if (theatre == Theatre::Desert && scenery == "pingdi") return "texture/stages/huangmo";
  std::string picture = "texture/stages/" + std::string(scenery);
  if (theatre == Theatre::Snow && isAmong(scenery, kSnowyScenery)) return picture + "_snow";
  if (theatre == Theatre::Autumn && isAmong(scenery, kAutumnScenery)) return picture + "_autumn";
  if (theatre == Theatre::Desert && isAmong(scenery, kDesertScenery)) return picture + "_desert";
  return picture;
}

void zhandouView::onCreate() {
  takeRole();
  m_battleView = &instantiate(kCanvasTemplate);
  m_battleView->at<Button>("skipBut").clicked.connect(this, &zhandouView::leaveView);
  m_battleView->at<Button>("DisBut").clicked.connect(this, [this] {
    keyDisable();
    androidMethd::onEvent("key_battleeft_disable");
  });
}

void zhandouView::onLateUpdate() {
  if (m_isShowing) fitTheatre();
}

// Coming and going

void zhandouView::showView(float attackerHp, float defenderHp) {
  m_isShowing = Global.m_clearInput = true;
  isleave = false;
  m_isFristShowDamage = true;
  m_akterHP = attackerHp;
  m_hurterHP = defenderHp;

  const auto& attacker = Global.m_attkerGm->require<PiecesLogic>();
  const auto& defender = Global.m_hurterGm->require<PiecesLogic>();
  showNamePlate(m_battleView->child("battle"), attacker);
  showNamePlate(m_battleView->child("deff"), defender);
  m_atkPlan = &buildStage(attacker, Global.m_attkerPlane);
  m_defPlan = &buildStage(defender, Global.m_defencePlane);
  m_showDamagePosLeft = &m_atkPlan->child("showDamage");
  m_showDamagePosRight = &m_defPlan->child("showDamage");
  m_attkerList = createGm(attacker, m_akterHP, *m_atkPlan);
  m_hurterList = createGm(defender, m_hurterHP, *m_defPlan);
  m_defPlan->setLocalScale({-1, 1});
  for (int slot = 0; slot < kFigureSlots; ++slot) {
    Node& hit = instantiate("Prefabs/hurtEft", m_atkPlan);
    hit.setName("boom");
    hit.setActive(false);
    hit.require<Skeleton>().sortingOrder = kHitOrder;
    m_hurtEftList.emplace_back(&hit);
  }

  dimBoard();
  showStartMapAnim();
}

Node& zhandouView::buildStage(const PiecesLogic& unit, const PiecesLogic* ground) const {
  const piecesData* under = ground ? &ground->mPiecesData : nullptr;
  Node& stage = instantiate(stageFor(unit.mPiecesData, under), m_theatre);
  stage.at<SpriteRenderer>("scenery").sprite =
      Sprite::load(sceneryFor(unit.mPiecesData, under, theatreOf(Global.mBoardLogic)));
  return stage;
}

zhandouView::Figures zhandouView::createGm(const PiecesLogic& unit, float hp, const Node& stage) {
  // Whatever fights is alive, so there is a figure to fire and one to be hit.
  const int count = std::max(calcNum(shareOf(hp, unit.getMaxHp())), 1);
  Figures figures;
  for (int slot = 0; slot < count; ++slot) figures.emplace_back(&figureOf(unit, stage.child(slot)));
  return figures;
}

void zhandouView::dimBoard() {
  // The fight before may still be letting go of the board.
  cancelCalls(&zhandouView::leaveend);
  m_zoomBack.complete();

  m_battleView->setActive(true);
  if (m_mainView) m_mainView->setLocalScale(0);
  m_maskTar->node().setActive(true);
  tween::fade(*m_maskTar, kMaskAlpha, kSlideSeconds);

  m_intCamera = m_mainCamera->orthographicSize;
  tween::cameraSize(*m_mainCamera, Global.m_targetCarmerSize, kSlideSeconds);

  RapidBlurEffect& blur = m_mainCamera->blur;
  blur.enabled = true;
  tween::value(*m_mainCamera, 0, 1, kBlurSeconds, [&blur, from = blur](float share) {
    const auto between = [share](int a, int b) { return static_cast<int>(glm::mix(a, b, share)); };
    blur.DownSampleNum = between(from.DownSampleNum, kFullBlur.DownSampleNum);
    blur.BlurIterations = between(from.BlurIterations, kFullBlur.BlurIterations);
    blur.BlurSpreadSize = glm::mix(from.BlurSpreadSize, kFullBlur.BlurSpreadSize, share);
  });
}

// One unit of a stage is always 100 logical pixels, so the canvas's name plates fit it.
void zhandouView::fitTheatre() {
  const float unitsPerPixel = 2 * m_mainCamera->orthographicSize / screenSize().y;
  m_theatre->setLocalScale(unitsPerPixel * kPixelsPerUnit);
}

void zhandouView::showStartMapAnim() {
  m_atkPlan->setLocalPosition(Vec3{-offStage(), 0, kStageDepth});
  m_defPlan->setLocalPosition(Vec3{offStage(), 0, kStageDepth});
  tween::moveLocalX(*m_atkPlan, -kOnStage, kSlideSeconds);
  tween::moveLocalX(*m_defPlan, kOnStage, kSlideSeconds);
  for (const char* caption : kCaptions) {
    popIn(m_battleView->child(caption)).delay(kSlideSeconds - kPopSeconds / 2);
  }
  callLater(kSlideSeconds + kBeforeFiringSeconds, &zhandouView::showAtkEftAnim);
}

void zhandouView::keyDisable() {
  leaveView();
  Global.isSkipBattleAnim = true;
}

void zhandouView::leaveView() {
  if (!m_isShowing || std::exchange(isleave, true)) return;
  cancelCalls();
  for (Node* explosion : m_boom) explosion->setActive(false);
  for (const char* caption : kCaptions) {
    tween::kill(m_battleView->child(caption));
    tween::scale(m_battleView->child(caption), 0, kPopSeconds / 2);
  }
  tween::moveLocalX(*m_atkPlan, -offStage(), kSlideSeconds);
  tween::moveLocalX(*m_defPlan, offStage(), kSlideSeconds).then(this, [this] {
    clearStages();
    restoreBoard();
  });
}

void zhandouView::clearStages() {
  returnAttackEffects();
  m_hurtEftList.clear();
  m_attkerList.clear();
  m_hurterList.clear();
  m_atkPlan->destroy();
  m_defPlan->destroy();
}

void zhandouView::restoreBoard() {
  m_isShowing = false;
  m_battleView->setActive(false);
  if (m_mainView) m_mainView->setLocalScale(1);
  tween::fade(*m_maskTar, 0, kSlideSeconds);
  callLater(kSlideSeconds, &zhandouView::leaveend);
  m_mainCamera->blur.enabled = false;
  m_zoomBack = tween::cameraSize(*m_mainCamera, m_intCamera, kSlideSeconds);

  // A skipped fight may still be playing on the board, which then frees the input itself.
  const BoardLogic* board = Global.mBoardLogic;
  Global.m_clearInput =
      board && (board->isActing() || board->isPlayingEvents() || board->isDecided());
}

void zhandouView::leaveend() {
  m_maskTar->node().setActive(false);
}

// One exchange

void zhandouView::showAtkEftAnim() {
  m_hurtIdxs.clear();
  m_curAtkNum = m_curShowEftNum = 0;
  for (std::size_t shot = 0; shot < m_attkerList.size(); ++shot) {
    callLater(kBetweenShotsSeconds * static_cast<float>(shot), &zhandouView::showAtkEft);
    callLater(kFlightSeconds + engine::random().nextFloat(0, kFlightSpreadSeconds),
              &zhandouView::attackEftAnimaComplete);
  }
}

void zhandouView::showAtkEft() {
  PiecesLogic& figure = *m_attkerList[m_curAtkNum++];
  if (const std::string& sound = figure.mPiecesData.m_atkAudio; !sound.empty()) {
    AudioManager::playAudio(sound);
  }
  Node* shot = figure.getAttackEft(1, true);
  if (!shot) return;
  // On the muzzle it is scaled, aimed and mirrored with the figure.
  shot->setParent(figure.m_fireTransform ? figure.m_fireTransform.get() : &figure.node());
  shot->setLocalPosition(Vec3{0, 0, 0});
  shot->setLocalScale(1);
  shot->setLocalRotation(0);
  m_atkEftList.emplace_back(shot);
  m_atkEftName = figure.attackEffectName();
}

/// Each shot lands on the next figure, and the surplus on the last.
void zhandouView::attackEftAnimaComplete() {
  const std::size_t slot = m_curShowEftNum;
  m_curShowEftNum = std::min(slot + 1, m_hurterList.size() - 1);
  m_hurtIdxs.push_back(slot);

  const PiecesLogic& figure = *m_hurterList[slot];
  if (Skeleton* skeleton = figure.Animation()) {
    skeleton->clearTracks();
    skeleton->timeScale = kShakenSpeed;
  }
  Node& hit = *m_hurtEftList[slot];
  hit.setParent(&figure.node());
  hit.setLocalPosition(kHitOffset);
  const bool isSmallArms = m_attkerList.front()->isBubing();
  Skeleton& impact = playOnce(hit, isSmallArms ? "hurt1" : "hurt", kHitSpeed);
  if (slot == 0) impact.completed.connect(this, &zhandouView::hurtEftAnimaComplete);
}

void zhandouView::hurtEftAnimaComplete() {
  if (isleave) return;
  for (Node* hit : m_hurtEftList) hit->setActive(false);
  returnAttackEffects();

  showDamage(Global.m_aktVal, Global.m_atkCritical);
  const float maxHp = m_hurterList.front()->getMaxHp();
  const int survivors = calcNum(shareOf(m_hurterHP - Global.m_aktVal, maxHp));
  explodeAllBut(static_cast<std::size_t>(survivors));
  if (survivors > 0 && Global.m_isFanji) {
    change();
  } else {
    callLater(kAftermathSeconds, &zhandouView::leaveView);
  }
}

void zhandouView::showDamage(float damage, bool critical) {
  const Node& place =
      std::exchange(m_isFristShowDamage, false) ? *m_showDamagePosRight : *m_showDamagePosLeft;
  // On the stage that is not mirrored, whoever was hit.
  Node* number = createDamageNumber(static_cast<int>(damage), critical, m_atkPlan);
  if (!number) return;
  number->setPosition(place.position());
  number->setLocalPosition(number->localPosition() + kDamageOffset);
  number->setLocalScale(kDamageScale);
  tween::moveLocalY(*number, number->localPosition().y + kDamageRise, kDamageRiseSeconds);
  number->destroyAfter(kDamageSeconds);
}

/// Those that were hit fall first, and then the last ones of the row.
void zhandouView::explodeAllBut(std::size_t survivors) {
  for (std::size_t fallen = 0; survivors + fallen < m_hurterList.size(); ++fallen) {
    const std::size_t slot = fallen < m_hurtIdxs.size() ? m_hurtIdxs[fallen] : survivors + fallen;
    Node& figure = m_hurterList[slot]->node();
    figure.setActive(false);

    Node& explosion = *m_boom.at(slot);
    explosion.setPosition(Vec2(figure.position()));
    playOnce(explosion);
    AudioManager::playAudio("hmk_explosive");
  }
}

/// The sides trade roles for the counter-attack.
void zhandouView::change() {
  std::erase_if(m_hurterList, [](const PiecesLogic* figure) { return !figure->node().isActive(); });
  std::swap(m_attkerList, m_hurterList);
  std::swap(m_akterHP, m_hurterHP);
  Global.m_aktVal = Global.m_fanjiVal;
  Global.m_atkCritical = Global.m_atkBackCritical;
  Global.m_isFanji = false;
  showAtkEftAnim();
}

void zhandouView::returnAttackEffects() {
  for (Node* shot : std::exchange(m_atkEftList, {})) returnPooled(m_atkEftName, shot);
}

}  // namespace cvn

/*
 * Steps through the frames of a cut-scene in an upper or lower panel as the player taps. Opening
 * loads the frames, onStart finds the panels and shows the first frame, and each pointer release
 * then finishes the running text, shows the next frame or closes the view. mDoAction links these
 * steps: show raises it and the end of the text tween lowers it.
 */
#include "board/cinema_view.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "engine/io/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace cvn {
namespace {

constexpr float kUnfoldSeconds = 0.2f;
/// The portrait flickers like a wireless set tuning in.
constexpr float kFlickerSeconds = 0.1f;
constexpr int kFlickers = 10;

}  // namespace

void CinemaView::describe(engine::Schema& schema) {
  BaseUI::describe(schema);
  schema.field("mActiveObjAfterEnd", &CinemaView::mActiveObjAfterEnd);
}

CinemaView& CinemaView::open(int id) {
  auto& view = engine::instantiate<CinemaView>(kTemplate);
  view.setCinemaId(id);
  return view;
}

void CinemaView::setCinemaId(int id) {
  const Cinema* cinema = GameData.mCiname.find(id);
  if (!cinema) engine::logError("there is no cut-scene {}", id);
  // An unknown id becomes a cut-scene without frames, so the first nextCinema goes straight to end
  // and listeners still get the id.
  mCurCinema = cinema ? *cinema : Cinema{id, {}};
  mCinemaFrameIdx = 0;
  mDoAction = false;
  m_currentActiveCinemaIdx = id;
}

void CinemaView::onStart() {
  BaseUI::onStart();
  mCanvas = &node().child("Canvas");
  mUpRoot = &mCanvas->child("Panel/Image_up");
  mDownRoot = &mCanvas->child("Panel/Image_down");
  nextCinema();
}

void CinemaView::onPointerUp(const engine::PointerEvent& /*event*/) {
  nextCinema();
  AudioManager::playAudio("ui_click");
}

void CinemaView::nextCinema() {
  if (mDoAction) {
    engine::tween::complete(*tweenerText);
  } else if (mCinemaFrameIdx < mCurCinema.mFrames.size()) {
    show(mCurCinema.mFrames[mCinemaFrameIdx++]);
  } else if (!isDoomed()) {
    // The isDoomed test keeps a further tap on a view that is already going from raising the
    // callback twice.
    end();
  }
}

void CinemaView::show(const CinameFrame& frame) {
  const bool isUpper = frame.mPos == 0;
  mUpRoot->setActive(isUpper);
  mDownRoot->setActive(!isUpper);
  engine::Node& panel = isUpper ? *mUpRoot : *mDownRoot;
  panel.setLocalScale({0, 1});
  engine::tween::scaleX(panel, 1, kUnfoldSeconds);

  auto& portrait = panel.at<engine::Image>("Image");
  portrait.sprite = engine::Sprite::load(frame.mHeadIcon);
  portrait.visible = static_cast<bool>(portrait.sprite);
  // A quick tap can bring the next frame while the last flicker still runs on the same portrait.
  engine::tween::kill(portrait);
  portrait.color = engine::kGrey;
  engine::tween::color(portrait, engine::kWhite, kFlickerSeconds).loops(kFlickers);

  panel.at<engine::Text>("Text_name").text = frame.mName;
  tweenerText = &panel.at<engine::Text>("Text_content");
  tweenerText->text.clear();
  mDoAction = true;
  engine::tween::text(*tweenerText, frame.mContent, 0)
      .delay(kUnfoldSeconds)
      .then(this, &CinemaView::ActionCompelte);
}

void CinemaView::end() {
  engine::logInfo("The cut-scene {} is over", mCurCinema.mId);
  // Cleared before the callback, because a listener may open another cut-scene and its id must
  // survive.
  m_currentActiveCinemaIdx = -1;
  node().destroy();
  mEndCallBack(mCurCinema.mId);
  if (mActiveObjAfterEnd) mActiveObjAfterEnd->setActive(true);
}

}  // namespace cvn

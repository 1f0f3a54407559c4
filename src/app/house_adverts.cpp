#include "app/house_adverts.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

void HouseAdverts::showVideo() {
  instantiate<VideoCard>("Prefabs/host/video_card").play(m_events);
}

void VideoCard::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("m_countdown", &VideoCard::m_countdown)
      .field("m_bar", &VideoCard::m_bar)
      .field("m_column", &VideoCard::m_column)
      .handler("keyClose", &VideoCard::keyClose);
}

void VideoCard::play(VideoEvents events) {
  // Every showing must come to its end, or no further video could be asked for.
  node().keepAcrossScenes();
  m_events = std::move(events);
  m_events.opened();
  m_events.started();

  showTimeLeft(kSeconds);
  // The column travels to the mirror image of its starting point: from x = -300 it ends at 300.
  tween::moveLocalX(*m_column, -m_column->localPosition().x, kSeconds).ease(Ease::Linear);
  tween::value(*this, kSeconds, 0, kSeconds, [this](float seconds) { showTimeLeft(seconds); })
      .ease(Ease::Linear)
      .then(this, &VideoCard::finish);
}

void VideoCard::showTimeLeft(float seconds) {
  // Rounding up keeps the count above 0 until the time is over: with 1.2 seconds left it shows 2,
  // and the bar is 0.76 full.
  m_countdown->text = tr("key_video_countdown", static_cast<int>(std::ceil(seconds)));
  m_bar->setFillAmount(1 - seconds / kSeconds);
}

void VideoCard::finish() {
  m_events.ended();
  m_events.rewarded("house");
  keyClose();
}

void VideoCard::keyClose() {
  node().destroy();
  m_events.closed();
}

}  // namespace cvn

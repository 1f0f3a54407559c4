/*
 * Plays the animations of a shared rig, one pass at a time, and draws the pose they give. An
 * update moves the current playback on, reports a pass that has ended, then settles which moment
 * an ambient animation shows and steps any fade. Drawing changes none of this and prefers the held
 * ambient time to the running one. Playbacks point into the rig, so a change of rig must be
 * followed by new playbacks, as in `setData`.
 */
#include "engine/motion/skeleton.h"

#include <cmath>

#include "engine/io/log.h"
#include "engine/io/xml.h"
#include "engine/motion/rig.h"
#include "engine/motion/routine.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

/// Thirty sixtieths of a second must count as half a second, however they were rounded.
constexpr float kTimeTolerance = 1e-4f;

std::shared_ptr<const Rig> readSharedRig(std::string_view path) {
  try {
    if (auto rig = readRig(path)) return std::make_shared<Rig>(std::move(*rig));
  } catch (const ContentError& mistake) {
    logError("{}", mistake.what());
  }
  return nullptr;
}

}  // namespace

SkeletonData SkeletonData::load(std::string_view path) {
  auto& rigs = artLibrary().rigs;
  auto known = rigs.find(path);
  // A failed read is stored as null too, so a broken file is logged once and not read again while
  // the entry stands.
  if (known == rigs.end()) known = rigs.emplace(path, readSharedRig(path)).first;
  SkeletonData data;
  data.m_rig = known->second;
  return data;
}

std::optional<float> SkeletonData::lengthOf(std::string_view animation) const {
  const RigAnimation* found = m_rig ? m_rig->find(animation) : nullptr;
  return found ? std::optional(found->length) : std::nullopt;
}

void readField(const FieldText& field, SkeletonData& value) {
  value = SkeletonData::load(field.text);
  if (!value && !field.text.empty()) field.fail("the path of a skeleton");
}

void Skeleton::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("skeleton", &Skeleton::m_data)
      .field("animation", &Skeleton::m_defaultAnimation)
      .field("loop", &Skeleton::m_loopsDefault)
      .field("timeScale", &Skeleton::timeScale)
      .field("greyed", &Skeleton::greyed)
      .reads(&Skeleton::checkAnimation);
}

void Skeleton::checkAnimation(const XmlElement& element) {
  if (m_data && !m_defaultAnimation.empty() && !hasAnimation(m_defaultAnimation)) {
    throw ContentError(element.origin, "the skeleton has no animation " + m_defaultAnimation);
  }
}

void Skeleton::setData(SkeletonData data) {
  m_data = std::move(data);
  restart();
}

const std::string& Skeleton::defaultAnima() const {
  return m_defaultAnimation.empty() && m_data ? m_data.rig()->defaultAnimation : m_defaultAnimation;
}

void Skeleton::play(std::string_view name, bool loop) {
  m_current = playbackOf(name, loop);
  m_queue.clear();
  m_ambientTime.reset();
}

void Skeleton::queue(std::string_view name, bool loop) {
  // Behind a looping animation the new one waits just for the current pass, since `advance` looks
  // at the queue before it loops.
  if (m_current.ended) {
    play(name, loop);
  } else {
    m_queue.push_back(playbackOf(name, loop));
  }
}

void Skeleton::clearTracks() {
  m_current = {.ended = true};
  m_queue.clear();
  m_ambientTime.reset();
}

void Skeleton::restart() {
  play(defaultAnima(), m_loopsDefault);
}

void Skeleton::doFade(float from, float to, float time) {
  color.a = from;
  m_taregtAlpha = to;
  m_fadetime = time;
  // From 1 to 0 in 0.5 s is -2 per second. A time of zero leaves the speed at 0, and the next
  // `stepFade` puts alpha on the target.
  m_fadespd = time > 0 ? (to - from) / time : 0;
  m_dofade = true;
}

void Skeleton::doFadeWithDelay(float from, float to, float time, float delay) {
  startRoutine(fadeLater(from, to, time, delay));
}

Routine Skeleton::fadeLater(float from, float to, float time, float delay) {
  // The delay counts scene frames whatever `timeScale` is, while the fade after it follows
  // `timeScale`.
  co_await Seconds{delay};
  doFade(from, to, time);
}

void Skeleton::draw(Painter& painter) const {
  const Rig* rig = m_data.rig();
  if (!rig) return;
  // Flips y, which points down in pictures. At 0.01 units per pixel overall, an origin of (50, 80)
  // gives a shift of (-0.5, 0.8), which brings that point to the node's zero.
  const Vec2 scale = Vec2(1, -1) * rig->scale * painter.unitsPerPixel();
  const Affine toNode = Affine::of(-rig->origin * scale, scale);
  if (!painter.sees(toNode.bounds(rig->reach))) return;

  const std::vector<BonePose> poses =
      rig->pose(m_current.animation, m_ambientTime.value_or(m_current.time));
  Painter drawer = m_ambientTime ? painter.ambient() : painter;
  for (const std::size_t index : rig->drawingOrder) {
    const RigBone& bone = rig->bones[index];
    drawer.piece(bone.sprite, toNode * poses[index].place, toNode.origin,
                 {kWhite.withAlpha(poses[index].alpha), greyed, bone.additive});
  }
}

void Skeleton::onCreate() {
  // The creation hook of another component may have chosen an animation already.
  if (m_current.name.empty()) restart();
}

void Skeleton::onEnable() {
  if (m_current.name == defaultAnima()) m_current = playbackOf(m_current.name, m_current.loop);
  m_ambientTime.reset();
}

void Skeleton::onUpdate() {
  const float seconds = kFrameSeconds * timeScale;
  if (advance(seconds)) {
    // A listener may destroy this component, so no member is touched until the reference has been
    // checked.
    const Ref<Skeleton> self = this;
    completed();
    if (!self) return;
  }
  holdAmbientPose();
  if (m_dofade && m_data) stepFade(seconds);
}

Skeleton::Playback Skeleton::playbackOf(std::string_view name, bool loop) const {
  return {std::string(name), loop, m_data ? m_data.rig()->find(name) : nullptr};
}

bool Skeleton::advance(float seconds) {
  if (m_current.ended) return false;
  const float length = m_current.animation ? m_current.animation->length : 0;
  m_current.time += seconds;
  if (m_current.time < length - kTimeTolerance) return false;

  // A queued playback comes before `then`, and `then` before looping.
  if (!m_queue.empty()) {
    m_current = std::move(m_queue.front());
    m_queue.erase(m_queue.begin());
    m_ambientTime.reset();
  } else if (m_current.animation && !m_current.animation->then.empty()) {
    m_current = playbackOf(m_current.animation->then, true);
    m_ambientTime.reset();
  } else if (m_current.loop && length > 0) {
    // Carries the surplus over: 1.03 s into a loop of 1 s goes on at 0.03 s. A length of zero
    // cannot be divided by, so a missing animation ends instead, even when looped.
    m_current.time = std::fmod(m_current.time - length, length);
  } else {
    m_current.time = length;
    m_current.ended = true;
  }
  return true;
}

void Skeleton::holdAmbientPose() {
  const RigAnimation* animation = m_current.animation;
  if (!animation || !animation->ambient || m_current.ended) {
    m_ambientTime.reset();
    return;
  }
  // The first pose is taken at once; later ones wait for the shared ambient frame.
  if (m_ambientTime && !isAmbientFrame(scene().frame())) return;
  // On the grid of ambient steps, so that every pass shows the same few poses.
  constexpr float kStep = kAmbientFrames * kFrameSeconds;
  const float time = std::round(m_current.time / kStep) * kStep;
  // With steps of 0.1 s, 0.27 s shows the pose of 0.3 s. In an animation of 1.2 s, 1.17 s rounds
  // to the full length, which a loop shows as 0 and a single pass as its last pose.
  m_ambientTime = time < animation->length - kTimeTolerance ? time
                  : m_current.loop                          ? 0
                                                            : animation->length;
}

void Skeleton::stepFade(float seconds) {
  m_fadetime -= seconds;
  m_dofade = m_fadetime > kTimeTolerance;
  color.a = m_dofade ? color.a + m_fadespd * seconds : m_taregtAlpha;
}

}  // namespace engine

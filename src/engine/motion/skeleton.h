#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/signal.h"

namespace engine {

struct FieldText;
struct Rig;
struct RigAnimation;
struct XmlElement;

/// The bones and animations of a skeleton file (docs/content.md). Cheap to copy.
class SkeletonData {
 public:
  /// Empty when there is no such resource, or when it is malformed, which is logged.
  static SkeletonData load(std::string_view path);

  explicit operator bool() const { return m_rig != nullptr; }
  /// The length of that animation in seconds; none when it is missing.
  std::optional<float> lengthOf(std::string_view animation) const;

  const Rig* rig() const { return m_rig.get(); }

 private:
  std::shared_ptr<const Rig> m_rig;
};

void readField(const FieldText& field, SkeletonData& value);

/// Plays a skeleton, in the world or under a canvas:
///
///     <Skeleton skeleton="skeletons/effects/blast" animation="burst" loop="false"/>
///
/// It starts its default animation by itself, and again from the beginning whenever it is shown
/// anew. Time passes while it is running, whether or not it can be seen. An ambient animation holds
/// each pose until the next ambient frame.
class Skeleton final : public Graphic {
 public:
  static void describe(Schema& schema);

  /// Raised at the end of every pass of an animation. One that is missing ends in the next frame.
  Signal<> completed;
  float timeScale = 1;
  bool greyed = false;

  const SkeletonData& data() const { return m_data; }
  /// Shows another skeleton and starts its default animation.
  void setData(SkeletonData data);

  /// The animation that the template names, or else the skeleton's own default.
  const std::string& defaultAnima() const;
  /// The one that is playing or holding its last pose; empty when there is none.
  const std::string& animationName() const { return m_current.name; }
  bool hasAnimation(std::string_view name) const { return m_data.lengthOf(name).has_value(); }

  /// Replaces whatever is playing and queued.
  void play(std::string_view name, bool loop = false);
  /// Plays it when the pass of the one before it has ended.
  void queue(std::string_view name, bool loop = false);
  /// Stops, without a completion, and returns to the rest pose.
  void clearTracks();
  /// Plays the default animation from its beginning, as a new instance does. Listeners stay.
  void restart();
  void clearCompleteEvent() { completed.clear(); }

  /// Fades the whole skeleton, in animation time, in place of any fade that is running.
  void doFade(float from, float to, float time);
  void doFadeWithDelay(float from, float to, float time, float delay);

  void draw(Painter& painter) const override;

 private:
  struct Playback {
    std::string name;
    bool loop = false;
    const RigAnimation* animation = nullptr;
    float time = 0;
    bool ended = false;
  };

  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  void checkAnimation(const XmlElement& element);
  Playback playbackOf(std::string_view name, bool loop) const;
  /// Answers whether a pass has ended.
  bool advance(float seconds);
  void holdAmbientPose();
  void stepFade(float seconds);
  Routine fadeLater(float from, float to, float time, float delay);

  SkeletonData m_data;
  std::string m_defaultAnimation;
  bool m_loopsDefault = true;
  Playback m_current;
  std::vector<Playback> m_queue;
  /// The time of the pose that an ambient animation shows until its next step.
  std::optional<float> m_ambientTime;

  /// Whether a fade is running.
  bool m_dofade = false;
  /// The seconds left of it.
  float m_fadetime = 0;
  /// Its change of alpha per second.
  float m_fadespd = 0;
  /// The target alpha, at which it ends.
  float m_taregtAlpha = 1;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/motion/ease.h"
#include "engine/render/sprite.h"

namespace engine {

// Measures are picture pixels with y down, and degrees clockwise.

/// Where a bone stands in its parent's picture.
struct BoneState {
  Vec2 at;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

struct RigBone {
  std::string name;
  std::optional<std::size_t> parent;
  Sprite sprite;
  Vec2 pivot;
  BoneState rest;
  float z = 0;
  bool additive = false;
};

/// One value of one bone over time.
struct RigCurve {
  enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
  struct Key {
    float time;
    float value;
  };

  std::size_t bone = 0;
  Channel channel = Channel::X;
  /// None jumps from key to key.
  std::optional<Ease> ease;
  /// At least one, in the order of time.
  std::vector<Key> keys;

  float valueAt(float time) const;
};

struct RigAnimation {
  std::string name;
  float length = 0;
  std::vector<RigCurve> curves;
  /// A slow loop that plays while nothing else moves: it takes a step only in ambient frames.
  bool ambient = false;
  /// Plays, looping, once a pass of this one has ended with nothing queued; none when empty.
  std::string then;
};

struct BonePose {
  /// From the bone's picture to the skeleton's.
  Affine place;
  float alpha = 1;
};

struct Rig {
  /// Parents come before their children.
  std::vector<RigBone> bones;
  /// The bones that show something, from back to front.
  std::vector<std::size_t> drawingOrder;
  std::vector<RigAnimation> animations;
  std::string defaultAnimation;
  Vec2 origin;
  float scale = 1;
  /// Holds every pose.
  Rect reach;

  const RigAnimation* find(std::string_view animation) const;
  /// One for each bone; the rest pose without an animation.
  std::vector<BonePose> pose(const RigAnimation* animation, float time) const;
};

/// Reads the skeleton file at that resource path; none when it is missing. Throws `ContentError`.
std::optional<Rig> readRig(std::string_view path);

}  // namespace engine

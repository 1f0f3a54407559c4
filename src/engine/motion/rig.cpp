/*
 * Works out the place and opacity of each bone at a given time. `Rig::pose` copies the rest
 * states, lets each curve of the animation change one channel of one bone, and then chains the
 * results from parent to child. Without an animation it gives the rest pose.
 */
#include "engine/motion/rig.h"

#include <algorithm>

namespace engine {
namespace {

// Shifts and turns are added to the rest state and scales multiply it, so several curves on one
// channel combine. Alpha replaces the value instead, so there the last curve wins.
void apply(RigCurve::Channel channel, float value, BoneState& state) {
  using enum RigCurve::Channel;
  switch (channel) {
    case X:
      state.at.x += value;
      break;
    case Y:
      state.at.y += value;
      break;
    case Rotation:
      state.rotation += value;
      break;
    case Scale:
      state.scale *= value;
      break;
    case ScaleX:
      state.scale.x *= value;
      break;
    case ScaleY:
      state.scale.y *= value;
      break;
    case Alpha:
      state.alpha = std::clamp(value, 0.0f, 1.0f);
      break;
  }
}

}  // namespace

float RigCurve::valueAt(float time) const {
  // Finds the first key later than `time`. The keys must be sorted by time, and there must be at
  // least one, as the next line reads the first key.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  // Without an ease the curve moves in steps, holding each key's value until the next.
  if (next == keys.end() || !ease) return last.value;
  // The divisor is above zero, since last.time <= time < next->time. Between keys at 1 and 3, time
  // 2 gives the fraction 0.5.
  return std::lerp(last.value, next->value,
                   eased(*ease, (time - last.time) / (next->time - last.time)));
}

const RigAnimation* Rig::find(std::string_view animation) const {
  const auto found = std::ranges::find(animations, animation, &RigAnimation::name);
  return found == animations.end() ? nullptr : &*found;
}

std::vector<BonePose> Rig::pose(const RigAnimation* animation, float time) const {
  std::vector<BoneState> states(bones.size());
  std::ranges::transform(bones, states.begin(), &RigBone::rest);
  if (animation) {
    for (const RigCurve& curve : animation->curves) {
      // The bone index is not checked here, so each curve must name a bone of this rig.
      apply(curve.channel, curve.valueAt(time), states[curve.bone]);
    }
  }

  std::vector<BonePose> poses(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneState& state = states[i];
    Affine local = Affine::of(state.at, state.scale, state.rotation);
    // Shifts the bone so that its pivot lands on `state.at`: unscaled and unturned at (10, 0) with
    // pivot (2, 0), the origin becomes (8, 0).
    local.origin = local(-bones[i].pivot);
    // Parents must stand before their children in `bones`; otherwise the parent's pose would still
    // be the default one.
    const BonePose parent = bones[i].parent ? poses[*bones[i].parent] : BonePose{};
    // Alpha multiplies down the chain: 0.5 below a parent of 0.5 gives 0.25.
    poses[i] = {parent.place * local, parent.alpha * state.alpha};
  }
  return poses;
}

}  // namespace engine

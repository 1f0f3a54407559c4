/*
 * Turns a skeleton's XML into a `Rig` that can be posed and drawn. `readRig` has `readMerged`
 * fetch the element tree, with the skeletons it builds on folded in by `amend`, and reads it in
 * passes: bones, then animations, then the links between animations. The order matters, since
 * bones take their default pivot from the rig's origin and tracks look up bones by name. Sorting
 * and measuring come last, because they need the finished bones and animations.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/io/resources.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "engine/motion/rig.h"
#include "engine/motion/routine.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// `readMerged` counts from 0 and fails at a file of this depth that still names another, so a
// chain may hold nine files: the one asked for and eight below it.
constexpr int kDeepestUse = 8;

/// In the order of `RigCurve::Channel`.
constexpr std::array kChannels{"x"sv,       "y"sv,       "rotation"sv, "scale"sv,
                               "scale-x"sv, "scale-y"sv, "alpha"sv};
constexpr std::array kSkeletonAttributes{"use"sv, "picture"sv, "origin"sv, "scale"sv, "default"sv};
constexpr std::array kBoneAttributes{"name"sv,     "part"sv,  "picture"sv, "pivot"sv,
                                     "at"sv,       "scale"sv, "alpha"sv,   "z"sv,
                                     "rotation"sv, "blend"sv, "optional"sv};
// `step` maps to no ease, which is a valid answer, so `easeOf` throws for an unknown name instead
// of returning none.
constexpr std::array<std::pair<std::string_view, std::optional<Ease>>, 7> kEases{{
    {"linear", Ease::Linear},
    {"step", std::nullopt},
    {"in-quad", Ease::InQuad},
    {"out-quad", Ease::OutQuad},
    {"in-out-sine", Ease::InOutSine},
    {"in-back", Ease::InBack},
    {"out-back", Ease::OutBack},
}};

std::string textOf(const XmlElement& element, std::string_view name, std::string fallback = {}) {
  const std::string* value = element.find(name);
  if (value) return *value;
  return fallback;
}

/// "x,y", or one number for both.
Vec2 pairOf(const XmlElement& element, std::string_view name, Vec2 fallback) {
  const std::string* value = element.find(name);
  if (!value) return fallback;
  // Without a comma the front and the back are the same part, so "3" gives (3, 3). With "3,4,5"
  // both ends parse, and the count of parts rejects it.
  const auto numbers = split(*value, ',');
  const auto x = parseFloat(numbers.front());
  const auto y = parseFloat(numbers.back());
  if (!x || !y || numbers.size() > 2) {
    throw ContentError(element.origin, fmt::format("{} needs \"x,y\", not \"{}\"", name, *value));
  }
  return {*x, *y};
}

[[noreturn]] void failUnknown(const XmlAttribute& attribute) {
  throw ContentError(attribute.origin, fmt::format("unknown attribute \"{}\"", attribute.name));
}

void allowOnly(const XmlElement& element, const auto& names) {
  for (const XmlAttribute& attribute : element.attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) failUnknown(attribute);
  }
}

// Taking over another skeleton

XmlElement* findNamesake(XmlElement& parent, const XmlElement& wanted) {
  // Goes down only through elements of the wanted tag. Bones nested in bones are found at any
  // depth, while an animation met during a search for a bone is passed over with its tracks.
  for (XmlElement& child : parent.children) {
    if (child.tag != wanted.tag) continue;
    if (child.require("name") == wanted.require("name")) return &child;
    if (XmlElement* below = findNamesake(child, wanted)) return below;
  }
  return nullptr;
}

/// Writes `changes` over the element of `root` that has its name, or over `root` itself.
void amend(XmlElement& root, const XmlElement& changes) {
  // Looked up anew for each use, because adding a child may move elements and leave a kept
  // reference dangling. The search cannot fail: a bone gets here only after the branch below has
  // found its namesake.
  const auto target = [&]() -> XmlElement& {
    return changes.tag == root.tag ? root : *findNamesake(root, changes);
  };
  for (const XmlAttribute& attribute : changes.attributes) target().set(attribute);
  for (const XmlElement& child : changes.children) {
    // The search starts at the root, so a bone keeps its place in the base even when the change
    // nests it elsewhere. Bones are merged attribute by attribute, an unknown child is added with
    // its whole subtree, and anything else, such as an animation, is replaced whole.
    XmlElement* namesake = findNamesake(root, child);
    if (!namesake) {
      target().children.push_back(child);
    } else if (child.tag == "bone") {
      amend(root, child);
    } else {
      *namesake = child;
    }
  }
}

std::optional<XmlElement> readMerged(std::string_view path, int depth) {
  const std::string file = std::string(path) + ".xml";
  const auto text = resources().read(file);
  if (!text) return std::nullopt;
  XmlElement own = parseXml(*text, file);
  if (own.tag != "skeleton") throw ContentError(own.origin, "this is not a <skeleton>");

  const std::string* basePath = own.find("use");
  if (!basePath) return own;
  if (depth == kDeepestUse) throw ContentError(own.origin, "skeletons use each other in a circle");
  auto base = readMerged(*basePath, depth + 1);
  if (!base) throw ContentError(own.origin, fmt::format("no skeleton \"{}\"", *basePath));
  // The base is complete by now, so the nearer file wins: where A uses B and B uses C, B is
  // written over C and then A over the result.
  amend(*base, own);
  return base;
}

// Bones

Sprite spriteOf(const XmlElement& bone, const std::string& skeletonPicture) {
  const std::string part = textOf(bone, "part");
  if (part.empty() && textOf(bone, "picture").empty()) return {};
  const std::string path =
      textOf(bone, "picture", skeletonPicture) + (part.empty() ? "" : "#") + part;
  Sprite sprite = Sprite::load(path);
  // An optional bone without its picture stays in the rig with an empty sprite, so its children
  // and tracks still find it.
  if (!sprite && textOf(bone, "optional") != "true") {
    throw ContentError(bone.origin, fmt::format("no picture \"{}\"", path));
  }
  return sprite;
}

std::optional<std::size_t> indexOf(const Rig& rig, std::string_view bone) {
  const auto found = std::ranges::find(rig.bones, bone, &RigBone::name);
  if (found == rig.bones.end()) return std::nullopt;
  return static_cast<std::size_t>(found - rig.bones.begin());
}

void readBone(const XmlElement& element, std::optional<std::size_t> parent,
              const std::string& skeletonPicture, Rig& rig) {
  if (element.tag != "bone") {
    throw ContentError(element.origin, fmt::format("<{}> does not belong here", element.tag));
  }
  allowOnly(element, kBoneAttributes);
  RigBone bone{element.require("name"), parent, spriteOf(element, skeletonPicture)};
  if (indexOf(rig, bone.name)) {
    throw ContentError(element.origin, fmt::format("two bones are named \"{}\"", bone.name));
  }
  // The default is the pivot of the bone's own picture if it names one, and else the rig's origin.
  // `at` falls back to this pivot, so it must be settled first.
  bone.pivot = pairOf(element, "pivot", element.find("picture") ? bone.sprite.pivot() : rig.origin);
  bone.rest = {pairOf(element, "at", bone.pivot), element.getFloat("rotation", 0),
               pairOf(element, "scale", {1, 1}), element.getFloat("alpha", 1)};
  bone.z = element.getFloat("z", 0);
  bone.additive = textOf(element, "blend") == "add";

  // Children get the index, since the growing vector may move the bone itself. Adding the bone
  // before them is what keeps parents ahead of children.
  const std::size_t index = rig.bones.size();
  if (bone.sprite) rig.drawingOrder.push_back(index);
  rig.bones.push_back(std::move(bone));
  for (const XmlElement& child : element.children) readBone(child, index, skeletonPicture, rig);
}

// Animations

std::optional<Ease> easeOf(const XmlElement& track) {
  const std::string name = textOf(track, "ease", "linear");
  for (const auto& [known, ease] : kEases) {
    if (known == name) return ease;
  }
  throw ContentError(track.origin, fmt::format("unknown ease \"{}\"", name));
}

std::vector<RigCurve::Key> keysOf(const XmlAttribute& attribute) {
  std::vector<RigCurve::Key> keys;
  for (const std::string_view key : words(attribute.value)) {
    const auto halves = split(key, ':');
    const auto time = parseFloat(halves.front());
    const auto value = parseFloat(halves.back());
    // The count rejects "1", whose two halves would be the same number, and "1:2:3". Equal times
    // pass, as in "0.5:0 0.5:10".
    if (halves.size() != 2 || !time || !value || (!keys.empty() && *time < keys.back().time)) {
      throw ContentError(attribute.origin, fmt::format("\"{}\" is no time:value in order", key));
    }
    keys.push_back({*time, *value});
  }
  if (keys.empty()) throw ContentError(attribute.origin, "a track needs a key");
  return keys;
}

RigAnimation readAnimation(const XmlElement& element, const Rig& rig) {
  RigAnimation animation{element.require("name")};
  for (const XmlElement& track : element.children) {
    const std::string& boneName = track.require("bone");
    const auto bone = indexOf(rig, boneName);
    if (!bone) throw ContentError(track.origin, fmt::format("no bone \"{}\"", boneName));

    for (const XmlAttribute& attribute : track.attributes) {
      if (attribute.name == "bone" || attribute.name == "ease") continue;
      // The position in `kChannels` is cast to the enum, which ties the two orders together. A
      // track with `x` and `y` yields two curves that share one ease.
      const auto channel = std::ranges::find(kChannels, attribute.name);
      if (channel == kChannels.end()) failUnknown(attribute);
      animation.curves.push_back({*bone,
                                  static_cast<RigCurve::Channel>(channel - kChannels.begin()),
                                  easeOf(track), keysOf(attribute)});
      animation.length = std::max(animation.length, animation.curves.back().keys.back().time);
    }
  }
  // A written length wins over the last key, even when it is shorter: keys up to 1.2 s with a
  // length of 1 give 1 s.
  animation.length = element.getFloat("length", animation.length);
  animation.then = textOf(element, "then");
  if (const std::string* ambient = element.find("ambient")) {
    if (*ambient != "true" && *ambient != "false") {
      throw ContentError(element.origin,
                         fmt::format("ambient is true or false, not \"{}\"", *ambient));
    }
    animation.ambient = *ambient == "true";
  }
  // A loop off the grid of ambient steps would show other poses on each pass, and none of them
  // could be kept for the next.
  constexpr float kStep = kAmbientFrames * kFrameSeconds;
  // Counted in steps of 0.1 s: 1.2 s makes 12 and passes, give or take rounding, while 1.25 s
  // makes 12.5 and fails.
  constexpr float kTolerance = 1e-3f;
  const float steps = animation.length / kStep;
  if (animation.ambient && std::abs(steps - std::round(steps)) > kTolerance) {
    throw ContentError(element.origin,
                       fmt::format("an ambient animation lasts a whole number of steps of {} s, "
                                   "not {} s",
                                   kStep, animation.length));
  }
  return animation;
}

/// Samples the animations, and leaves a margin for what lies between the samples.
Rect reachOf(const Rig& rig) {
  constexpr int kSamples = 12;
  constexpr float kMargin = 0.15f;
  Rect reach{rig.origin, rig.origin};
  const auto include = [&](const std::vector<BonePose>& poses) {
    for (const std::size_t bone : rig.drawingOrder) {
      reach = reach.united(poses[bone].place.bounds({{0, 0}, rig.bones[bone].sprite.size()}));
    }
  };
  include(rig.pose(nullptr, 0));
  for (const RigAnimation& animation : rig.animations) {
    for (int i = 0; i <= kSamples; ++i) {
      include(rig.pose(&animation, animation.length * static_cast<float>(i) / kSamples));
    }
  }
  // A reach of 100 by 200 grows by 15 at the left and right and by 30 at the top and bottom.
  return {reach.min - reach.size() * kMargin, reach.max + reach.size() * kMargin};
}

}  // namespace

std::optional<Rig> readRig(std::string_view path) {
  const auto root = readMerged(path, 0);
  if (!root) return std::nullopt;
  allowOnly(*root, kSkeletonAttributes);

  const std::string picture = textOf(*root, "picture");
  Rig rig{.defaultAnimation = textOf(*root, "default"), .scale = root->getFloat("scale", 1)};
  rig.origin = root->find("origin") ? pairOf(*root, "origin", {}) : Sprite::load(picture).pivot();
  for (const XmlElement& child : root->children) {
    if (child.tag != "animation") readBone(child, std::nullopt, picture, rig);
  }
  for (const XmlElement& child : root->children) {
    if (child.tag == "animation") rig.animations.push_back(readAnimation(child, rig));
  }
  // Checked once all are read, so that an animation may name one further down, or itself.
  for (const XmlElement& child : root->children) {
    const std::string then = child.tag == "animation" ? textOf(child, "then") : "";
    if (!then.empty() && !rig.find(then)) {
      throw ContentError(child.origin, fmt::format("no animation \"{}\" to follow it", then));
    }
  }
  if (!rig.defaultAnimation.empty() && !rig.find(rig.defaultAnimation)) {
    throw ContentError(root->origin, fmt::format("no animation \"{}\"", rig.defaultAnimation));
  }

  // Sorts indices and leaves `bones` alone, since parents and curves refer to positions there.
  // Being stable, it keeps bones of equal z in the order they were read, children after their
  // parent.
  std::ranges::stable_sort(rig.drawingOrder, {}, [&](std::size_t i) { return rig.bones[i].z; });
  rig.reach = reachOf(rig);
  return rig;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/svg_source.h"

namespace engine {

struct Rig;

/// What a sprite shows: a drawing or plain pixels. Measures are picture pixels with y down.
struct Picture {
  std::string name;
  Vec2 size;
  Vec2 pivot;
  /// The unstretched borders: left, top, right, bottom.
  glm::vec4 slice{};
  /// Gives self-contained SVG; unset for a picture of pixels.
  std::function<std::string()> svg;
  std::vector<std::uint8_t> rgba;

  bool hasBorders() const { return slice != glm::vec4{}; }
};

/// The pictures and skeletons read so far. Those that could not be read are kept as null.
struct ArtLibrary {
  ArtLibrary();

  SvgSource source;
  std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
  std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs;
};

ArtLibrary& artLibrary();

}  // namespace engine

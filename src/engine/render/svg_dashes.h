#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The outline of a shape (`path`, `line`, `polyline`, `polygon`, `rect`, `circle` or `ellipse`)
/// as path data, from its attributes; nothing if it cannot be read.
std::optional<std::string> outlineOf(
    std::string_view shape, const std::function<std::string_view(std::string_view)>& attribute);

/// The dashes that a dash pattern leaves of the path data, each a subpath of its own, so that the
/// rasteriser need not dash. The pattern starts afresh on each subpath; one that cannot dash leaves
/// the path whole. Nothing if the path data cannot be read.
std::optional<std::string> dashesOf(std::string_view pathData, std::span<const float> pattern,
                                    float offset = 0);

}  // namespace engine

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace tools {

/// Something that a player could not have done, or that did not happen.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The active nodes at a loose path such as "ui_shopView/row[2]/btn_buy". Each name is looked for
/// at any depth below the one before it, children before deeper nodes; "*" is any child, and "[n]"
/// keeps the n-th match, counted from 0.
std::vector<engine::Node*> findNodes(std::string_view path);

/// Throws `Failure` unless there is exactly one.
engine::Node& findNode(std::string_view path);

/// A point of the screen at which a tap reaches the widget. Throws `Failure` when there is none.
engine::Vec2 tapPointOf(const engine::Node& widget);

/// The texts under a canvas that are neither empty, transparent nor out of view.
std::vector<const engine::Text*> visibleTexts();

/// The node and its active descendants, one to a line, with their rectangles and components.
std::string describeTree(const engine::Node& root);

}  // namespace tools

/*
 * Finds nodes of the running scene by path and decides whether and where a tap would reach them. A
 * path is resolved name by name from the scene's root, each step searching below the matches of
 * the last. For a tap, the visible parts of the widget are sampled at a few points, and each is
 * put to the engine's own hit test; when none works, the failure says why. The rest lists the
 * visible texts and prints a tree for error messages.
 */
#include "tools/dev/node_search.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"

namespace tools {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// Takes the matches among the direct children and goes deeper only if there are none, so a name in
// a path may skip levels. Each branch then stops at its own nearest match. Inactive nodes hide all
// that is below them.
void collectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
  const std::size_t before = found.size();
  for (const auto& child : parent.childList()) {
    if (child->isActive() && (name == "*" || child->name() == name)) found.push_back(child.get());
  }
  // Compared with the count on entry, since the list may already hold matches from other parents.
  if (found.size() > before) return;
  for (const auto& child : parent.childList()) {
    if (child->isActive()) collectNamed(*child, name, found);
  }
}

/// One name of a path, with its "[n]" if it has one.
std::vector<Node*> matchesBelow(const std::vector<Node*>& parents, std::string_view name) {
  std::optional<int> index;
  if (const auto open = name.rfind('['); open != name.npos && name.ends_with(']')) {
    // For "item[2]" the bracket is at 4 and the size is 7, so one character is read from position
    // 5: index 2, name "item". If the brackets hold no number, they stay part of the name.
    index = engine::parseInt(name.substr(open + 1, name.size() - open - 2));
    if (index) name = name.substr(0, open);
  }
  std::vector<Node*> found;
  for (const Node* parent : parents) collectNamed(*parent, name, found);
  if (!index) return found;
  // The index counts from zero over the matches of all the parents together; one out of range
  // gives no match, not an error.
  if (*index < 0 || *index >= std::ssize(found)) return {};
  return {found[static_cast<std::size_t>(*index)]};
}

/// The parts of the screen on which the widget and what hangs below it can be seen.
std::vector<Rect> visibleAreas(const Node& widget) {
  std::vector<Rect> areas;
  for (const engine::Canvas* canvas : engine::canvasesInOrder()) {
    engine::forEachGraphic(*canvas, [&](engine::Graphic& graphic, const engine::GraphicPose& pose) {
      if (&graphic.node() != &widget && !graphic.node().isWithin(widget)) return;
      // Clipped by what encloses the graphic, so a row scrolled out of its list leaves no area.
      const Rect area = graphic.node().worldRect().intersection(pose.clip);
      if (!area.empty()) areas.push_back(area);
    });
  }
  return areas;
}

/// The middle first.
std::vector<Vec2> pointsIn(const Rect& area) {
  std::vector<Vec2> points;
  // Nine points, for a widget whose middle is covered may still be free near its edges. An area of
  // 100x50 at the origin gives 50,25, then 20,25 and 80,25, before the other rows.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) points.push_back(area.min + area.size() * Vec2(x, y));
  }
  return points;
}

bool isAtOrWithin(const Node& node, const Node& ancestor) {
  return &node == &ancestor || node.isWithin(ancestor);
}

/// A widget that handles presses must get this one itself. Any other, such as a button's label or
/// the frame around one, only has to be part of what gets it.
bool tapReaches(const Node& widget, Vec2 point) {
  const Node* target = engine::pressTargetAt(point);
  if (!target) return false;
  if (widget.get<engine::PressHandler>()) return target == &widget;
  if (target->isWithin(widget)) return true;
  // The widget and its insides do not take the press, so the nearest handler above it has to be
  // the one that does.
  const Node* owner = &widget;
  while (owner && !owner->get<engine::PressHandler>()) owner = owner->parent();
  return owner == target;
}

std::string whyUnreachable(const Node& widget, Vec2 point) {
  const engine::Graphic* hit = engine::graphicAt(point);
  // Hitting an ancestor, such as the panel behind the widget, means that the widget's own graphics
  // let the touch through.
  const bool fallsThrough = !hit || (&hit->node() != &widget && widget.isWithin(hit->node()));
  if (fallsThrough) return "no graphic of it catches touches";
  const Node* target = engine::pressTargetAt(point);
  if (!isAtOrWithin(hit->node(), widget)) return "it is covered by " + hit->node().path();
  return target ? "the tap goes to " + target->path() : "nothing there reacts to a press";
}

std::optional<std::string> whyDead(const Node& target) {
  const auto* button = target.get<engine::Button>();
  // Only a running button is judged; other press handlers count as alive.
  if (!button || !button->isRunning()) return std::nullopt;
  if (!button->interactable) return "the button is not interactable";
  // Another press handler on the same node counts as a listener too.
  const bool isHeard = button->click || button->press || button->release ||
                       !button->clicked.empty() || !button->pressed.empty() ||
                       !button->released.empty() ||
                       target.getAll<engine::PressHandler>().size() > 1;
  if (!isHeard) return "nothing listens to the button";
  return std::nullopt;
}

void describeInto(std::string& text, const Node& node, int depth) {
  const Vec2 position = node.position();
  // The nested width indents by two spaces a level: a node at depth 2 starts after four.
  text +=
      fmt::format("{:{}}{} at {:.4g},{:.4g}", "", depth * 2, node.name(), position.x, position.y);
  if (const Vec2 size = node.worldRect().size(); size != Vec2()) {
    text += fmt::format(" size {:.0f},{:.0f}", size.x, size.y);
  }
  for (const auto& component : node.components()) {
    const engine::Schema* schema = engine::registry().find(*component);
    text += fmt::format(" <{}>", schema ? schema->name() : "?");
  }
  if (const auto* label = node.get<engine::Text>()) {
    // Line breaks in a label are escaped to keep each node on one line.
    text += fmt::format(" \"{}\"", engine::replaceAll(label->text, "\n", "\\n"));
  }
  text += '\n';
  for (const auto& child : node.childList()) {
    if (child->isActive()) describeInto(text, *child, depth + 1);
  }
}

}  // namespace

std::vector<Node*> findNodes(std::string_view path) {
  std::vector<Node*> found{&engine::scene().root()};
  for (const std::string_view name : engine::split(path, '/')) {
    // Empty parts are skipped, so a leading or doubled slash changes nothing, and an empty path
    // gives the root.
    if (!name.empty()) found = matchesBelow(found, name);
  }
  return found;
}

Node& findNode(std::string_view path) {
  const std::vector<Node*> found = findNodes(path);
  if (found.empty()) throw Failure(fmt::format("there is no active \"{}\"", path));
  // Refuses to pick one of several, so that a test does not quietly act on the wrong node; an
  // "[n]" in the path settles it.
  if (found.size() > 1) {
    throw Failure(fmt::format("\"{}\" is ambiguous: {} nodes match, from {} to {}", path,
                              found.size(), found.front()->path(), found.back()->path()));
  }
  return *found.front();
}

Vec2 tapPointOf(const Node& widget) {
  const auto failure = [&](std::string_view reason) {
    return Failure(fmt::format("cannot tap {}: {}", widget.path(), reason));
  };
  // The general causes are ruled out first, so that the reason given is the real one and not a
  // later symptom.
  if (!widget.isActiveInTree()) throw failure("it is inactive");
  if (!engine::widgets().acceptsInput()) throw failure("no event system is running");
  const std::vector<Rect> areas = visibleAreas(widget);
  if (areas.empty()) throw failure("it is off the screen, scrolled out of view or has no size");

  for (const Rect& area : areas) {
    for (const Vec2& point : pointsIn(area)) {
      if (!tapReaches(widget, point)) continue;
      // The first point that reaches the widget decides: if the button there is dead, the search
      // ends with that reason and tries no further points.
      if (const auto reason = whyDead(*engine::pressTargetAt(point))) throw failure(*reason);
      return point;
    }
  }
  // No point worked; the reason is worked out for the middle of the first visible area only.
  throw failure(whyUnreachable(widget, areas.front().center()));
}

std::vector<const engine::Text*> visibleTexts() {
  std::vector<const engine::Text*> texts;
  for (const engine::Canvas* canvas : engine::canvasesInOrder()) {
    engine::forEachGraphic(*canvas, [&](engine::Graphic& graphic, const engine::GraphicPose& pose) {
      const auto* text = dynamic_cast<const engine::Text*>(&graphic);
      if (!text || text->text.empty() || text->color.a <= 0) return;
      // A text without a size still shows, around its position.
      const Vec2 overlap = text->node().worldRect().intersection(pose.clip).size();
      // A negative side means that the text lies outside its clip; zero is let through here,
      // unlike in visibleAreas.
      if (overlap.x >= 0 && overlap.y >= 0) texts.push_back(text);
    });
  }
  return texts;
}

std::string describeTree(const Node& root) {
  std::string text;
  describeInto(text, root, 0);
  return text;
}

}  // namespace tools

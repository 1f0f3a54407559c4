/*
 * Arranges the children of a node in a line or a grid. A subclass turns the items into slots,
 * measured from the top left with y growing downwards; `arrange` derives the needed size from
 * them, fits the node if asked, and converts the slots to the node's upward y. `arrangeTree` works
 * from the leaves up, so that a layout measures children whose own layouts have already run.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

constexpr float kRoundingError = 0.01f;

/// The share of spare room that goes to the left of and above what is placed.
Vec2 shareBefore(Placement placement) {
  // The values run row by row, three to a row: 7, "bottom", gives column 1 and row 2, and so the
  // shares 0.5 and 1.
  const int index = static_cast<int>(placement);
  return Vec2(index % 3, index / 3) * 0.5f;
}

Vec2 sizeInLine(const Node& item) {
  // The minimum only raises the item's current size and never shrinks it.
  const auto* element = item.get<LayoutElement>();
  return glm::max(item.size(), element ? Vec2(element->minWidth, element->minHeight) : Vec2());
}

}  // namespace

void readField(const FieldText& field, Placement& value) {
  // The names must stay in the order of the enumerators, since the place in this list becomes the
  // value, on which `shareBefore` calculates.
  value = static_cast<Placement>(field.choice({"top-left", "top", "top-right", "left", "center",
                                               "right", "bottom-left", "bottom", "bottom-right"}));
}

void readField(const FieldText& field, Padding& value) {
  std::vector<float> sides;
  readField(field, sides);
  const std::size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) field.fail("one, two or four numbers");
  // The remainder repeats a short list: one number serves all four sides, and {10, 20} becomes
  // {10, 20, 10, 20}. The count is checked first, so it cannot be 0 here.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

void Layout::describe(Schema& schema) {
  schema.field("padding", &Layout::padding)
      .field("align", &Layout::align)
      .field("fitWidth", &Layout::fitWidth)
      .field("fitHeight", &Layout::fitHeight);
}

void Layout::onCreate() {
  widgets().layouts.emplace_back(this);
}

std::vector<Node*> Layout::items() const {
  std::vector<Node*> items = node().children();
  std::erase_if(items, [](const Node* child) {
    const auto* element = child->get<LayoutElement>();
    return !child->isActive() || (element && element->ignored);
  });
  return items;
}

Vec2 Layout::sizeAround(const std::vector<Rect>& slots) const {
  Vec2 extent;
  // Slots start at the origin, so the furthest corner is the size of the content.
  for (const Rect& slot : slots) extent = glm::max(extent, slot.max);
  return extent + padding.total();
}

Vec2 Layout::preferredSize() const {
  return sizeAround(slotsFor(items()));
}

void Layout::arrange() {
  const std::vector<Node*> nodes = items();
  const std::vector<Rect> slots = slotsFor(nodes);
  const Vec2 needed = sizeAround(slots);
  if (fitWidth || fitHeight) {
    const Vec2 size = node().size();
    node().setSize({fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y});
  }

  const Rect rect = node().rect();
  // The children hang on their anchors, which a new size has moved.
  if (std::exchange(m_arrangedRect, rect) != rect) m_placed.clear();
  m_placed.resize(nodes.size());

  // The spare room is split by alignment: 300 wide with 200 needed leaves 100, of which centring
  // puts 50 on the left. If the content is too large the share is negative, and centred content
  // sticks out on both sides.
  const Vec2 inset = Vec2(padding.left, padding.top) + (rect.size() - needed) * shareBefore(align);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Turns y over: with the top at 100 and an inset of 10, a slot from 0 to 30 gets its bottom
    // edge at 60.
    const Vec2 bottomLeft{rect.min.x + inset.x + slots[i].min.x,
                          rect.max.y - inset.y - slots[i].max.y};
    const Rect slot{bottomLeft, bottomLeft + slots[i].size()};
    // A child whose slot is unchanged is left alone, so a position that the game has given it
    // since then stands until the slot, the order or the node's rectangle changes.
    if (m_placed[i].item == nodes[i] && m_placed[i].slot == slot) continue;
    m_placed[i] = {nodes[i], slot};
    if (glm::distance(nodes[i]->size(), slots[i].size()) > kRoundingError) {
      nodes[i]->setSize(slots[i].size());
    }
    nodes[i]->setLocalPosition(bottomLeft + slots[i].size() * nodes[i]->pivot());
  }
}

void LineLayout::describe(Schema& schema) {
  Layout::describe(schema);
  schema.field("spacing", &LineLayout::spacing);
}

std::vector<Rect> LineLayout::slotsFor(const std::vector<Node*>& items) const {
  const int across = 1 - m_axis;
  float thickness = 0;
  // The thickest item is needed before any can be aligned across the line: in a thickness of 50, a
  // centred item of 30 starts at 10.
  for (const Node* item : items) thickness = std::max(thickness, sizeInLine(*item)[across]);

  std::vector<Rect> slots;
  Vec2 corner;
  for (const Node* item : items) {
    const Vec2 size = sizeInLine(*item);
    corner[across] = (thickness - size[across]) * shareBefore(align)[across];
    slots.push_back({corner, corner + size});
    // The last step adds a spacing too, but no slot follows it, so it does not count in the needed
    // size.
    corner[m_axis] += size[m_axis] + spacing;
  }
  return slots;
}

void GridLayout::describe(Schema& schema) {
  Layout::describe(schema);
  schema.field("cellSize", &GridLayout::cellSize)
      .field("spacing", &GridLayout::spacing)
      .field("columns", &GridLayout::columns);
}

std::vector<Rect> GridLayout::slotsFor(const std::vector<Node*>& items) const {
  const Vec2 pitch = cellSize + spacing;
  // The last column needs no spacing after it, so one is added: cells of 100 with spacing 10 in a
  // width of 320 give 330 / 110, which is 3 columns. The small extra keeps a rounding error from
  // losing one.
  const float width = node().size().x - padding.total().x + spacing.x + kRoundingError;
  const int perRow =
      columns > 0 ? columns : std::max(1, static_cast<int>(width / std::max(pitch.x, 1.0f)));

  std::vector<Rect> slots;
  for (int i = 0; i < std::ssize(items); ++i) {
    const Vec2 corner = Vec2(i % perRow, i / perRow) * pitch;
    slots.push_back({corner, corner + cellSize});
  }
  return slots;
}

void LayoutElement::describe(Schema& schema) {
  schema.field("minWidth", &LayoutElement::minWidth)
      .field("minHeight", &LayoutElement::minHeight)
      .field("ignored", &LayoutElement::ignored);
}

void arrangeTree(Node& root) {
  for (const auto& child : root.childList()) {
    if (child->isActive()) arrangeTree(*child);
  }
  // Comes before this node's parent is arranged, so that the parent's layout measures the text as
  // fitted.
  if (auto* text = root.get<Text>()) text->fitNode();
  if (auto* layout = root.get<Layout>(); layout && layout->isEnabled()) layout->arrange();
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A place in a rectangle. Templates write "top-left", "top", ... "center", ... "bottom-right".
enum class Placement {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

/// Written "all", "x,y" or "left,top,right,bottom".
struct Padding {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
};

struct FieldText;
void readField(const FieldText& field, Placement& value);
void readField(const FieldText& field, Padding& value);

/// Places the active children of its node in sibling order, at the end of every frame. It moves
/// them only when the arrangement changes, so they can be tweened in between.
class Layout : public Component {
 public:
  static void describe(Schema& schema);

  Padding padding;
  /// Where the children stand when there is room to spare.
  Placement align = Placement::TopLeft;
  // These resize the node to its children, as the content of a scroll view needs.
  bool fitWidth = false;
  bool fitHeight = false;

  /// The size that the children need, with the padding; valid at any time.
  Vec2 preferredSize() const;
  /// Arranges them now, for code that reads their places in the same frame.
  void arrange();

 protected:
  void onCreate() override;
  void onEnable() override { m_placed.clear(); }

  /// The rectangles of the items, measured from the top left of all of them with y down.
  virtual std::vector<Rect> slotsFor(const std::vector<Node*>& items) const = 0;

 private:
  struct Placed {
    Ref<Node> item;
    Rect slot;
  };

  std::vector<Node*> items() const;

  Vec2 sizeAround(const std::vector<Rect>& slots) const;

  std::vector<Placed> m_placed;
  Rect m_arrangedRect;
};

/// A row or a column of children, each at its own size.
class LineLayout : public Layout {
 public:
  static void describe(Schema& schema);

  float spacing = 0;

 protected:
  explicit LineLayout(int axis) : m_axis(axis) {}
  std::vector<Rect> slotsFor(const std::vector<Node*>& items) const override;

 private:
  int m_axis;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

/// Rows of equal cells, filled from the left; the children take the cells' size.
class GridLayout : public Layout {
 public:
  static void describe(Schema& schema);

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// 0 for as many as the node's width holds.
  int columns = 0;

 protected:
  std::vector<Rect> slotsFor(const std::vector<Node*>& items) const override;
};

/// What a child tells the layout of its parent.
class LayoutElement : public Component {
 public:
  static void describe(Schema& schema);

  // In a row or column the child is made at least this large.
  float minWidth = 0;
  float minHeight = 0;
  /// Leaves the child where it is, as for a background.
  bool ignored = false;
};

/// Fits the texts and runs the layouts of an active tree now, the innermost first.
void arrangeTree(Node& root);

}  // namespace engine

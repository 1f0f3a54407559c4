/*
 * Turns an XML element or an existing tree into a new tree of nodes, in two passes. The first
 * makes the nodes, sets their own values and attaches components, noting each with the source of
 * its fields. Only then does the second fill those fields, so that one may refer to a node that
 * comes later in the tree. The notes hold plain references, so the source must last until the call
 * ends.
 */
#include "engine/scene/node_builder.h"

#include <map>

#include "engine/io/log.h"
#include "engine/io/xml.h"

namespace engine {
namespace {

Rect anchorsFrom(const FieldText& field) {
  // Each value is the lower left and the upper right corner, as fractions of the parent.
  // "fill-top" runs from 0 to 1 in x with y at 1 for both, so it stretches in width only.
  static const std::map<std::string_view, Rect> kNamed = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
      {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
  };
  if (const auto found = kNamed.find(field.text); found != kNamed.end()) return found->second;
  // Any other text is read as four numbers, in the order left, bottom, right, top.
  std::array<float, 4> corners{};
  readField(field, corners);
  return {{corners[0], corners[1]}, {corners[2], corners[3]}};
}

}  // namespace

std::unique_ptr<Node> NodeBuilder::build(const XmlElement& root) {
  NodeBuilder builder;
  auto tree = builder.buildNode(root);
  for (const auto& [schema, component, element] : builder.m_toRead) schema.read(component, element);
  return tree;
}

std::unique_ptr<Node> NodeBuilder::buildNode(const XmlElement& element) {
  auto node = std::make_unique<Node>("");
  for (const XmlAttribute& attribute : element.attributes) {
    try {
      setAttribute(*node, attribute.name, {attribute.value, *node});
    } catch (const ContentError& error) {
      // A `ContentError` costs only the attribute that raised it; the rest of the tree is still
      // built.
      logError("{}: {}: {}", attribute.origin.text(), attribute.name, error.what());
    }
  }
  for (const XmlElement& child : element.children) {
    if (child.tag == "node") {
      node->adopt(buildNode(child));
    } else if (const Schema* schema = registry().find(child.tag)) {
      m_toRead.push_back({*schema, node->attach(schema->make()), child});
    } else {
      logError("{}: there is no component \"{}\"", child.origin.text(), child.tag);
    }
  }
  return node;
}

void NodeBuilder::setAttribute(Node& node, std::string_view name, const FieldText& value) {
  if (name == "name") return readField(value, node.m_name);
  if (name == "at") return readField(value, node.m_offset);
  if (name == "size") return readField(value, node.m_sizeDelta);
  if (name == "pivot") return readField(value, node.m_pivot);
  if (name == "scale") return readField(value, node.m_scale);
  if (name == "rotation") return readField(value, node.m_rotation);
  if (name == "active") return readField(value, node.m_active);
  if (name == "tag") return readField(value, node.m_tag);
  if (name == "layer") return readField(value, node.m_layer);
  if (name == "anchor") return node.setAnchors(anchorsFrom(value));
  // Caught in `buildNode`, which logs it with the place of the attribute.
  throw ContentError("neither an attribute of a node nor a parameter of the template that it uses");
}

std::unique_ptr<Node> NodeBuilder::copy(const Node& source) {
  NodeBuilder builder;
  auto tree = builder.copyNode(source);
  // By now `m_copies` pairs each copied node and component with its model, so a field that points
  // into the source tree can be turned to the copy, whichever was made first.
  for (const auto& [schema, component, model] : builder.m_toCopy) {
    schema.copy(model, component, builder.m_copies);
  }
  return tree;
}

std::unique_ptr<Node> NodeBuilder::copyNode(const Node& source) {
  auto node = std::make_unique<Node>(source.m_name);
  node->m_tag = source.m_tag;
  node->m_layer = source.m_layer;
  node->m_offset = source.m_offset;
  node->m_scale = source.m_scale;
  node->m_rotation = source.m_rotation;
  node->m_anchors = source.m_anchors;
  node->m_pivot = source.m_pivot;
  node->m_sizeDelta = source.m_sizeDelta;
  node->m_active = source.m_active;
  m_copies.pair(source, *node);

  for (const auto& model : source.m_components) {
    const Schema* schema = registry().find(*model);
    // A component whose class has no schema cannot be made here, so the copy goes without it.
    if (!schema) continue;
    Component& component = node->attach(schema->make());
    m_copies.pair(*model, component);
    m_toCopy.push_back({*schema, component, *model});
  }
  for (const auto& child : source.m_children) node->adopt(copyNode(*child));
  return node;
}

}  // namespace engine

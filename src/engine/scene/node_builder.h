#pragma once

#include <memory>
#include <vector>

#include "engine/scene/schema.h"

namespace engine {

/// Makes trees outside the scene. Fields are set only when the whole tree stands, so that they can
/// point anywhere in it.
class NodeBuilder {
 public:
  /// From an expanded template; logs each mistake.
  static std::unique_ptr<Node> build(const XmlElement& root);
  static std::unique_ptr<Node> copy(const Node& source);

 private:
  template <class Source>
  struct Unfilled {
    const Schema& schema;
    Component& component;
    const Source& source;
  };

  std::unique_ptr<Node> buildNode(const XmlElement& element);
  std::unique_ptr<Node> copyNode(const Node& source);
  static void setAttribute(Node& node, std::string_view name, const FieldText& value);

  std::vector<Unfilled<XmlElement>> m_toRead;
  std::vector<Unfilled<Component>> m_toCopy;
  CloneMap m_copies;
};

}  // namespace engine

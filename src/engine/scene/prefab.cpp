/*
 * Gets templates from the shared library and turns them into trees, in or out of the scene. A
 * failed load gives an empty `Prefab`, which callers must test for, since `build` throws on it.
 * Instances and clones alike are first built outside the scene and then handed to `admit`.
 */
#include "engine/scene/prefab.h"

#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene.h"

namespace engine {

Prefab Prefab::load(std::string_view path) {
  try {
    return Prefab(prefabLibrary().get(path));
  } catch (const ContentError& error) {
    logError("{}", error.what());
    return {};
  }
}

Prefab Prefab::parse(std::string_view xml, std::string_view name) {
  // Errors are not caught here, unlike in `load`, so the caller must expect them.
  return Prefab(std::make_shared<XmlElement>(prefabLibrary().expand(parseXml(xml, name))));
}

std::unique_ptr<Node> Prefab::build() const {
  if (!m_root) throw std::logic_error("an empty template cannot be instantiated");
  return NodeBuilder::build(*m_root);
}

Node& Prefab::instantiate(Node* parent) const {
  return scene().admit(build(), parent);
}

Node& instantiate(std::string_view path, Node* parent) {
  const Prefab prefab = Prefab::load(path);
  // Tested here so that the caller gets a `ContentError` and not the logic error of `build`.
  if (!prefab) throw ContentError(fmt::format("the template \"{}\" is missing or malformed", path));
  // A template opened on its own is a screen or a dialog: worth a line for whoever watches the log.
  if (!parent) logInfo("Opening {}", path);
  return prefab.instantiate(parent);
}

Node& clone(const Node& source, Node* parent) {
  return scene().admit(NodeBuilder::copy(source), parent);
}

std::optional<Bundle> Bundle::open(std::string_view name) {
  if (!resources().exists(name)) return std::nullopt;
  // With the slash in the prefix, the prefab "b" of the bundle "a" is loaded from "a/b".
  return Bundle(std::string(name) + '/');
}

Prefab Bundle::prefab(std::string_view name) const {
  return Prefab::load(m_prefix + std::string(name));
}

void Bundle::unload() const {
  prefabLibrary().forget(m_prefix);
}

}  // namespace engine

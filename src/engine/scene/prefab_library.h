#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/xml.h"

namespace engine {

/// Reads templates and writes out their includes, parameters, repeats and theme values.
class PrefabLibrary {
 public:
  /// Null when there is no such resource. Throws `ContentError`.
  std::shared_ptr<const XmlElement> get(std::string_view path);
  /// Throws `ContentError`.
  XmlElement expand(const XmlElement& source);
  /// Drops the cached templates whose path starts so.
  void forget(std::string_view prefix);

  /// The theme's value of that name, without the "@".
  std::optional<std::string> themeValue(std::string_view name);

 private:
  using Values = std::map<std::string, std::optional<XmlAttribute>, std::less<>>;

  const XmlElement* source(std::string_view path);
  const XmlElement* themeEntry(std::string_view tag, std::string_view name);
  XmlElement expandTemplate(const XmlElement& root, std::vector<XmlAttribute>& arguments,
                            int depth);
  XmlElement expandElement(const XmlElement& element, const Values& values, int depth);
  XmlElement expandInPlace(const XmlElement& element, const Values& values, int depth);
  void expandChildren(const XmlElement& element, const Values& values, int depth, XmlElement& into);
  void expandRepeat(const XmlElement& repeat, Values values, int depth, XmlElement& into);
  XmlElement include(XmlElement user, int depth);
  void applyTheme(XmlElement& element);

  std::map<std::string, XmlElement, std::less<>> m_sources;
  std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>> m_expanded;
};

PrefabLibrary& prefabLibrary();

}  // namespace engine

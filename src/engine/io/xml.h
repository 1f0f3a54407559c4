#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in a content file.
struct Origin {
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// "file:line".
  std::string text() const;
};

/// A mistake in something that a designer wrote.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ContentError(const Origin& origin, std::string_view problem);
};

struct XmlAttribute {
  std::string name;
  std::string value;
  Origin origin;
};

/// An element that remembers where it was written.
struct XmlElement {
  std::string tag;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  /// The character data directly inside it.
  std::string text;
  Origin origin;

  /// The attribute's value, or null when it is absent.
  const std::string* find(std::string_view name) const;
  /// Throws `ContentError` when it is absent.
  const std::string& require(std::string_view name) const;
  /// These throw `ContentError` when the attribute is there and no number.
  int getInt(std::string_view name, int fallback) const;
  float getFloat(std::string_view name, float fallback) const;

  /// Replaces the attribute of that name, or appends it.
  void set(XmlAttribute attribute);
  void erase(std::string_view name);
};

/// The root element of a UTF-8 document. Throws `ContentError`.
XmlElement parseXml(std::string_view document, std::string_view fileName);

}  // namespace engine

/*
 * Parses XML with pugixml and copies the tree into plain elements that own their strings and know
 * the file and line they came from. `parseXml` indexes the line breaks of the raw text, and
 * `convert` then walks the nodes recursively and looks up the line of each element. The lookups by
 * name work on these copies alone, and what they throw carries the element's origin, so a message
 * points to the place in the file.
 */
#include "engine/io/xml.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/io/text.h"

namespace engine {
namespace {

/// Turns offsets into a document into its line numbers.
class LineIndex {
 public:
  // All origins of a document share this one copy of the file name, which lives as long as any of
  // them.
  LineIndex(std::string_view document, std::string_view fileName)
      : m_file(std::make_shared<std::string>(fileName)) {
    // Gathered from front to back, so the offsets are sorted as the binary search in `at` needs
    // them.
    for (auto at = document.find('\n'); at != std::string_view::npos;
         at = document.find('\n', at + 1)) {
      m_lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  Origin at(std::ptrdiff_t offset) const {
    return {m_file, 1 + static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) -
                                         m_lineEnds.begin())};
  }

 private:
  std::shared_ptr<const std::string> m_file;
  std::vector<std::ptrdiff_t> m_lineEnds;
};

XmlElement convert(const pugi::xml_node& node, const LineIndex& lines) {
  XmlElement element{.tag = node.name(), .origin = lines.at(node.offset_debug())};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // pugixml accepts repeated attributes. Refusing them here keeps names unique, so `find` has
    // one possible answer.
    if (element.find(attribute.name())) {
      throw ContentError(element.origin,
                         fmt::format("the attribute \"{}\" is repeated", attribute.name()));
    }
    // An attribute gets the line of its element, even when the tag runs over several lines.
    element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(convert(child, lines));
    } else {
      // The text around child elements is joined: "a<b/>c" gives "ac". Comments add nothing, as
      // the default options leave them out of the tree.
      element.text += child.value();
    }
  }
  return element;
}

template <class Number>
Number numberIn(const XmlElement& element, std::string_view name, Number fallback,
                std::optional<Number> (*parse)(std::string_view)) {
  // An absent attribute gives the fallback, but one that is there and unreadable throws, so a
  // typing error does not pass as the default.
  const std::string* text = element.find(name);
  if (!text) return fallback;
  if (const auto number = parse(*text)) return *number;
  throw ContentError(element.origin,
                     fmt::format("{}=\"{}\" is not the kind of number expected", name, *text));
}

}  // namespace

std::string Origin::text() const {
  return fmt::format("{}:{}", file ? *file : "", line);
}

ContentError::ContentError(const Origin& origin, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", origin.text(), problem)) {}

const std::string* XmlElement::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// The reference points into `attributes`, so changing or erasing attributes can invalidate it.
const std::string& XmlElement::require(std::string_view name) const {
  if (const std::string* value = find(name)) return *value;
  throw ContentError(origin, fmt::format("<{}> lacks \"{}\"", tag, name));
}

int XmlElement::getInt(std::string_view name, int fallback) const {
  return numberIn(*this, name, fallback, parseInt);
}

float XmlElement::getFloat(std::string_view name, float fallback) const {
  return numberIn(*this, name, fallback, parseFloat);
}

void XmlElement::set(XmlAttribute attribute) {
  // A replaced attribute keeps its place in the order but takes over the new origin along with the
  // value.
  const auto found = std::ranges::find(attributes, attribute.name, &XmlAttribute::name);
  (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

void XmlElement::erase(std::string_view name) {
  std::erase_if(attributes,
                [name](const XmlAttribute& attribute) { return attribute.name == name; });
}

XmlElement parseXml(std::string_view document, std::string_view fileName) {
  // Line breaks inside attribute values are kept as they are written.
  constexpr unsigned kOptions = pugi::parse_default & ~pugi::parse_wconv_attribute;
  // Must be built from the same bytes that are parsed, as pugixml reports its positions as offsets
  // into them.
  const LineIndex lines(document, fileName);
  pugi::xml_document parsed;
  // `load_buffer` works on its own copy, so the caller's text stays as it is. Naming the encoding
  // stops pugixml from guessing another and converting, which would shift the offsets.
  const auto result =
      parsed.load_buffer(document.data(), document.size(), kOptions, pugi::encoding_utf8);
  if (!result) throw ContentError(lines.at(result.offset), result.description());
  return convert(parsed.document_element(), lines);
}

}  // namespace engine

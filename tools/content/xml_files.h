#pragma once

#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tools {

/// The XML files below a folder, kept with their text so that any node can be traced to its line.
class XmlFiles {
 public:
  /// Reads the files in the order of their paths. Each must have the root element `root`.
  XmlFiles(const std::filesystem::path& folder, std::string_view root);

  /// The children of all the root elements.
  std::vector<pugi::xml_node> entries() const;

  /// "file:line".
  std::string placeOf(pugi::xml_node node) const;

  [[noreturn]] void fail(pugi::xml_node node, std::string_view message) const;

 private:
  struct File {
    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;

    std::string placeAt(std::ptrdiff_t offset) const;
  };

  std::list<File> m_files;
};

/// Writes the document, creating its folder when needed.
void saveXml(const pugi::xml_document& document, const std::filesystem::path& path);

}  // namespace tools

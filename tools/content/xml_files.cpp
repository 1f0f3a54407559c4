/*
 * Loads the XML files below a folder and keeps each parsed document beside its source text. Nodes
 * handed out by the class belong to those documents, so they are valid only as long as it lives.
 * To report a place, a node is traced to its document through the root, and its offset is turned
 * into a line of the kept text.
 */
#include "tools/content/xml_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace tools {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> xmlPathsBelow(const fs::path& folder) {
  std::vector<fs::path> paths;
  if (!fs::is_directory(folder)) return paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

XmlFiles::XmlFiles(const fs::path& folder, std::string_view root) {
  for (const auto& path : xmlPathsBelow(folder)) {
    // The file joins the list before it is parsed, because `fail` searches the list for the
    // document of the node.
    File& file = m_files.emplace_back();
    file.path = path;
    // Binary mode keeps the bytes as they are on disk, so that the parser's offsets fit the text.
    std::ifstream stream(path, std::ios::binary);
    file.text.assign(std::istreambuf_iterator<char>(stream), {});
    const auto result = file.document.load_buffer(file.text.data(), file.text.size());
    if (!result) {
      throw std::runtime_error(
          fmt::format("{}: {}", file.placeAt(result.offset), result.description()));
    }
    const auto element = file.document.document_element();
    if (element.name() != root) fail(element, fmt::format("the root element must be <{}>", root));
  }
}

std::vector<pugi::xml_node> XmlFiles::entries() const {
  std::vector<pugi::xml_node> nodes;
  for (const File& file : m_files) {
    const auto root = file.document.document_element();
    nodes.insert(nodes.end(), root.begin(), root.end());
  }
  return nodes;
}

std::string XmlFiles::placeOf(pugi::xml_node node) const {
  // The node must belong to one of these files, since the search is taken to succeed.
  const auto file = std::ranges::find(m_files, node.root(),
                                      [](const File& each) { return each.document.root(); });
  return file->placeAt(node.offset_debug());
}

void XmlFiles::fail(pugi::xml_node node, std::string_view message) const {
  throw std::runtime_error(fmt::format("{}: {}", placeOf(node), message));
}

std::string XmlFiles::File::placeAt(std::ptrdiff_t offset) const {
  const auto before = std::string_view(text).substr(0, static_cast<size_t>(offset));
  return fmt::format("{}:{}", path.string(), 1 + std::ranges::count(before, '\n'));
}

void saveXml(const pugi::xml_document& document, const fs::path& path) {
  fs::create_directories(path.parent_path());
  if (!document.save_file(path.c_str(), "  ")) {
    throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
}

}  // namespace tools

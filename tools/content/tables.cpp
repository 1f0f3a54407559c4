#include "tools/content/tables.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "tools/content/table_layouts.h"
#include "tools/content/xml_files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using Node = pugi::xml_node;

constexpr std::array kLanguages{"en", "ch", "de"};
/// Attributes that steer the build and are allowed beside a table's columns.
constexpr std::array kSteering{"key"sv, "use"sv, "table"sv, "each"sv};
/// Presets and placeholders that nest deeper than this go round in a circle.
constexpr int kMaxNesting = 16;
/// Messages that the code looks up by itself are kept apart from the labels of the templates.
constexpr auto kCodeMessagePrefix = "key_trs_"sv;

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

bool isNamed(Node node, std::string_view name) {
  return node.name() == name;
}

std::string translation(const XmlFiles& files, Node text, const char* language) {
  std::string value = text.attribute(language).value();
  if (value.empty()) files.fail(text, fmt::format("the text lacks the language '{}'", language));
  return value;
}

/// A row or one of its items, with everything that it inherits from.
struct Row {
  /// The element itself, then ever more general ones. The first that has a column gives its cell.
  std::vector<Node> layers;
  /// What `{n}` stands for: an item's position, or the number that a row's `each` has reached.
  int n = 0;

  Node node() const { return layers.front(); }
};

/// The ids of a table's rows, and the keys by which other rows may name them.
struct Index {
  std::set<int> ids;
  std::map<std::string, int, std::less<>> idByKey;
};

class TableBuilder {
 public:
  explicit TableBuilder(const fs::path& folder) : m_files(folder, "tables") {
    for (Node entry : m_files.entries()) declare(entry);
    for (Node entry : m_files.entries()) {
      if (!isNamed(entry, "rows")) continue;
      const TableLayout& layout = layoutOf(entry);
      const Node defaults = m_defaults[std::string(layout.name)];
      collectRows(layout, entry, defaults ? layersOf(defaults, {}) : std::vector<Node>{});
    }
    for (const TableLayout& layout : tableLayouts()) {
      if (!layout.shared) index(layout);
    }
  }

  void write(const fs::path& folder) {
    for (const TableLayout& layout : tableLayouts()) {
      const auto file = fmt::format("{}.xml", layout.name);
      if (layout.shared) {
        saveXml(build(layout, kLanguages.front()), folder / file);
        continue;
      }
      for (const char* language : kLanguages) {
        saveXml(build(layout, language), folder / language / file);
      }
    }
  }

 private:
  using NodesByName = std::map<std::string, Node, std::less<>>;

  // Reading the sources

  void declare(Node entry) {
    if (isNamed(entry, "value")) {
      define(m_values, entry, "name");
    } else if (isNamed(entry, "preset")) {
      define(m_presets, entry, "key");
    } else if (isNamed(entry, "defaults")) {
      layoutOf(entry);
      define(m_defaults, entry, "table");
    } else if (!isNamed(entry, "rows")) {
      m_files.fail(entry, "expected <value>, <preset>, <defaults> or <rows>");
    }
  }

  void define(NodesByName& known, Node entry, const char* attribute) const {
    const std::string name = entry.attribute(attribute).value();
    if (name.empty()) m_files.fail(entry, fmt::format("'{}' is missing", attribute));
    if (const auto [first, isNew] = known.emplace(name, entry); !isNew) {
      m_files.fail(entry,
                   fmt::format("'{}' is already at {}", name, m_files.placeOf(first->second)));
    }
  }

  const TableLayout& layoutOf(Node entry) const {
    const std::string_view name = entry.attribute("table").value();
    const auto layout = std::ranges::find(tableLayouts(), name, &TableLayout::name);
    if (layout == tableLayouts().end()) m_files.fail(entry, fmt::format("no table '{}'", name));
    return *layout;
  }

  /// The node, the chain of presets that it uses, then what surrounds it.
  std::vector<Node> layersOf(Node node, const std::vector<Node>& outer) const {
    std::vector<Node> layers{node};
    while (const auto use = layers.back().attribute("use")) {
      const auto preset = m_presets.find(use.value());
      if (preset == m_presets.end()) {
        m_files.fail(layers.back(), fmt::format("no preset '{}'", use.value()));
      }
      if (std::ssize(layers) > kMaxNesting) m_files.fail(node, "presets use each other");
      layers.push_back(preset->second);
    }
    layers.insert(layers.end(), outer.begin(), outer.end());
    return layers;
  }

  void collectRows(const TableLayout& layout, Node group, const std::vector<Node>& outer) {
    const auto layers = layersOf(group, outer);
    for (Node child : group) {
      if (isNamed(child, "rows")) collectRows(layout, child, layers);
      if (!isNamed(child, "row")) continue;
      const auto [first, last] = rangeOf(child);
      for (int n = first; n <= last; ++n) {
        checkNames(layout, m_rows[layout.name].emplace_back(Row{layersOf(child, layers), n}));
      }
    }
  }

  std::pair<int, int> rangeOf(Node row) const {
    const std::string_view range = row.attribute("each").as_string("0..0");
    const auto dots = range.find("..");
    const auto first = parse<int>(range.substr(0, dots));
    const auto last = dots == range.npos ? std::nullopt : parse<int>(range.substr(dots + 2));
    if (!first || !last || *last < *first) m_files.fail(row, "'each' must read like 4..30");
    return {*first, *last};
  }

  /// A misspelt column would otherwise leave its default in force unnoticed.
  void checkNames(const TableLayout& layout, const Row& row) const {
    const auto columnNamed = [&](std::string_view name) -> const Column* {
      for (const auto* columns : {&layout.columns, &layout.itemColumns}) {
        const auto column = std::ranges::find(*columns, name, &Column::name);
        if (column != columns->end()) return &*column;
      }
      return nullptr;
    };
    for (Node layer : row.layers) {
      for (const auto attribute : layer.attributes()) {
        if (columnNamed(attribute.name()) || std::ranges::count(kSteering, attribute.name())) {
          continue;
        }
        m_files.fail(layer, fmt::format("{} has no column '{}'", layout.name, attribute.name()));
      }
      for (Node child : layer) {
        const bool isPart = isNamed(layer, "rows") ? isNamed(child, "rows") || isNamed(child, "row")
                                                   : layout.item && isNamed(child, "item");
        const Column* column = columnNamed(child.name());
        if (isPart || (column && column->type == CellType::Text)) continue;
        m_files.fail(child, fmt::format("{} has no text '{}'", layout.name, child.name()));
      }
    }
  }

  void index(const TableLayout& layout) {
    Index& index = m_indexes[layout.name];
    for (const Row& row : m_rows[layout.name]) {
      const auto id = parse<int>(cell(row, layout.columns.front(), kLanguages.front())).value();
      if (!index.ids.insert(id).second) {
        m_files.fail(row.node(), fmt::format("{} already has a row {}", layout.name, id));
      }
      // A key that comes from a preset may be common to many rows, and so names none of them.
      if (!row.node().attribute("key")) continue;
      const auto key = textOf(row, "key", kLanguages.front());
      if (!index.idByKey.emplace(key, id).second) {
        m_files.fail(row.node(), fmt::format("{} already has a row '{}'", layout.name, key));
      }
    }
  }

  // Working out a cell

  std::string inherited(const Row& row, const std::string& name, const char* language) const {
    if (name == "n") return std::to_string(row.n);
    for (Node layer : row.layers) {
      if (const auto attribute = layer.attribute(name.c_str())) return attribute.value();
      if (Node text = layer.child(name.c_str())) return translation(m_files, text, language);
    }
    m_files.fail(row.node(), fmt::format("'{}' is missing", name));
  }

  /// The row's value of that name with every `{column}` filled in.
  std::string textOf(const Row& row, const std::string& name, const char* language,
                     int depth = 0) const {
    if (depth > kMaxNesting) m_files.fail(row.node(), fmt::format("'{}' contains itself", name));
    std::string text = inherited(row, name, language);
    for (size_t open = 0; (open = text.find('{', open)) != text.npos;) {
      const auto close = text.find('}', open);
      if (close == text.npos) m_files.fail(row.node(), fmt::format("'{}' lacks a '}}'", name));
      const auto value = textOf(row, text.substr(open + 1, close - open - 1), language, depth + 1);
      text.replace(open, close - open + 1, value);
      open += value.size();
    }
    return text;
  }

  std::string cell(const Row& row, const Column& column, const char* language) const {
    const auto text = textOf(row, column.name, language);
    if (column.type == CellType::String || column.type == CellType::Text) return text;
    const auto numbers = numbersOf(row, column, text);
    if (column.type != CellType::Integers && numbers.find_first_of(",;") != numbers.npos) {
      m_files.fail(row.node(), fmt::format("'{}' takes one number", column.name));
    }
    return numbers;
  }

  /// The list with its `@values` and the keys of other rows turned into numbers.
  std::string numbersOf(const Row& row, const Column& column, std::string_view list,
                        int depth = 0) const {
    if (depth > kMaxNesting) m_files.fail(row.node(), fmt::format("'{}' contains itself", list));
    const auto end = list.find_first_of(",;");
    auto word = list.substr(0, end);
    word.remove_prefix(std::min(word.find_first_not_of(' '), word.size()));

    std::string numbers;
    if (!word.starts_with('@')) {
      numbers = numberOf(row, column, word);
    } else if (const auto value = m_values.find(word.substr(1)); value != m_values.end()) {
      numbers = numbersOf(row, column, value->second.attribute("value").value(), depth + 1);
    } else {
      m_files.fail(row.node(), fmt::format("no value '{}'", word));
    }
    if (end == list.npos) return numbers;
    return numbers + list[end] + numbersOf(row, column, list.substr(end + 1), depth);
  }

  std::string numberOf(const Row& row, const Column& column, std::string_view word) const {
    const auto integer = parse<int>(word);
    if (column.target.empty() || (integer && *integer < 0)) {
      if (integer || (column.type == CellType::Float && parse<float>(word))) {
        return std::string(word);
      }
      m_files.fail(row.node(), fmt::format("'{}' takes numbers, not '{}'", column.name, word));
    }
    const Index& target = m_indexes.at(column.target);
    if (integer && target.ids.contains(*integer)) return std::string(word);
    if (const auto named = target.idByKey.find(word); named != target.idByKey.end()) {
      return std::to_string(named->second);
    }
    m_files.fail(row.node(), fmt::format("{} has no row '{}'", column.target, word));
  }

  // Writing

  void fill(Node element, const Row& row, const std::vector<Column>& columns,
            const char* language) const {
    for (const Column& column : columns) {
      element.append_attribute(column.name) = cell(row, column, language).c_str();
    }
  }

  /// A row's items are those of the nearest layer that has any.
  std::vector<Row> itemsOf(const Row& row) const {
    const auto holder =
        std::ranges::find_if(row.layers, [](Node layer) { return !layer.child("item").empty(); });
    if (holder == row.layers.end()) m_files.fail(row.node(), "the row needs an <item>");
    std::vector<Row> items;
    for (Node item : holder->children("item")) {
      items.push_back({layersOf(item, row.layers), static_cast<int>(items.size())});
    }
    return items;
  }

  pugi::xml_document build(const TableLayout& layout, const char* language) {
    pugi::xml_document document;
    Node root = document.append_child(layout.root);
    for (const Row& row : m_rows[layout.name]) {
      Node element = root.append_child(layout.row);
      fill(element, row, layout.columns, language);
      if (!layout.item) continue;
      for (const Row& item : itemsOf(row)) {
        checkNames(layout, item);
        fill(element.append_child(layout.item), item, layout.itemColumns, language);
      }
    }
    return document;
  }

  XmlFiles m_files;
  NodesByName m_values;
  NodesByName m_presets;
  NodesByName m_defaults;
  std::map<std::string_view, std::vector<Row>> m_rows;
  std::map<std::string_view, Index> m_indexes;
};

void buildMessages(const fs::path& source, const fs::path& folder) {
  const XmlFiles files(source, "Msg");
  pugi::xml_document labels;
  pugi::xml_document codeMessages;
  labels.append_child("Msg");
  codeMessages.append_child("Msg");

  std::map<std::string, Node> seen;
  for (Node entry : files.entries()) {
    const std::string key = entry.attribute("key").value();
    if (!isNamed(entry, "Item") || key.empty()) files.fail(entry, "expected <Item key=\"...\">");
    if (const auto [first, isNew] = seen.emplace(key, entry); !isNew) {
      files.fail(entry, fmt::format("'{}' is already at {}", key, files.placeOf(first->second)));
    }
    auto& document = key.starts_with(kCodeMessagePrefix) ? codeMessages : labels;
    Node item = document.document_element().append_child("Item");
    item.append_attribute("id") = key.c_str();
    for (const char* language : kLanguages) {
      item.append_attribute(fmt::format("content_{}", language).c_str()) =
          translation(files, entry, language).c_str();
    }
  }
  saveXml(labels, folder / "msg.xml");
  saveXml(codeMessages, folder / "costonMsg.xml");
}

}  // namespace

void buildTables(const fs::path& content, const fs::path& out) {
  TableBuilder(content / "tables").write(out / "xmlData");
  buildMessages(content / "messages", out / "xmlData");
}

}  // namespace tools

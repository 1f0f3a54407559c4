/*
 * Compiles XML content into the tables and message lists below the output folder. The files under
 * the tables folder are first read into elements; named values, presets and defaults are
 * registered, then rows are collected and given their ids and keys. Other cells are worked out
 * during writing: a name is looked up through the layers that a row inherits from, its
 * placeholders are filled in, and references become ids of rows. That order lets a row refer to a
 * table that comes later. Maps and layers hold plain pointers into the elements, which must stay
 * in place until writing is done.
 */
#include "tools/content/tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "tools/content/table_layouts.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using Element = engine::XmlElement;
using ElementsByName = std::map<std::string, const Element*, std::less<>>;

// The first language also serves ids, keys and the shared tables. A language added here gets its
// own folder of tables, and the texts that are looked up must then contain it.
constexpr std::array kLanguages{"en"sv, "ch"sv, "de"sv};
/// Attributes that steer the build and are allowed beside a table's columns.
constexpr std::array kSteering{"key"sv, "use"sv, "table"sv, "each"sv};
/// Presets, values and placeholders that nest deeper than this go round in a circle.
constexpr int kMaxNesting = 16;
/// Messages that the code looks up by itself are kept apart from the labels of the templates.
constexpr auto kCodeMessagePrefix = "key_trs_"sv;

// Being noreturn, it lets callers use a pointer or iterator straight after the check that calls
// it.
template <class... Args>
[[noreturn]] void fail(const Element& at, fmt::format_string<Args...> problem, Args&&... args) {
  throw engine::ContentError(at.origin, fmt::format(problem, std::forward<Args>(args)...));
}

/// What the root elements of all the XML files below a folder hold, in the order of their paths.
std::vector<Element> readEntries(const fs::path& folder, std::string_view rootTag) {
  // The order in which a directory is iterated is unspecified. The sorted set makes the order of
  // rows and messages the same on every run.
  std::set<fs::path> paths;
  // A folder that does not exist gives no entries rather than an error.
  if (fs::is_directory(folder)) {
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
      if (file.path().extension() == ".xml") paths.insert(file.path());
    }
  }
  std::vector<Element> entries;
  for (const auto& path : paths) {
    Element root = engine::parseXml(engine::readTextFile(path).value_or(""), path.string());
    if (root.tag != rootTag) fail(root, "the root element must be <{}>", rootTag);
    std::ranges::move(root.children, std::back_inserter(entries));
  }
  return entries;
}

void save(const pugi::xml_document& document, const fs::path& path) {
  fs::create_directories(path.parent_path());
  if (!document.save_file(path.c_str(), "  ")) {
    throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
}

// The map keeps a pointer to the entry, so the entry must outlive it and must not move. On a
// duplicate the first definition stays in the map, and the message tells where it is.
void define(ElementsByName& known, const Element& entry, std::string_view attribute) {
  const auto [first, isNew] = known.emplace(entry.require(attribute), &entry);
  if (!isNew) fail(entry, "'{}' is already at {}", first->first, first->second->origin.text());
}

const Element* childOf(const Element& parent, std::string_view tag) {
  const auto child = std::ranges::find(parent.children, tag, &Element::tag);
  return child == parent.children.end() ? nullptr : &*child;
}

// An empty translation counts as a missing one.
const std::string& translation(const Element& text, std::string_view language) {
  const std::string* value = text.find(language);
  if (!value || value->empty()) fail(text, "the text lacks the language '{}'", language);
  return *value;
}

// Answers a reference into the shared list of layouts, so two layouts can be compared by address.
const TableLayout& layoutOf(const Element& entry) {
  const auto& name = entry.require("table");
  const auto layout = std::ranges::find(tableLayouts(), name, &TableLayout::name);
  if (layout == tableLayouts().end()) fail(entry, "no table '{}'", name);
  return *layout;
}

const Column* columnOf(const TableLayout& layout, std::string_view name) {
  // Row columns are searched before item columns, so a name found in both answers with the row's
  // column.
  for (const auto* columns : {&layout.columns, &layout.itemColumns}) {
    const auto column = std::ranges::find(*columns, name, &Column::name);
    if (column != columns->end()) return &*column;
  }
  return nullptr;
}

/// The numbers that a row's `each` counts through; a plain row is written once.
std::vector<int> repeatsOf(const Element& row) {
  const std::string* each = row.find("each");
  if (!each) return {0};
  // "4..30" gives the 27 numbers from 4 to 30, and "5..5" gives one. Without the dots there is no
  // last number, so a lone "5" is refused, as is a range that runs backwards.
  const auto dots = each->find("..");
  const auto first = engine::parseInt(each->substr(0, dots));
  const auto last = dots == each->npos ? std::nullopt : engine::parseInt(each->substr(dots + 2));
  if (!first || !last || *last < *first) fail(row, "'each' must read like 4..30");
  std::vector<int> numbers(static_cast<std::size_t>(*last - *first + 1));
  std::iota(numbers.begin(), numbers.end(), *first);
  return numbers;
}

/// An element, then ever more general ones. The first that has a column gives its cell.
using Layers = std::vector<const Element*>;

/// A row or one of its items, with everything that it inherits from.
struct Row {
  // The front is the row or item itself, so the list is never empty.
  Layers layers;
  /// What `{n}` stands for: an item's position, or the number that a row's `each` has reached.
  int n = 0;

  const Element& element() const { return *layers.front(); }

  std::string inherited(std::string_view name, std::string_view language) const {
    // The name `n` is taken before any layer is asked, so a column of that name could not be read.
    if (name == "n") return std::to_string(n);
    // Within one layer an attribute wins over a child element of the same name, and only a child
    // element depends on the language.
    for (const Element* layer : layers) {
      if (const std::string* value = layer->find(name)) return *value;
      if (const Element* text = childOf(*layer, name)) return translation(*text, language);
    }
    fail(element(), "'{}' is missing", name);
  }

  /// The value of that name with every `{column}` filled in.
  std::string text(std::string_view name, std::string_view language = kLanguages.front(),
                   int depth = 0) const {
    if (depth > kMaxNesting) fail(element(), "'{}' contains itself", name);
    std::string result = inherited(name, language);
    // With n = 3, "unit_{n}.png" has its brace at 5; the three characters become "3" and the
    // search goes on from 6. The inserted value was already expanded by the recursive call, so it
    // is stepped over and not scanned again.
    for (size_t open = 0; (open = result.find('{', open)) != result.npos;) {
      const auto close = result.find('}', open);
      if (close == result.npos) fail(element(), "'{}' lacks a closing brace", name);
      const auto value = text(result.substr(open + 1, close - open - 1), language, depth + 1);
      result.replace(open, close - open + 1, value);
      open += value.size();
    }
    return result;
  }
};

/// A misspelt column would otherwise leave its default in force unnoticed.
void checkNames(const TableLayout& layout, const Row& row) {
  // Presets and defaults are checked along with the row, so a preset may hold only names that suit
  // each table using it.
  for (const Element* layer : row.layers) {
    for (const auto& [name, value, origin] : layer->attributes) {
      // Item columns are accepted on a row as well, because its items inherit from it.
      if (columnOf(layout, name) || std::ranges::count(kSteering, name) > 0) continue;
      fail(*layer, "{} has no column '{}'", layout.name, name);
    }
    for (const Element& child : layer->children) {
      // A <rows> layer holds rows and further groups. Other layers may hold items, provided that
      // the layout has them.
      const bool isPart = layer->tag == "rows" ? child.tag == "rows" || child.tag == "row"
                                               : layout.item && child.tag == "item";
      // A child element carries translations, so it is accepted only for a column of type Text;
      // other columns have to be attributes.
      const Column* column = columnOf(layout, child.tag);
      if (isPart || (column && column->type == CellType::Text)) continue;
      fail(child, "{} has no text '{}'", layout.name, child.tag);
    }
  }
}

struct Table {
  std::vector<Row> rows;
  // The ids and keys of a shared layout stay empty, so its rows cannot be the target of a
  // reference.
  std::set<int> ids;
  std::map<std::string, int, std::less<>> idByKey;
};

class TableBuilder {
 public:
  explicit TableBuilder(const fs::path& folder) : m_entries(readEntries(folder, "tables")) {
    // All names are registered before any row is collected, so a preset may stand in a later file
    // than the rows that use it.
    for (const Element& entry : m_entries) declare(entry);
    for (const TableLayout& layout : tableLayouts()) {
      // The entry is made even for a table without rows, since later lookups use `at` and would
      // throw without it.
      Table& table = m_tables[layout.name];
      const auto defaults = m_defaults.find(layout.name);
      // Defaults go outermost, so that groups, presets and rows can override them. They may use
      // presets themselves.
      const Layers outer = defaults == m_defaults.end() ? Layers{} : layersOf(*defaults->second);
      for (const Element& entry : m_entries) {
        if (entry.tag == "rows" && &layoutOf(entry) == &layout) collect(table, entry, outer);
      }
      for (const Row& row : table.rows) {
        checkNames(layout, row);
        // Rows of a shared layout need neither a unique id nor a unique key.
        if (!layout.shared) index(table, row, layout);
      }
    }
  }

  // Tables are built and saved one after another, so a bad reference in a later table is reported
  // when earlier files have already been written.
  void write(const fs::path& folder) const {
    for (const TableLayout& layout : tableLayouts()) {
      const auto file = fmt::format("{}.xml", layout.name);
      if (layout.shared) {
        save(build(layout, kLanguages.front()), folder / file);
        continue;
      }
      for (const auto language : kLanguages)
        save(build(layout, language), folder / language / file);
    }
  }

 private:
  void declare(const Element& entry) {
    if (entry.tag == "value") {
      define(m_values, entry, "name");
    } else if (entry.tag == "preset") {
      define(m_presets, entry, "key");
    } else if (entry.tag == "defaults") {
      // Called for its check alone: it throws when the table does not exist.
      layoutOf(entry);
      define(m_defaults, entry, "table");
    } else if (entry.tag != "rows") {
      fail(entry, "expected <value>, <preset>, <defaults> or <rows>");
    }
  }

  /// The element, the presets that it uses with theirs, then what surrounds it.
  Layers layersOf(const Element& element, const Layers& outer = {}, int depth = 0) const {
    if (depth > kMaxNesting) fail(element, "the preset uses itself");
    Layers layers{&element};
    if (const std::string* use = element.find("use")) {
      // For use="a,b" the order is the element, a, the presets of a, b, the presets of b. Since
      // the first layer with a value wins, a overrides b. A preset reached twice does no harm, as
      // its second place is never decisive.
      for (const auto name : engine::split(*use, ',')) {
        const auto preset = m_presets.find(engine::trim(name));
        if (preset == m_presets.end()) fail(element, "no preset '{}'", name);
        std::ranges::copy(layersOf(*preset->second, {}, depth + 1), std::back_inserter(layers));
      }
    }
    std::ranges::copy(outer, std::back_inserter(layers));
    return layers;
  }

  void collect(Table& table, const Element& group, const Layers& outer) const {
    // An inner group comes before the outer ones in the layers and so overrides them.
    const Layers layers = layersOf(group, outer);
    for (const Element& child : group.children) {
      if (child.tag == "rows") collect(table, child, layers);
      if (child.tag != "row") continue;
      // A row with each="4..6" is stored three times with the same layers and n = 4, 5 and 6, so
      // that id="1{n}" gives 14, 15 and 16.
      for (const int n : repeatsOf(child)) table.rows.push_back({layersOf(child, layers), n});
    }
  }

  void index(Table& table, const Row& row, const TableLayout& layout) const {
    // The first column of a layout is its id. It is resolved while the tables are still being
    // filled, so it must not refer to rows of a later table.
    const int id = std::stoi(cell(row, layout.columns.front(), kLanguages.front()));
    if (!table.ids.insert(id).second)
      fail(row.element(), "{} has a row {} already", layout.name, id);
    // A key that comes from a preset may be common to many rows, and so names none of them.
    if (!row.element().find("key")) return;
    // The key is expanded first, so a repeated row can name its copies apart with `{n}`.
    if (const auto key = row.text("key"); !table.idByKey.emplace(key, id).second) {
      fail(row.element(), "{} has a row '{}' already", layout.name, key);
    }
  }

  std::string cell(const Row& row, const Column& column, std::string_view language) const {
    auto text = row.text(column.name, language);
    if (column.type == CellType::String || column.type == CellType::Text) return text;
    auto numbers = numbersOf(row, column, text);
    // The check follows the expansion, so a value that stands for a list is refused here too.
    if (column.type != CellType::Integers && numbers.find_first_of(",;") != numbers.npos) {
      fail(row.element(), "'{}' takes one number", column.name);
    }
    return numbers;
  }

  /// The list with its `@values` and the keys of other rows turned into numbers.
  std::string numbersOf(const Row& row, const Column& column, std::string_view list,
                        int depth = 0) const {
    // Only a step into an `@value` adds to the depth. The rest of a list is handled at the same
    // depth, so a long list does not count as nesting.
    if (depth > kMaxNesting) fail(row.element(), "'{}' contains itself", list);
    const auto end = list.find_first_of(",;");
    const auto word = engine::trim(list.substr(0, end));
    std::string numbers;
    if (!word.starts_with('@')) {
      numbers = numberOf(row, column, word);
    } else if (const auto value = m_values.find(word.substr(1)); value != m_values.end()) {
      // The content of a value is taken as written: it may name further values or keys, but
      // placeholders in it are not filled in.
      numbers = numbersOf(row, column, value->second->require("value"), depth + 1);
    } else {
      fail(row.element(), "no value '{}'", word);
    }
    if (end == list.npos) return numbers;
    // Separators are kept as they are. If pair is "1,2", the list "@pair;7" becomes "1,2;7".
    return numbers + list[end] + numbersOf(row, column, list.substr(end + 1), depth);
  }

  std::string numberOf(const Row& row, const Column& column, std::string_view word) const {
    const auto integer = engine::parseInt(word);
    // A negative integer passes even in a column that refers to a table, without a row of that id.
    if (column.target.empty() || (integer && *integer < 0)) {
      const bool fits = integer || (column.type == CellType::Float && engine::parseFloat(word));
      if (!fits) fail(row.element(), "'{}' takes numbers, not '{}'", column.name, word);
      return std::string(word);
    }
    const Table& target = m_tables.at(column.target);
    // An existing id wins over a key. A number that matches no id is still tried as a key before
    // it fails.
    if (integer && target.ids.contains(*integer)) return std::string(word);
    const auto named = target.idByKey.find(word);
    if (named == target.idByKey.end())
      fail(row.element(), "{} has no row '{}'", column.target, word);
    return std::to_string(named->second);
  }

  /// A row's items are those of the nearest layer that has any.
  std::vector<Row> itemsOf(const Row& row) const {
    // Items are not merged across layers: a single <item> in the row replaces all those of its
    // presets.
    const auto holder = std::ranges::find_if(
        row.layers, [](const Element* layer) { return childOf(*layer, "item") != nullptr; });
    if (holder == row.layers.end()) fail(row.element(), "the row needs an <item>");
    std::vector<Row> items;
    for (const Element& child : (*holder)->children) {
      if (child.tag != "item") continue;
      // The item's layers come before those of the row, so it inherits the row's attributes.
      // Positions start at 0, and an inherited text with `{n}` gets the item's position, not the
      // number of the row's `each`.
      items.push_back({layersOf(child, row.layers), static_cast<int>(items.size())});
    }
    return items;
  }

  pugi::xml_document build(const TableLayout& layout, std::string_view language) const {
    const auto fill = [&](pugi::xml_node node, const Row& row, const std::vector<Column>& columns) {
      for (const Column& column : columns) {
        // Attributes follow the order of the layout's columns. pugixml copies the string, so the
        // temporary may go at the end of the statement.
        node.append_attribute(column.name) = cell(row, column, language).c_str();
      }
    };
    pugi::xml_document document;
    auto root = document.append_child(layout.root);
    for (const Row& row : m_tables.at(layout.name).rows) {
      auto node = root.append_child(layout.row);
      fill(node, row, layout.columns);
      if (!layout.item) continue;
      for (const Row& item : itemsOf(row)) {
        // The constructor checks rows alone. An item's own attributes and presets are first seen
        // here.
        checkNames(layout, item);
        fill(node.append_child(layout.item), item, layout.itemColumns);
      }
    }
    return document;
  }

  // The three maps below and the layers of the rows point into this vector, so it must not change
  // after the constructor has filled it.
  std::vector<Element> m_entries;
  ElementsByName m_values;
  ElementsByName m_presets;
  ElementsByName m_defaults;
  std::map<std::string_view, Table> m_tables;
};

void buildMessages(const fs::path& source, const fs::path& folder) {
  pugi::xml_document labels;
  pugi::xml_document codeMessages;
  labels.append_child("Msg");
  codeMessages.append_child("Msg");

  const auto entries = readEntries(source, "Msg");
  // One map covers both documents, so a key must be unique across the two files together.
  ElementsByName seen;
  for (const Element& entry : entries) {
    if (entry.tag != "Item") fail(entry, "expected <Item>");
    define(seen, entry, "key");
    const auto& key = entry.require("key");
    auto& document = key.starts_with(kCodeMessagePrefix) ? codeMessages : labels;
    auto item = document.document_element().append_child("Item");
    item.append_attribute("id") = key.c_str();
    for (const auto language : kLanguages) {
      // Gives the attributes content_en, content_ch and content_de. A message that lacks one of
      // the languages stops the build.
      item.append_attribute(fmt::format("content_{}", language).c_str()) =
          translation(entry, language).c_str();
    }
  }
  save(labels, folder / "msg.xml");
  save(codeMessages, folder / "costonMsg.xml");
}

}  // namespace

void buildTables(const fs::path& content, const fs::path& out) {
  // The tables are complete on disk before the messages are read, so a mistake in a message leaves
  // them written.
  TableBuilder(content / "tables").write(out / "xmlData");
  buildMessages(content / "messages", out / "xmlData");
}

}  // namespace tools

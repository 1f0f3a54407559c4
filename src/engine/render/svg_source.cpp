/*
 * Composes self-contained SVG text from files that refer to one another through use elements,
 * palettes, gradients and variables. The library parses files on demand and keeps them, while a
 * new composer for every picture walks the target's tree, resolves references and gathers a body
 * and gradient definitions. Variables and opacity are shared state that scopes restore on leaving
 * an element, so declaring must come before writing attributes. Mistakes are thrown as runtime
 * errors, mostly with file and line. Elements and variable names point into parsed files, which
 * must outlive the composer.
 */
#include "engine/render/svg_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/render/svg_dashes.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr std::array kShapes{"path"sv, "rect"sv,    "circle"sv,  "ellipse"sv,
                             "line"sv, "polygon"sv, "polyline"sv};
constexpr std::array kGradients{"linearGradient"sv, "radialGradient"sv};
// Skipped with all that they contain when the tree is walked, so shapes inside defs appear only
// through a reference.
constexpr std::array kUndrawn{"defs"sv, "title"sv, "desc"sv};
/// Attributes that steer the composition and are never copied as they stand.
constexpr std::array kSteering{"id"sv, "style"sv, "href"sv, "xlink:href"sv};
/// Attributes of `<svg>` and `<use>` that would mean nothing on the group that replaces them.
constexpr std::array kPlacing{"x"sv,     "y"sv,           "width"sv,   "height"sv,
                              "xmlns"sv, "xmlns:xlink"sv, "viewBox"sv, "transform"sv};

bool isAmong(std::string_view name, const auto& names) {
  return std::ranges::find(names, name) != names.end();
}

std::string_view trimmed(std::string_view text) {
  constexpr auto kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The text before and after the first separator; all of it is "before" if there is none.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
  const auto at = text.find(separator);
  if (at == std::string_view::npos) return {trimmed(text), {}};
  return {trimmed(text.substr(0, at)), trimmed(text.substr(at + 1))};
}

/// The leading numbers of a list separated by commas or spaces.
std::vector<float> numbersIn(std::string_view text) {
  std::vector<float> numbers;
  for (size_t at = 0; (at = text.find_first_not_of(", ", at)) != std::string_view::npos;) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    // Stops at the first text that is no number and keeps what came before: "12 5,x 3" gives 12
    // and 5.
    if (error != std::errc{}) break;
    numbers.push_back(number);
    at = static_cast<size_t>(end - text.data());
  }
  return numbers;
}

/// Calls `visit(name, value)` for each declaration of a node's `style`.
void forEachDeclaration(pugi::xml_node node, const auto& visit) {
  for (std::string_view rest = node.attribute("style").value(); !rest.empty();) {
    const auto [declaration, following] = splitAt(rest, ';');
    // Splits at the first colon only, so a value may hold more of them. Empty declarations, as
    // after a doubled semicolon, are passed over.
    if (const auto [name, value] = splitAt(declaration, ':'); !name.empty()) visit(name, value);
    rest = following;
  }
}

// A parsed file. The text stays beside the document to turn offsets into line numbers, and the
// keys of the ids are views into the document's own strings.
struct File {
  std::string path;
  std::string text;
  pugi::xml_document document;
  std::map<std::string_view, pugi::xml_node> ids;

  [[noreturn]] void fail(std::ptrdiff_t offset, std::string_view problem) const {
    const auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    throw std::runtime_error(fmt::format("{}.svg:{}: {}", path, line, problem));
  }

  void indexIds(pugi::xml_node node) {
    const std::string_view id = node.attribute("id").value();
    // emplace refuses a second element with the same id, which would leave references to it
    // ambiguous.
    if (!id.empty() && !ids.emplace(id, node).second) {
      fail(node.offset_debug(), fmt::format("the id \"{}\" is given twice", id));
    }
    for (const pugi::xml_node child : node.children()) indexIds(child);
  }
};

std::unique_ptr<File> parseFile(const std::string& path, std::string text) {
  auto file = std::make_unique<File>();
  // Path and text are set before parsing because fail needs both to name the place of a mistake.
  file->path = path;
  file->text = std::move(text);
  if (const auto result = file->document.load_string(file->text.c_str()); !result) {
    file->fail(result.offset, result.description());
  }
  file->indexIds(file->document.document_element());
  return file;
}

/// A node together with the file in which its references are looked up.
struct Element {
  // Not owned: the file must outlive the element.
  const File* file = nullptr;
  pugi::xml_node node;

  Element sibling(pugi::xml_node other) const { return {file, other}; }
  Element root() const { return sibling(file->document.document_element()); }
  bool isRoot() const { return node == root().node; }
  std::string_view name() const { return node.name(); }

  /// The enclosing elements, outermost first.
  std::vector<Element> ancestors() const {
    std::vector<Element> chain;
    // The parent of the root element is the document node, which is no element and ends the walk.
    for (auto up = node.parent(); up.type() == pugi::node_element; up = up.parent()) {
      chain.insert(chain.begin(), sibling(up));
    }
    return chain;
  }

  [[noreturn]] void fail(std::string_view problem) const {
    file->fail(node.offset_debug(), problem);
  }

  /// An attribute that holds exactly `count` numbers; empty if the attribute is absent.
  std::vector<float> numbers(const char* attribute, size_t count) const {
    if (!node.attribute(attribute)) return {};
    auto values = numbersIn(node.attribute(attribute).value());
    if (values.size() != count) fail(fmt::format("{} needs {} number(s)", attribute, count));
    return values;
  }

  glm::vec2 canvasSize() const {
    // Read from the root even for an element deep inside, so a part is placed on the full canvas
    // of its file.
    const auto width = root().numbers("width", 1);
    const auto height = root().numbers("height", 1);
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
      root().fail("a picture needs a width and a height");
    }
    return {width[0], height[0]};
  }
};

SvgPicture pictureOf(const Element& target, std::string text) {
  // Size, pivot and slice come from the root of the target's file, so a part picked by id has the
  // same canvas and pivot as the whole picture.
  SvgPicture picture{.text = std::move(text), .size = target.canvasSize()};
  const auto pivot = target.root().numbers("data-pivot", 2);
  // The default is the centre, so a canvas of 64 by 32 gives 32,16.
  picture.pivot = pivot.empty() ? picture.size / 2.0f : glm::vec2(pivot[0], pivot[1]);
  if (const auto slice = target.root().numbers("data-slice", 4); !slice.empty()) {
    picture.slice = {slice[0], slice[1], slice[2], slice[3]};
  }
  return picture;
}

}  // namespace

/// The parsed files.
class SvgSource::Library {
 public:
  explicit Library(Reader reader) : m_reader(std::move(reader)) {}

  /// The element "path#id" or the root of "path". A bare "#id" lies in `home`.
  std::optional<Element> find(std::string_view reference, const File* home = nullptr) {
    const auto [path, id] = splitAt(reference, '#');
    // Without a home a bare id finds nothing, which is the case for the paths given to compose.
    const File* file = path.empty() ? home : load(std::string(path));
    if (!file) return std::nullopt;
    if (id.empty()) return Element{file, file->document.document_element()};
    const auto found = file->ids.find(id);
    if (found == file->ids.end()) return std::nullopt;
    return Element{file, found->second};
  }

  std::vector<std::string> paths() const {
    std::vector<std::string> paths;
    paths.reserve(m_files.size());
    for (const auto& entry : m_files) paths.push_back(entry.first);
    return paths;
  }

 private:
  const File* load(const std::string& path) {
    if (const auto known = m_files.find(path); known != m_files.end()) return known->second.get();
    // A file that the reader does not have is not remembered, so the reader is asked again next
    // time.
    auto text = m_reader(path);
    if (!text) return nullptr;

    // The right side of the assignment is evaluated first, so a parse error leaves no null entry
    // for later lookups to take for a missing file.
    return (m_files[path] = parseFile(path, std::move(*text))).get();
  }

  Reader m_reader;
  std::map<std::string, std::unique_ptr<File>> m_files;
};

/// Writes one picture.
class SvgSource::Composer {
 public:
  explicit Composer(Library& library) : m_library(library) {}

  std::string write(Element target) {
    // A part is drawn inside the groups that enclose it, so that their transforms, opacity and
    // variables still apply. A root has none.
    const auto ancestors = target.ancestors();
    for (const Element& ancestor : ancestors) {
      // Declared before the group is opened, as its attributes may use its own variables. No scope
      // is needed, since these hold for the whole picture.
      declare(ancestor, Binding::Own);
      openGroup(ancestor);
    }
    draw(target, Binding::Own);
    for (size_t open = ancestors.size(); open > 0; --open) m_body += "</g>";

    // The rasteriser reads in one pass, so gradients go ahead of the shapes that they fill.
    const glm::vec2 size = target.canvasSize();
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{}</svg>)",
        size.x, size.y, m_definitions, m_body);
  }

 private:
  /// Whether an element's variables hide those of its user, or only fill in what is unset.
  enum class Binding { Own, Default };

  struct Variable {
    // A view into a parsed document, whereas the value is owned because substitution builds new
    // text.
    std::string_view name;
    std::string value;
  };

  /// Undoes on leaving an element what entering it has set.
  class Scope {
   public:
    explicit Scope(Composer& composer)
        : m_composer(composer),
          m_variableCount(composer.m_variables.size()),
          m_opacity(composer.m_opacity) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      // Variables are only appended while a scope is open, so cutting the list to its old length
      // removes just those declared since.
      m_composer.m_variables.resize(m_variableCount);
      m_composer.m_opacity = m_opacity;
    }

   private:
    Composer& m_composer;
    size_t m_variableCount;
    float m_opacity;
  };

  void draw(Element element, Binding binding) {
    const auto name = element.name();
    if (isAmong(name, kUndrawn) || isAmong(name, kGradients)) return;

    // Taken before anything is declared, so that the element's variables and opacity end with it,
    // also on the early return for shapes.
    const Scope scope(*this);
    declare(element, binding);
    if (isAmong(name, kShapes)) {
      m_body += shapeOf(element);
      return;
    }
    if (name != "g" && name != "svg" && name != "use") {
      element.fail(fmt::format("<{}> cannot be drawn", name));
    }
    openGroup(element);
    if (name == "use") drawUsed(element);
    for (const pugi::xml_node child : element.node.children()) {
      if (child.type() == pugi::node_element) draw(element.sibling(child), Binding::Own);
    }
    m_body += "</g>";
  }

  void drawUsed(Element use) {
    follow(use, hrefOf(use), [&](Element target) {
      // The surroundings of the target fill in variables that the user has not set, so that a part
      // still works when it is used alone.
      for (const Element& ancestor : target.ancestors()) declare(ancestor, Binding::Default);
      // The variables of a root act as defaults: if the user sets --skin to red and the root sets
      // it to blue, the picture is drawn red. An inner element's own style wins over the user
      // instead.
      draw(target, target.isRoot() ? Binding::Default : Binding::Own);
    });
  }

  /// Calls `visit` with the element that `from` refers to, unless that closes a circle.
  void follow(Element from, const std::string& reference,
              const std::function<void(Element)>& visit) {
    const auto target = reference.empty() ? std::nullopt : m_library.find(reference, from.file);
    if (!target) from.fail(fmt::format("\"{}\" not found", reference));
    // Only references still being resolved are listed, so a part may be used many times side by
    // side but not inside itself.
    if (std::ranges::find(m_followed, target->node) != m_followed.end()) {
      from.fail(fmt::format("\"{}\" uses itself", reference));
    }
    m_followed.push_back(target->node);
    visit(*target);
    m_followed.pop_back();
  }

  std::string hrefOf(Element element) const {
    // The reference may contain variables. If both attributes are absent the text is empty, which
    // follow reports as not found.
    return valueOf(element, element.node.attribute("href") ? "href" : "xlink:href");
  }

  void openGroup(Element element) {
    // An opacity among these attributes also changes the running product, which the children then
    // build on.
    m_body += "<g" + attributesOf(element, kPlacing);
    if (const auto transform = transformOf(element); !transform.empty()) {
      m_body += fmt::format(R"( transform="{}")", transform);
    }
    m_body += '>';
  }

  std::string transformOf(Element element) const {
    // SVG applies the rightmost transform first, so the view box is fitted before the element is
    // moved to x and y, and its own transform comes last.
    std::string transform = valueOf(element, "transform");
    if (element.node.attribute("x") || element.node.attribute("y")) {
      transform +=
          fmt::format(" translate({},{})", valueOf(element, "x", "0"), valueOf(element, "y", "0"));
    }
    if (const auto box = element.numbers("viewBox", 4); !box.empty()) {
      const glm::vec2 size = element.canvasSize();
      // A view box of 10 10 32 32 on a canvas of 64 by 64 becomes scale(2,2) translate(-10,-10).
      transform += fmt::format(" scale({},{}) translate({},{})", size.x / box[2], size.y / box[3],
                               -box[0], -box[1]);
    }
    return transform;
  }

  using Attributes = std::map<std::string_view, std::string>;

  /// The element's attributes and style declarations, as plain attributes with final values.
  template <typename Names = std::array<std::string_view, 0>>
  Attributes finalAttributesOf(Element element, const Names& omitted = {}) {
    // The maps sort by name, so equal attributes give equal text in whatever order they were
    // written. The sharing of gradients rests on that.
    std::map<std::string_view, std::string_view> given;
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      given[attribute.name()] = attribute.value();
    }
    // Read after the attributes so that a style declaration replaces an attribute of the same
    // name, as in CSS.
    forEachDeclaration(element.node, [&](auto name, auto value) { given[name] = value; });

    Attributes attributes;
    for (const auto& [name, raw] : given) {
      if (name.starts_with("--") || name.starts_with("data-")) continue;
      if (isAmong(name, kSteering) || isAmong(name, omitted)) continue;
      // Variables are replaced first, because an opacity or a url may itself come from one.
      std::string value = substitute(raw, element);
      if (name == "opacity") value = fadeBy(value, element);
      if (value.starts_with("url(")) value = paintFor(value, element);
      attributes[name] = std::move(value);
    }
    return attributes;
  }

  template <typename Names = std::array<std::string_view, 0>>
  std::string attributesOf(Element element, const Names& omitted = {}) {
    return written(finalAttributesOf(element, omitted));
  }

  static std::string written(const Attributes& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes) text += fmt::format(R"( {}="{}")", name, value);
    return text;
  }

  /// The rasteriser bends the last dash of a curve with measures left over from other lines, which
  /// can streak across the picture, so a dashed stroke is written as its dashes.
  std::string shapeOf(Element element) {
    const std::string_view name = element.name();
    // Taken once and then copied, since a second call would multiply the opacity in again.
    Attributes attributes = finalAttributesOf(element);
    const auto pattern = attributes.find("stroke-dasharray");
    if (pattern == attributes.end() || trimmed(pattern->second) == "none") {
      return fmt::format("<{}{}/>", name, written(attributes));
    }
    const auto attribute = [&](std::string_view key) -> std::string_view {
      const auto found = attributes.find(key);
      return found == attributes.end() ? std::string_view() : std::string_view(found->second);
    };
    const auto offset = numbersIn(attribute("stroke-dashoffset"));
    // Works on the final attributes, so coordinates that came from variables are already numbers.
    const auto outline = outlineOf(name, attribute);
    const auto dashes = outline ? dashesOf(*outline, numbersIn(pattern->second),
                                           offset.empty() ? 0 : offset.front())
                                : std::nullopt;
    // A shape whose outline or path data cannot be read keeps its dash attributes and is written
    // whole.
    if (!dashes) return fmt::format("<{}{}/>", name, written(attributes));

    // Removed before the copy below, so that neither the fill nor the finished dashes are dashed
    // again.
    attributes.erase("stroke-dasharray");
    attributes.erase("stroke-dashoffset");
    std::string text;
    // The fill needs the whole outline, so it is written as the original shape without a stroke,
    // ahead of the dashes that lie over it.
    if (attribute("fill") != "none") {
      Attributes filled = attributes;
      filled["stroke"] = "none";
      text += fmt::format("<{}{}/>", name, written(filled));
    }
    for (const std::string_view shaping : {"d", "x", "y", "width", "height", "rx", "ry", "r", "cx",
                                           "cy", "x1", "y1", "x2", "y2", "points"}) {
      attributes.erase(shaping);
    }
    attributes["d"] = *dashes;
    // Filling the dashes would close each of them and colour the area that it cuts off.
    attributes["fill"] = "none";
    return text + fmt::format("<path{}/>", written(attributes));
  }

  /// The rasteriser lets an inner opacity replace an outer one, so the product is written out.
  std::string fadeBy(std::string_view opacity, Element element) {
    const auto factor = numbersIn(opacity);
    if (factor.empty()) element.fail("opacity needs a number");
    // The product stays in force for the children until the scope ends: 0.5 inside 0.5 is written
    // as 0.250.
    m_opacity *= factor[0];
    return fmt::format("{:.3f}", m_opacity);
  }

  /// Defines the gradient that `url` names, with the variables now in force, under an id of its
  /// own.
  std::string paintFor(std::string_view url, Element user) {
    // Takes what lies between the brackets, so "url(#glow) red" gives "#glow".
    const auto reference = splitAt(splitAt(url, '(').second, ')').first;
    std::string id;
    follow(user, std::string(reference), [&](Element gradient) {
      if (!isAmong(gradient.name(), kGradients)) {
        user.fail(fmt::format("\"{}\" is no gradient", reference));
      }
      // Keeps the gradient's variables from reaching the shape that is being written.
      const Scope scope(*this);
      for (const Element& ancestor : gradient.ancestors()) declare(ancestor, Binding::Default);
      declare(gradient, Binding::Own);
      // The text leaves out the id, so gradients that come out alike share one definition, while
      // one gradient under different variables gets several.
      const auto content =
          fmt::format("{}>{}</{}>", attributesOf(gradient), stopsOf(gradient), gradient.name());
      // The number is the size before insertion, so ids run g0, g1 and so on; for known text the
      // old number comes back.
      const auto [entry, isNew] = m_gradientIds.emplace(content, m_gradientIds.size());
      id = fmt::format("g{}", entry->second);
      if (isNew) m_definitions += fmt::format(R"(<{} id="{}"{})", gradient.name(), id, content);
    });
    return fmt::format("url(#{})", id);
  }

  /// A gradient without stops borrows those of the gradient that it refers to.
  std::string stopsOf(Element gradient) {
    std::string stops;
    for (const pugi::xml_node stop : gradient.node.children("stop")) {
      stops += fmt::format("<stop{}/>", attributesOf(gradient.sibling(stop)));
    }
    if (!stops.empty()) return stops;
    // Borrowed stops are written with the variables in force for the borrower. A gradient with
    // neither stops nor a reference fails here as not found.
    follow(gradient, hrefOf(gradient), [&](Element lender) { stops = stopsOf(lender); });
    return stops;
  }

  /// Sets the variables of the element's palette, then those of its own style.
  void declare(Element element, Binding binding) {
    // The count is taken once, before the palette is read, so the element's own style can still
    // hide what its palette has just set. Zero protects nothing.
    declare(element, binding == Binding::Default ? m_variables.size() : 0);
  }

  /// The first `protectedCount` variables in force are not hidden.
  void declare(Element element, size_t protectedCount) {
    // A palette may name a palette of its own, which is declared before it in the same way; follow
    // stops a circle of them.
    if (element.node.attribute("data-palette")) {
      follow(element, valueOf(element, "data-palette"),
             [&](Element palette) { declare(palette, protectedCount); });
    }
    forEachDeclaration(element.node, [&](std::string_view name, std::string_view raw) {
      if (!name.starts_with("--") || lookUp(name, protectedCount)) return;
      // Resolved when declared, so later changes to the variables that it mentions do not alter
      // it.
      std::string value = substitute(raw, element);
      // The variable may be read in another file, where the bare id would mean something else.
      if (value.starts_with("url(#")) value.insert(value.find('#'), element.file->path);
      m_variables.push_back({name, std::move(value)});
    });
  }

  /// The innermost value of a variable among the first `count` in force.
  const std::string* lookUp(std::string_view name, size_t count) const {
    // Searches from the back, so the latest declaration hides earlier ones. The pointer holds only
    // until the list of variables changes.
    while (count-- > 0) {
      if (m_variables[count].name == name) return &m_variables[count].value;
    }
    return nullptr;
  }

  std::string valueOf(Element element, const char* attribute, const char* absent = "") const {
    return substitute(element.node.attribute(attribute).as_string(absent), element);
  }

  /// Replaces each `var(--name)` and `var(--name,fallback)`.
  std::string substitute(std::string_view text, Element element) const {
    constexpr auto kOpening = "var("sv;
    std::string result;
    for (size_t start = 0; (start = text.find(kOpening)) != std::string_view::npos;) {
      result += text.substr(0, start);
      text.remove_prefix(start + kOpening.size());
      // The matching bracket is sought rather than the first one, so a fallback may hold brackets,
      // as in var(--a,var(--b,red)).
      const auto arguments = text.substr(0, closingBracket(text, element));
      text.remove_prefix(arguments.size() + 1);

      const auto [name, fallback] = splitAt(arguments, ',');
      if (const std::string* value = lookUp(name, m_variables.size())) {
        // Inserted as it stands, since its own variables were replaced when it was declared.
        result += *value;
      } else if (arguments.find(',') != std::string_view::npos) {
        // The comma tells an empty fallback from none: var(--a,) gives empty text when unset,
        // while var(--a) fails.
        result += substitute(fallback, element);
      } else {
        element.fail(fmt::format("the variable {} is not set", name));
      }
    }
    return result += text;
  }

  static size_t closingBracket(std::string_view text, Element element) {
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '(') ++depth;
      // The opening bracket is already cut off, so the match is the closing one met at depth zero.
      // In "--a,rgb(1,2,3))" the first closes rgb and the second ends the arguments.
      if (text[at] == ')' && depth-- == 0) return at;
    }
    element.fail("var( is not closed");
  }

  Library& m_library;
  // A stack with the innermost declarations last.
  std::vector<Variable> m_variables;
  // The targets of the references being resolved, outermost first.
  std::vector<pugi::xml_node> m_followed;
  // Numbers by the text that follows the id in a gradient's definition.
  std::map<std::string, size_t> m_gradientIds;
  // The product of the opacities from the outermost element down to the current one.
  float m_opacity = 1;
  std::string m_definitions;
  std::string m_body;
};

SvgSource::SvgSource(Reader reader) : m_library(std::make_unique<Library>(std::move(reader))) {}

SvgSource::~SvgSource() = default;

SvgPicture SvgSource::compose(std::string_view spritePath) {
  const auto target = m_library->find(spritePath);
  if (!target) throw std::runtime_error(fmt::format("picture \"{}\" not found", spritePath));

  // A new composer starts without variables, at full opacity and with gradient ids from g0, so
  // pictures do not affect one another.
  return pictureOf(*target, Composer(*m_library).write(*target));
}

SvgPicture SvgSource::composeText(const std::string& name, std::string text) {
  // The file stays out of the library and lives only for this call. Bare ids are still found in it
  // through the element's file, and the returned text is a string of its own.
  const auto file = parseFile(name, std::move(text));
  const Element root{file.get(), file->document.document_element()};
  return pictureOf(root, Composer(*m_library).write(root));
}

bool SvgSource::exists(std::string_view spritePath) {
  // Reads and parses the file if it is not yet known, so a malformed one throws here instead of
  // giving false.
  return m_library->find(spritePath).has_value();
}

std::vector<std::string> SvgSource::filesRead() const {
  // Lists files that were parsed successfully, in sorted order; texts given to composeText are not
  // among them.
  return m_library->paths();
}

}  // namespace engine

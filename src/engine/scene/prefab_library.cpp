/*
 * Turns template XML into plain element trees in which includes, parameters, repeats, conditions
 * and theme values are written out. `get` reads a file through `source`, expands it once and
 * caches the result; `expand` does the same work uncached on an element that the caller supplies.
 * `expandTemplate` binds the parameters, then the elements are filled, themed and descended into,
 * and one with a `use` is merged over the expansion of the template it names. Parsed files stay in
 * a map whose entries do not move, so pointers to them hold while nested includes read more files.
 */
#include "engine/scene/prefab_library.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/io/resources.h"
#include "engine/io/text.h"

namespace engine {
namespace {

/// No sound template nests its includes or styles this deep, so one that does names itself.
constexpr int kDeepestNesting = 24;

/// The attribute with every "${name}" replaced; none when a parameter in it has no value. It takes
/// the place of the value's author, since a mistake in it is most likely his.
template <class Values>
std::optional<XmlAttribute> substituted(XmlAttribute attribute, const Values& values) {
  // For "btn_${i}_x" with i = "3", `open` is 4 and `close` is 7, so four characters give way to
  // one and the search goes on from 5.
  std::string& text = attribute.value;
  for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
    const auto close = text.find('}', open);
    const std::string name = text.substr(open + 2, close - open - 2);
    const auto found = values.find(name);
    // An unclosed "${" ends here too; the name reported is then the rest of the text.
    if (close == std::string::npos || found == values.end()) {
      throw ContentError(attribute.origin, fmt::format("there is no parameter \"{}\"", name));
    }
    const auto& value = found->second;
    if (!value) return std::nullopt;
    text.replace(open, close - open + 1, value->value);
    // Skips the inserted text, so a "${" inside a value is not expanded again and cannot loop.
    open += value->value.size();
    attribute.origin = value->origin;
  }
  return attribute;
}

// An element with both `if` and `unless` has to pass both. A parameter without a value, an empty
// text and "false" count as no; any other text, even "0", counts as yes.
template <class Values>
bool isKept(const XmlElement& element, const Values& values) {
  return std::ranges::all_of(element.attributes, [&](const XmlAttribute& attribute) {
    if (attribute.name != "if" && attribute.name != "unless") return true;
    const auto condition = substituted(attribute, values);
    const bool holds = condition && !condition->value.empty() && condition->value != "false";
    return holds == (attribute.name == "if");
  });
}

/// Whether `amendment` is about the same component or the same named child as `element`.
bool isAbout(const XmlElement& amendment, const XmlElement& element) {
  if (amendment.tag != element.tag) return false;
  if (element.tag != "node") return true;
  // Nameless nodes match nothing, so they are added beside the inherited ones instead of changing
  // one of them.
  const std::string* name = amendment.find("name");
  const std::string* other = element.find("name");
  return name && other && *name == *other;
}

// Attributes of the amendment win. Its children merge into matching children of a base node and
// are otherwise appended; below a base that is not a node they are always appended.
void amend(XmlElement& base, XmlElement amendment) {
  for (XmlAttribute& attribute : amendment.attributes) base.set(std::move(attribute));
  // Counted before anything is appended, so two new children of the amendment never merge with
  // each other.
  const auto inherited = base.tag == "node" ? std::ssize(base.children) : 0;
  for (XmlElement& child : amendment.children) {
    // Worked out afresh for each child, because `push_back` may reallocate the vector and
    // invalidate iterators.
    const auto last = base.children.begin() + inherited;
    const auto same = std::find_if(base.children.begin(), last,
                                   [&](const XmlElement& old) { return isAbout(child, old); });
    if (same != last) {
      amend(*same, std::move(child));
    } else {
      base.children.push_back(std::move(child));
    }
  }
}

// A missing attribute gives zeros and a short one leaves the remaining axes at zero: "5,2" becomes
// 5, 2, 0. A fourth item or one that is no number throws.
std::array<float, 3> offsetIn(const XmlElement& element, std::string_view name) {
  std::array<float, 3> offset{};
  const std::string* text = element.find(name);
  if (!text) return offset;
  const auto items = split(*text, ',');
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto number = parseFloat(items[i]);
    if (!number || i >= offset.size()) {
      throw ContentError(element.origin, fmt::format("\"{}\" is not a position", *text));
    }
    offset[i] = *number;
  }
  return offset;
}

}  // namespace

// The cache is filled only after expansion succeeds, so a template that throws is expanded again
// at the next call.
std::shared_ptr<const XmlElement> PrefabLibrary::get(std::string_view path) {
  if (const auto found = m_expanded.find(path); found != m_expanded.end()) return found->second;
  const XmlElement* root = source(path);
  if (!root) return nullptr;
  auto expanded = std::make_shared<XmlElement>(expand(*root));
  if (!root->find("name")) {
    // The last part of the path becomes the name: "scenes/menu" gives "menu". Without a slash,
    // `rfind` returns `npos`, and adding 1 wraps to 0, which takes the whole path.
    expanded->set({"name", std::string(path.substr(path.rfind('/') + 1)), root->origin});
  }
  // Only includes are read again, and those come back by themselves.
  m_sources.erase(m_sources.find(path));
  return m_expanded.emplace(path, std::move(expanded)).first->second;
}

// No arguments are passed, so each parameter of the outermost template takes its default or has no
// value.
XmlElement PrefabLibrary::expand(const XmlElement& source) {
  std::vector<XmlAttribute> none;
  return expandTemplate(source, none, 0);
}

// Trees already handed out by `get` live on through their shared pointers.
void PrefabLibrary::forget(std::string_view prefix) {
  const auto matches = [prefix](const auto& entry) { return entry.first.starts_with(prefix); };
  std::erase_if(m_sources, matches);
  std::erase_if(m_expanded, matches);
}

// A failed read is not remembered, so the resource is looked for again next time. The pointer
// holds until `forget` or `get` erases that entry.
const XmlElement* PrefabLibrary::source(std::string_view path) {
  if (const auto found = m_sources.find(path); found != m_sources.end()) return &found->second;
  const std::string file = std::string(path) + ".xml";
  const auto text = resources().read(file);
  return text ? &m_sources.emplace(path, parseXml(*text, file)).first->second : nullptr;
}

// Takes the arguments that the template declares out of the list. The rest go on to the template
// that it starts from, if there is one, and otherwise stay.
XmlElement PrefabLibrary::expandTemplate(const XmlElement& root,
                                         std::vector<XmlAttribute>& arguments, int depth) {
  if (root.tag != "node") throw ContentError(root.origin, "a template begins with <node>");
  Values values;
  // Parameters are bound in document order, so a default may refer to those declared above it but
  // not to later ones.
  for (const XmlElement& parameter : root.children) {
    if (parameter.tag != "param") continue;
    const std::string& name = parameter.require("name");
    std::optional<XmlAttribute> value;
    if (const auto given = std::ranges::find(arguments, name, &XmlAttribute::name);
        given != arguments.end()) {
      value = std::move(*given);
      arguments.erase(given);
    } else if (const std::string* fallback = parameter.find("default")) {
      value = substituted({name, *fallback, parameter.origin}, values);
    }
    // A parameter with neither argument nor default is stored without a value. Attributes that
    // mention it are then left out, whereas an undeclared name throws.
    values[name] = std::move(value);
  }
  XmlElement result = expandInPlace(root, values, depth);
  if (!result.find("use")) return result;
  // The caller's list is emptied here because `include` amends its result with whatever is left in
  // it. Otherwise an argument consumed as a parameter further down would also come back as a plain
  // attribute.
  for (XmlAttribute& argument : std::exchange(arguments, {})) result.set(std::move(argument));
  return include(std::move(result), depth);
}

XmlElement PrefabLibrary::expandElement(const XmlElement& element, const Values& values,
                                        int depth) {
  XmlElement result = expandInPlace(element, values, depth);
  if (result.tag == "node" && result.find("use")) return include(std::move(result), depth);
  return result;
}

// All but the element's own `use`.
XmlElement PrefabLibrary::expandInPlace(const XmlElement& element, const Values& values,
                                        int depth) {
  XmlElement result{.tag = element.tag, .text = element.text, .origin = element.origin};
  for (const XmlAttribute& attribute : element.attributes) {
    if (attribute.name == "if" || attribute.name == "unless") continue;
    if (auto filled = substituted(attribute, values))
      result.attributes.push_back(std::move(*filled));
  }
  // Comes after substitution, so a parameter can supply the name of a style or of a theme value.
  applyTheme(result);
  expandChildren(element, values, depth, result);
  return result;
}

void PrefabLibrary::expandChildren(const XmlElement& element, const Values& values, int depth,
                                   XmlElement& into) {
  for (const XmlElement& child : element.children) {
    // The condition of a `repeat` is tested here, before its variable exists; conditions on the
    // elements inside it can use the variable.
    if (child.tag == "param" || !isKept(child, values)) continue;
    if (child.tag == "repeat") {
      expandRepeat(child, values, depth, into);
    } else {
      into.children.push_back(expandElement(child, values, depth));
    }
  }
}

// `values` is a copy, so the loop variable may hide a parameter of the same name without changing
// it for the elements that follow.
void PrefabLibrary::expandRepeat(const XmlElement& repeat, Values values, int depth,
                                 XmlElement& into) {
  // The empty tag keeps this from being treated as a node, so a `use` attribute would not start an
  // include.
  const XmlElement head =
      expandElement({.attributes = repeat.attributes, .origin = repeat.origin}, values, depth);
  // Called for its check alone; the default of 0 below would otherwise turn a missing count into
  // no copies.
  head.require("count");
  const std::string variable = head.find("var") ? *head.find("var") : "i";
  const auto step = offsetIn(head, "step");

  for (int turn = 0; turn < head.getInt("count", 0); ++turn) {
    // `from` shifts only the variable. The offset uses `turn`, so the first copy stays where it
    // is.
    values[variable] =
        XmlAttribute{variable, std::to_string(head.getInt("from", 0) + turn), repeat.origin};
    XmlElement copies;
    expandChildren(repeat, values, depth, copies);
    for (XmlElement& copy : copies.children) {
      if (copy.tag == "node" && head.find("step")) {
        const auto at = offsetIn(copy, "at");
        const auto along = [&](std::size_t axis) {
          // With `at` "10,5" and `step` "40,0", turn 2 gives "90,5,0". Copies from an inner repeat
          // already carry its offset, so nested repeats add up to a grid.
          return at[axis] + step[axis] * static_cast<float>(turn);
        };
        copy.set({"at", fmt::format("{},{},{}", along(0), along(1), along(2)), copy.origin});
      }
      into.children.push_back(std::move(copy));
    }
  }
}

// The children of `user` were expanded with the parameters of their own template before this call,
// so they cannot see those of the included one.
XmlElement PrefabLibrary::include(XmlElement user, int depth) {
  const std::string path = user.require("use");
  user.erase("use");
  const XmlElement* used = source(path);
  if (!used) throw ContentError(user.origin, fmt::format("there is no template \"{}\"", path));
  // `expand` starts at depth 0 and each include adds one, so 24 nested includes pass and the next
  // one throws. This is what ends a cycle.
  if (depth >= kDeepestNesting)
    throw ContentError(user.origin, fmt::format("\"{}\" uses itself", path));

  // Takes the declared parameters out of `user.attributes`; those that remain override the
  // template's attributes in `amend`.
  XmlElement result = expandTemplate(*used, user.attributes, depth + 1);
  result.origin = user.origin;
  amend(result, std::move(user));
  return result;
}

// The first match wins. The pointer leads into the cached theme and is good only until that is
// dropped.
const XmlElement* PrefabLibrary::themeEntry(std::string_view tag, std::string_view name) {
  const XmlElement* theme = source("theme");
  if (!theme) return nullptr;
  const auto found = std::ranges::find_if(theme->children, [&](const XmlElement& entry) {
    return entry.tag == tag && entry.require("name") == name;
  });
  return found == theme->children.end() ? nullptr : &*found;
}

std::optional<std::string> PrefabLibrary::themeValue(std::string_view name) {
  const XmlElement* entry = themeEntry("value", name);
  if (!entry) return std::nullopt;
  return entry->require("value");
}

// A style may name a further style, whose attributes are then defaults in turn.
void PrefabLibrary::applyTheme(XmlElement& element) {
  for (int depth = 0; element.tag != "node" && element.find("style"); ++depth) {
    const std::string name = element.require("style");
    const XmlElement* style = themeEntry("style", name);
    if (!style || depth >= kDeepestNesting) {
      throw ContentError(element.origin, fmt::format("the theme has no sound style \"{}\"", name));
    }
    // Has to go before the copying: only then can the `style` of the style itself be taken over
    // and carry the loop on.
    element.erase("style");
    for (const XmlAttribute& attribute : style->attributes) {
      // What is already there wins, so the element beats its style, and a style beats the one it
      // builds on.
      if (attribute.name != "name" && !element.find(attribute.name))
        element.attributes.push_back(attribute);
    }
  }
  // Runs after the styles, so attributes taken from them may use "@" as well. There is one pass: a
  // theme value that itself begins with "@" stays as it is.
  for (XmlAttribute& attribute : element.attributes) {
    if (!attribute.value.starts_with('@')) continue;
    auto value = themeValue(std::string_view(attribute.value).substr(1));
    if (!value)
      throw ContentError(attribute.origin, fmt::format("the theme has no \"{}\"", attribute.value));
    attribute.value = std::move(*value);
  }
}

}  // namespace engine

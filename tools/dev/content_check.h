#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// The line of code that names a resource.
struct Caller {
  explicit Caller(const char* file = __builtin_FILE(), int line = __builtin_LINE())
      : file(file), line(line) {}

  const char* file;
  int line;
};

/// Checks what code and tables name, which no template shows. It runs once for each language, with
/// the tables and messages loaded; each mistake is logged as an error.
class ContentCheck {
 public:
  using Names = std::vector<std::string>;

  void templates(const Names& paths, Caller caller = Caller());
  /// A template, and the paths at which code looks for its children.
  void children(std::string_view path, const Names& children, Caller caller = Caller());
  void sprites(const Names& paths, Caller caller = Caller());
  void skeleton(std::string_view path, const Names& animations = {}, Caller caller = Caller());
  /// Names below "audio/".
  void sounds(const Names& names, Caller caller = Caller());
  void messages(const Names& keys, Caller caller = Caller());
  /// Any other resources, with their extensions.
  void files(const Names& names, Caller caller = Caller());
  /// Reports the problem unless `holds`.
  void expect(bool holds, std::string_view problem, Caller caller = Caller());

  const std::set<std::string>& namedMessages() const { return m_namedMessages; }

 private:
  std::set<std::string> m_namedMessages;
};

/// Each area lists what its code names in a file of its own under checks/:
///
///     const ContentRule kRule([](ContentCheck& check) {
///       check.templates({"Prefabs/uiPrefab/ui_shopCell"});
///       check.messages({"key_buy", "key_sold_out"});
///     });
struct ContentRule {
  using Function = void (*)(ContentCheck& check);

  explicit ContentRule(Function function) { all().push_back(function); }

  static std::vector<Function>& all();
};

}  // namespace tools

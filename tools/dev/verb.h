#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/dev/harness.h"

namespace tools {

/// What a verb takes on the command line. Each value is stored before the verb runs.
class Arguments {
 public:
  virtual ~Arguments() = default;

  /// A name without dashes is a positional argument, which is required.
  virtual void option(const std::string& name, std::string& value, const std::string& help) = 0;
  virtual void option(const std::string& name, int& value, const std::string& help) = 0;
  virtual void flag(const std::string& name, bool& value, const std::string& help) = 0;
  /// `--lang`, which may be repeated and replaces the given languages.
  virtual void languages(std::vector<engine::Language>& languages) = 0;
  /// `--size WxH`.
  virtual void window(glm::ivec2& pixels) = 0;
  /// `--data-dir`, `--lang`, `--platform`, `--seed` and `--size`.
  virtual void game(HarnessOptions& options) = 0;
};

/// A verb of harrowmark-dev. Each has a file under verbs/ that ends with
///
///     const VerbEntry<Levels> kVerb("levels", "Lists the levels");
class Verb {
 public:
  virtual ~Verb() = default;

  virtual void declare(Arguments& arguments) = 0;
  /// Answers whether all went well. An exception or a logged error is a failure too.
  virtual bool run() = 0;
};

struct KnownVerb {
  std::string name;
  std::string summary;
  std::unique_ptr<Verb> verb;
};

std::vector<KnownVerb>& knownVerbs();

template <class T>
struct VerbEntry {
  VerbEntry(std::string name, std::string summary) {
    knownVerbs().push_back({std::move(name), std::move(summary), std::make_unique<T>()});
  }
};

}  // namespace tools

/*
 * Finds mistakes in the content by loading it. The XML resources are first parsed into a Survey,
 * then pictures and skeletons are loaded, and the templates that stand alone are built again in
 * each language. Mistakes are logged rather than returned, so run answers true even after some
 * were found and relies on logged errors counting as failure. With --unused it works the other way
 * round: it builds only what is reached from the code and the scenes, and prints the files and
 * messages that were left over.
 */
#include <algorithm>
#include <map>
#include <regex>

#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/io/temp_folder.h"
#include "engine/io/xml.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "tools/dev/content_check.h"
#include "tools/dev/names.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

using Names = std::set<std::string>;

/// What the XML resources are, and what the templates among them name.
struct Survey {
  // Paths without ".xml", as the loaders take them. The set of used resources has the ending, so
  // it must be added before looking there.
  Names templates;
  Names skeletons;
  /// Templates that others start from. They may lean on their user's parameters and handlers.
  Names included;
  // The values of all attributes, whatever their names, since any of them may hold a message key.
  // A value that merely happens to equal a key therefore keeps that message off the unused list.
  Names attributeValues;

  void note(const engine::XmlElement& element) {
    for (const auto& attribute : element.attributes) attributeValues.insert(attribute.value);
    if (const std::string* base = element.find("use")) included.insert(*base);
    for (const engine::XmlElement& child : element.children) note(child);
  }

  // Templates that need a user's parameters would report mistakes that are not theirs when built
  // alone. They are still covered through the templates that use them.
  bool standsAlone(const std::string& path) const {
    return !included.contains(path) && !path.starts_with("widgets/");
  }
};

Survey surveyResources() {
  Survey survey;
  for (const std::string& path : engine::resources().list("", ".xml")) {
    const std::string file = path + ".xml";
    // Caught for each file, so one that does not parse is logged and the survey goes on. It ends
    // up in neither set and is not built later.
    try {
      const auto root = engine::parseXml(engine::resources().read(file).value_or(""), file);
      if (root.tag == "node") survey.templates.insert(path);
      if (root.tag == "skeleton") survey.skeletons.insert(path);
      // XML with other root tags is left out altogether, so a message key that appears only there
      // does not count as named by a template.
      if (root.tag == "node" || root.tag == "skeleton") survey.note(root);
    } catch (const engine::ContentError& error) {
      engine::logError("{}", error.what());
    }
  }
  return survey;
}

void build(const std::string& path) {
  if (const engine::Prefab prefab = engine::Prefab::load(path)) prefab.build();
}

// All rules write into the same check. Only listUnused reads it, for the messages they named;
// checkIn drops it.
ContentCheck applyRules() {
  ContentCheck check;
  for (const ContentRule::Function rule : ContentRule::all()) rule(check);
  return check;
}

/// Loads what the code names, the scenes, and whatever those lead to.
ContentCheck loadAllThatIsUsed(const Survey& survey) {
  ContentCheck check = applyRules();
  Names built;
  // Building a template can mark others as used, including ones this pass has already gone by, so
  // passes repeat until one builds nothing. Say a scene uses "items/card": the first pass skips
  // the card, which sorts earlier, and builds the scene; the second builds the card; the third
  // finds nothing new. Each path is built at most once, so this ends.
  for (bool grew = true; std::exchange(grew, false);) {
    for (const std::string& path : survey.templates) {
      const bool isUsed =
          path.starts_with("scenes/") || engine::resources().used().contains(path + ".xml");
      // The insertion has to come last. Done earlier, it would mark a template as built that is
      // merely not used yet, and a later pass would skip it.
      if (!isUsed || !survey.standsAlone(path) || !built.insert(path).second) continue;
      build(path);
      grew = true;
    }
  }
  return check;
}

class Content final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.flag("--unused", m_listsUnused, "Also list the files and messages that nothing uses");
  }

  bool run() override {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path()});
    const Survey survey = surveyResources();
    checkArt(survey);
    for (const engine::Language language : kWrittenLanguages) checkIn(language, game, survey);
    checkIn(engine::Language::ChineseTraditional, game, survey);
    fmt::print("checked {} templates and {} skeletons\n", survey.templates.size(),
               survey.skeletons.size());
    if (m_listsUnused) listUnused(game, survey);
    return true;
  }

 private:
  static void checkArt(const Survey& survey) {
    for (const std::string& path : engine::resources().list("", ".svg")) {
      // Parts take their colours from the pictures that use them.
      if (!path.starts_with("parts/")) engine::Sprite::load(path);
    }
    for (const std::string& path : survey.skeletons) {
      if (survey.standsAlone(path)) engine::SkeletonData::load(path);
    }
  }

  static void checkIn(engine::Language language, Harness& game, const Survey& survey) {
    // The language is set before the restart and the data loaded after it, so that the templates
    // and rules meet the game in that language.
    game.options.language = language;
    game.restart();
    game.loadData();
    for (const std::string& path : survey.templates) {
      if (survey.standsAlone(path)) build(path);
    }
    applyRules();
  }

  /// "key_${topic}_text" matches "key_rank_text".
  static std::regex shapeOf(const std::string& value) {
    // Matches the characters that have a meaning in a regular expression. The replacement puts a
    // backslash before each, so "a.b" becomes "a\.b" and its dot matches only a dot.
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    // Each round copies one literal stretch and turns one parameter into ".*". For
    // "key_${topic}_text" the first adds "key_" and ".*" and goes on at 12, the second adds
    // "_text" and stops, which gives "key_.*_text". A "${" that is never closed is taken literally
    // up to the end.
    for (std::size_t at = 0; at < value.size();) {
      const std::size_t open = value.find("${", at);
      const std::size_t close = open == std::string::npos ? open : value.find('}', open);
      const std::size_t literalEnd = close == std::string::npos ? value.size() : open;
      pattern += std::regex_replace(value.substr(at, literalEnd - at), kSpecial, R"(\$&)");
      if (close == std::string::npos) break;
      pattern += ".*";
      at = close + 1;
    }
    return std::regex(pattern);
  }

  static void listUnused(Harness& game, const Survey& survey) {
    // Gathered over all written languages, since a file needed in just one of them is in use.
    Names used;
    Names messages = survey.attributeValues;
    for (const engine::Language language : kWrittenLanguages) {
      game.options.language = language;
      game.restart();
      game.loadData();
      const ContentCheck check = loadAllThatIsUsed(survey);
      messages.insert(check.namedMessages().begin(), check.namedMessages().end());
      used.insert(engine::resources().used().begin(), engine::resources().used().end());
    }
    for (const std::string& file : engine::resources().list("", "")) {
      if (!used.contains(file)) fmt::print("unused file: {}\n", file);
    }
    // A key that a template puts together from its parameters stands for every key of that shape.
    std::vector<std::regex> shapes;
    for (const std::string& value : survey.attributeValues) {
      if (value.find("${") != std::string::npos) shapes.push_back(shapeOf(value));
    }
    // The exact lookup goes first, as trying every shape is slower. A shape has to match the whole
    // key, not a part of it.
    const auto isNamed = [&](const std::string& key) {
      return messages.contains(key) || std::ranges::any_of(shapes, [&](const std::regex& shape) {
               return std::regex_match(key, shape);
             });
    };
    // The messages are those of the language loaded last. Copying them into a std::map lists them
    // in the order of their keys.
    for (const auto& [key, text] :
         std::map(cvn::GameData.m_msg.begin(), cvn::GameData.m_msg.end())) {
      if (!isNamed(key)) fmt::print("unused message: {}\n", key);
    }
  }

  bool m_listsUnused = false;
};

const VerbEntry<Content> kVerb("content", "Reports every mistake in the content");

}  // namespace
}  // namespace tools

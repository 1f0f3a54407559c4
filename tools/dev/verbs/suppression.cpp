/*
 * Moves the suppression matrix between a spreadsheet and the prefab template that holds it. Both
 * actions start by instantiating the template: export writes out the data of that instance, while
 * import loads the spreadsheet into it and then puts the resulting numbers back into the
 * template's XML source. The result of each step becomes the result of the verb.
 */
#include <fmt/format.h>

#include "ai/ai_datas.h"
#include "ai/suppression_table.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/io/temp_folder.h"
#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

constexpr std::string_view kMatrixTemplate = "Prefabs/suppression";
// The opening quote is part of the search text, so the value starts right after the match and runs
// to the next quote.
constexpr std::string_view kMatrixField = "m_piecesSupressData=\"";

std::string fieldTextOf(const std::vector<float>& matrix) {
  std::string text;
  for (std::size_t i = 0; i < matrix.size(); ++i) {
    if (i > 0) text += ',';
    // Each row of kSuppressionKinds numbers starts on its own indented line. Index 0 matches too,
    // so the text opens with a line break, and a later row's break follows the comma of the number
    // before it.
    if (i % cvn::kSuppressionKinds == 0) text += "\n    ";
    text += engine::formatFloat(matrix[i]);
  }
  return text;
}

/// Replaces the numbers in the template's source, and leaves the rest of it as it is.
bool storeInTemplate(const std::vector<float>& matrix) {
  const std::string name = fmt::format("{}.xml", kMatrixTemplate);
  std::optional<std::string> read = engine::resources().read(name);
  // Reading gives the text, but writing back needs the real path of the file, so both must succeed
  // before anything is changed.
  const std::optional<std::filesystem::path> path = engine::resources().locate(name);
  if (!read || !path) {
    engine::logError("{} cannot be read", name);
    return false;
  }
  std::string source = std::move(*read);
  const std::size_t field = source.find(kMatrixField);
  if (field == std::string::npos) {
    engine::logError("{} holds no matrix", name);
    return false;
  }
  const std::size_t first = field + kMatrixField.size();
  // Only the characters between the two quotes are swapped, so the new text may be longer or
  // shorter than the old.
  source.replace(first, source.find('"', first) - first, fieldTextOf(matrix));
  return static_cast<bool>(engine::writeFile(*path, engine::asBytes(source)));
}

class Suppression final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("action", m_action, "export or import");
    arguments.option("folder", m_folder, fmt::format("Where {} lies", cvn::kSuppressionFileName));
  }

  bool run() override {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path()});
    auto& data = engine::instantiate<cvn::AIDatas>(kMatrixTemplate);
    if (m_action == "export") return data.exportSupressData(m_folder);
    if (m_action == "import") {
      // The template is rewritten only after the import succeeds, so a failed one leaves the file
      // untouched.
      return data.ImportSupressData(m_folder) && storeInTemplate(data.m_piecesSupressData);
    }
    // An action left out ends up here as well, since m_action is then empty.
    engine::logError("the action is export or import, not {}", m_action);
    return false;
  }

 private:
  std::string m_action;
  std::string m_folder;
};

const VerbEntry<Suppression> kVerb(
    "suppression", "Exports the suppression matrix as a spreadsheet, or imports it");

}  // namespace
}  // namespace tools

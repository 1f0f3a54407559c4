// The content build: `harrowmark-content STEP CONTENT OUT` makes one kind of run-time file.
#include <exception>
#include <filesystem>
#include <map>
#include <string_view>

#include <fmt/core.h>

#include "tools/content/music.h"
#include "tools/content/piece_templates.h"
#include "tools/content/sounds.h"
#include "tools/content/tables.h"

namespace {

using Step = void (*)(const std::filesystem::path& content, const std::filesystem::path& out);

// The order matters: the templates are made from the pieces table in the output folder, which the
// first step has to write.
void buildTablesAndPieces(const std::filesystem::path& content, const std::filesystem::path& out) {
  tools::buildTables(content, out);
  tools::buildPieceTemplates(content, out);
}

const std::map<std::string_view, Step> kSteps = {
    {"music", tools::buildMusic},
    {"sounds", tools::buildSounds},
    {"tables", buildTablesAndPieces},
};

}  // namespace

int main(int argc, char** argv) {
  // The program's name and three arguments make 4. The count is checked first, so argv[1] exists
  // when the step is looked up.
  if (argc != 4 || !kSteps.contains(argv[1])) {
    fmt::print(stderr, "usage: harrowmark-content STEP CONTENT OUT\n");
    return 2;
  }
  try {
    kSteps.at(argv[1])(argv[2], argv[3]);
    return 0;
  } catch (const std::exception& error) {
    // A failed step ends with its message and exit code 1, which sets it apart from wrong usage
    // with 2.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

/*
 * Checks that every role the opponent prefab lists has three prefabs whose AI can be exported as a
 * decision tree.
 */
#include "ai/ai_datas.h"
#include "engine/scene/prefab.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

const ContentRule kRule([](ContentCheck& check) {
  const auto opponent = engine::Prefab::load("Prefabs/opponent").build();
  for (const std::string& role : opponent->require<cvn::AIDatas>().m_aiObjectName) {
    // A role "x" gives the paths x1, x2 and x3.
    for (const std::string& path : {role + '1', role + '2', role + '3'}) {
      check.templates({path});
      const auto tree = engine::Prefab::load(path);
      check.expect(tree && cvn::AIDatas::exportData(tree.build()->get<cvn::AI>()),
                   path + " is no decision tree");
    }
  }
});

}  // namespace
}  // namespace tools

/*
 * Loads the decision trees that the units walk. For each role in m_aiObjectName, onCreate builds
 * the template that matches the difficulty and copies its AI nodes into plain AILogicData, where
 * each node owns the ones below it. getAIData then looks a role up by name.
 */
#include "ai/decision_tree.h"

#include <algorithm>

#include "ai/ai_datas.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/xml.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"

namespace cvn {
namespace {

/// Deeper than any tree that does not lead back into itself.
constexpr int kDeepestTree = 64;

}  // namespace

void AI::describe(engine::Schema& schema) {
  // The labels stand in the order of the enumerators, so a new one has to go in the same place in
  // both.
  schema
      .field("m_curState", &AI::m_curState,
             {"health_at_least",  "health_at_most",       "ammunition_above",
              "ammunition_below", "fuel_above",           "fuel_below",
              "prey_anywhere",    "kind_adjacent",        "prey_adjacent",
              "kind_anywhere",    "enemy_in_range",       "enemy_adjacent",
              "can_step_back",    "flak_in_range",        "morale_at_least",
              "morale_at_most",   "defenceless_in_range", "in_building",
              "starved_in_range", "encircled_in_range",   "ward_lost",
              "ward_threatened"})
      .field("m_intvalue", &AI::m_intvalue)
      .field("m_curaction", &AI::m_curaction,
             {"attack", "advance", "attack_ground", "resupply", "capture", "hold", "change_role",
              "guard"})
      .field("m_nextLogic", &AI::m_nextLogic)
      .field("m_otherlogic", &AI::m_otherlogic);
}

std::unique_ptr<AILogicData> AIDatas::exportData(const AI* ai, int depth) {
  if (!ai) return nullptr;
  // The root has depth 0, so a loop is reported at depth 65. A node that two branches share is no
  // loop and is copied once for each.
  if (depth > kDeepestTree) throw engine::ContentError(ai->node().path() + " leads back to itself");
  return std::make_unique<AILogicData>(AILogicData{ai->m_curState, ai->m_intvalue, ai->m_curaction,
                                                   exportData(ai->m_nextLogic, depth + 1),
                                                   exportData(ai->m_otherlogic, depth + 1)});
}

void AIDatas::onCreate() {
  Singleton::onCreate();
  for (const std::string& name : m_aiObjectName) {
    AIData tree{.m_idx = static_cast<int>(m_aidata.size()), .m_name = name};
    if (const auto prefab =
            engine::Prefab::load(name + std::to_string(toInt(Global.m_diffMode) + 1))) {
      tree.m_aiLink = exportData(prefab.build()->get<AI>());
    }
    // Stored even when the template is missing, so that getAIData can tell such a role, for which
    // it answers null without logging, from an unknown name.
    m_aidata.push_back(std::move(tree));
  }
}

const AIData* AIDatas::getAIData(std::string_view name) const {
  const auto tree = std::ranges::find(m_aidata, name, &AIData::m_name);
  if (tree == m_aidata.end()) {
    engine::logError("getAIData faild:{}", name);
    return nullptr;
  }
  // The pointer leads into m_aidata, so it would dangle if that vector grew later.
  return tree->m_aiLink ? &*tree : nullptr;
}

}  // namespace cvn

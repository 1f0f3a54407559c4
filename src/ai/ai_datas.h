#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/decision_tree.h"
#include "core/enums.h"
#include "core/singleton.h"

namespace cvn {

/// What the battle scene knows about how to fight.
class AIDatas : public Singleton<AIDatas> {
 public:
  static void describe(engine::Schema& schema);

  /// The roles. Each has a template for every difficulty: its name followed by 1, 2 or 3.
  std::vector<std::string> m_aiObjectName;

  /// The role's tree for this battle's difficulty. Null when it has none; an unknown role is
  /// logged.
  const AIData* getAIData(std::string_view name) const;
  /// A copy of an authored node and all that it leads to. Throws `engine::ContentError` on a cycle.
  static std::unique_ptr<AILogicData> exportData(const AI* ai, int depth = 0);

  /// The suppression matrix: a factor on the attack, at attacking kind × 40 + target kind. Above 1
  /// the attacker suppresses the target; 0 or less is no entry.
  std::vector<float> m_piecesSupressData;

  /// The matrix's entry; 0 where it has none.
  float suppression(pieces_type attacker, pieces_type target) const;

  /// Writes the matrix as a spreadsheet into the folder. False when it is empty or the write fails.
  bool exportSupressData(const std::string& folder) const;
  /// Reads that spreadsheet back. False, and logged, when it is no such table; the matrix stays.
  bool ImportSupressData(const std::string& folder);

 private:
  void onCreate() override;

  std::vector<AIData> m_aidata;
};

}  // namespace cvn

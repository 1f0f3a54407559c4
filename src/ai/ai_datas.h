#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/singleton.h"

namespace cvn {

/// What the battle scene knows about how to fight.
class AIDatas : public Singleton<AIDatas> {
 public:
  static void describe(engine::Schema& schema);

  /// The suppression matrix: a factor on the attack, at attacking kind × 40 + target kind. Above 1
  /// the attacker suppresses the target; 0 or less is no entry.
  std::vector<float> m_piecesSupressData;

  /// The matrix's entry; 0 where it has none.
  float suppression(pieces_type attacker, pieces_type target) const;

  /// Writes the matrix as a spreadsheet into the folder. False when it is empty or the write fails.
  bool exportSupressData(const std::string& folder) const;
  /// Reads that spreadsheet back. False, and logged, when it is no such table; the matrix stays.
  bool ImportSupressData(const std::string& folder);
};

}  // namespace cvn

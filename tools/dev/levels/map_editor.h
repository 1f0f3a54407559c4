#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/dev/levels/mission.h"

namespace tools {

/// A board in the scene on which missions are laid out and exported, one after the other.
class MapEditor {
 public:
  MapEditor(const Battlefield& field, const std::string& name);
  ~MapEditor();
  MapEditor(const MapEditor&) = delete;
  MapEditor& operator=(const MapEditor&) = delete;

  /// The text of the map template.
  std::string writeTemplate(bool hasTutorial) const;
  /// The bytes of the mission's level file.
  std::string writeLevelFile(const Mission& mission);

 private:
  void setCountries(const Mission& mission);
  cvn::PiecesLogic& place(const Mission& mission, const PlannedPiece& planned);
  std::string decisionTree(const PlannedPiece& planned, const std::string& role);
  void addEvent(engine::Node& carrier, const PlannedEvent& planned) const;
  void setTasks(const Mission& mission);
  void setLessons(const PlannedLessons& lessons);
  engine::Node* nodeOf(const Anchor& anchor) const;

  const Battlefield& m_field;
  cvn::BoardLogic& m_board;
  /// The pieces of the mission at hand, by `PieceId`.
  std::vector<cvn::PiecesLogic*> m_pieces;
  /// The decision tree that each type's template names.
  std::map<int, std::string> m_usualTrees;
};

}  // namespace tools

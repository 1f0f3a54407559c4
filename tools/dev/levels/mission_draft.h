#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "tools/dev/levels/mission.h"

namespace tools {

/// A mission being read, with the look-ups that its lines share. Each reports a mistake on the
/// line whose arguments it is given.
class MissionDraft {
 public:
  /// Starts with the battlefield's terrain and buildings, owned by nobody.
  MissionDraft(const Battlefield& field, cvn::Camp camp);

  Mission mission;

  const Battlefield& field() const { return m_field; }
  PlannedPiece& piece(PieceId id) { return mission.pieces[id]; }

  int place(const LineReader& at, std::string_view text) const;
  /// The unit or building of that name, or else the uppermost piece on the place.
  PieceId target(const LineReader& at, std::string_view text) const;
  PieceId building(const LineReader& at, std::string_view text) const;
  /// The terrain or building on a cell.
  std::optional<PieceId> groundOn(int cell) const { return pieceOn(m_ground, cell); }
  std::optional<PieceId> unitOn(int cell) const { return pieceOn(m_units, cell); }
  std::optional<PieceId> mineOn(int cell) const { return pieceOn(m_mines, cell); }
  std::optional<PieceId> unitNamed(std::string_view name) const;

  const cvn::piecesData& unitType(const LineReader& at, std::string_view key, Side side) const;
  /// Reads the option `general=key:rank`.
  PlannedGeneral general(LineReader& at) const;
  int cinema(LineReader& at) const;
  void requireFooting(const LineReader& at, const cvn::piecesData& type, int cell) const;

  /// Puts a unit, structure, troop slot or mine on its cell.
  PieceId add(const LineReader& at, const PlannedPiece& piece);
  void name(const LineReader& at, const std::string& name, PieceId id);

 private:
  using Layer = std::map<int, PieceId>;
  static std::optional<PieceId> pieceOn(const Layer& layer, int cell);

  const Battlefield& m_field;
  PlaceNames m_places;
  std::map<std::string, PieceId, std::less<>> m_unitNames;
  Layer m_ground;
  Layer m_units;
  Layer m_mines;
};

std::optional<Side> sideNamed(std::string_view word);

// Each reads its own lines of a mission and passes over the others.
void readForces(MissionDraft& draft, std::span<const Line> lines);
void readProduction(MissionDraft& draft, std::span<const Line> lines);
void readTasks(MissionDraft& draft, std::span<const Line> lines);
void readEvents(MissionDraft& draft, std::span<const Line> lines);
void readLessons(MissionDraft& draft, std::span<const Line> lines, const Line& block);

}  // namespace tools

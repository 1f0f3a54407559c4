/*
 * Stores a production plan as a bare sequence of numbers and reads it back. Nothing in the data
 * names a field, so both methods must keep the same order, and a change to one needs the same
 * change in the other. A list is its length followed by its values.
 */
#include "ai/production_plan.h"

#include <cstdint>

#include "engine/io/binary.h"

namespace cvn {
namespace {

std::vector<int> readInts(engine::BinaryReader& reader) {
  std::vector<int> values(static_cast<std::size_t>(reader.readCount(sizeof(std::int32_t))));
  for (int& value : values) value = reader.readQuantity();
  return values;
}

void writeInts(engine::BinaryWriter& writer, const std::vector<int>& values) {
  writer.writeCount(values.size());
  for (const int value : values) writer.writeInt(value);
}

}  // namespace

ProductionPlan ProductionPlan::read(engine::BinaryReader& reader) {
  ProductionPlan plan;
  plan.m_maxEnemies = reader.readQuantity();
  plan.m_productIdx = readInts(reader);
  plan.m_rdms = readInts(reader);
  // The friendly weights come before the delta and well ahead of the type ids they belong to,
  // which differs from the order of declaration.
  plan.m_rdmsFriend = readInts(reader);
  plan.m_RoundDelta = reader.readQuantity();
  plan.m_productIdx2 = readInts(reader);
  plan.m_productIdxFriend = readInts(reader);
  plan.m_roundCount = reader.readQuantity();
  return plan;
}

void ProductionPlan::saveToFile(engine::BinaryWriter& bw) const {
  bw.writeInt(m_maxEnemies);
  writeInts(bw, m_productIdx);
  writeInts(bw, m_rdms);
  writeInts(bw, m_rdmsFriend);
  bw.writeInt(m_RoundDelta);
  writeInts(bw, m_productIdx2);
  writeInts(bw, m_productIdxFriend);
  bw.writeInt(m_roundCount);
}

}  // namespace cvn

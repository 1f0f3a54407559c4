/*
 * Turns numbers and strings into a flat run of bytes and back. The writer appends to a vector it
 * owns, while the reader moves a position through bytes it only borrows, so values have to be read
 * in the order and with the types in which they were written. Every read ends up in
 * `BinaryReader::readBytes`, whose length check turns truncated data into a `FormatError`.
 */
#include "engine/io/binary.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little,
              "numbers are stored as they lie in memory");

constexpr std::uint8_t kMoreGroups = 0x80;
constexpr int kGroupBits = 7;
constexpr int kMostGroups = 5;

template <class Number>
using RawBytes = std::array<std::uint8_t, sizeof(Number)>;

template <class Number>
void writeNumber(BinaryWriter& writer, Number value) {
  writer.writeBytes(std::bit_cast<RawBytes<Number>>(value));
}

template <class Number>
Number readNumber(BinaryReader& reader) {
  RawBytes<Number> raw{};
  std::ranges::copy(reader.readBytes(raw.size()), raw.begin());
  return std::bit_cast<Number>(raw);
}

}  // namespace

ByteSpan asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view asText(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void BinaryWriter::writeInt(std::int32_t value) {
  writeNumber(*this, value);
}

void BinaryWriter::writeInt64(std::int64_t value) {
  writeNumber(*this, value);
}

void BinaryWriter::writeFloat(float value) {
  writeNumber(*this, value);
}

void BinaryWriter::writeDouble(double value) {
  writeNumber(*this, value);
}

void BinaryWriter::writeString(std::string_view value) {
  std::size_t length = value.size();
  // Low groups go first, and a set high bit says that another follows. A length of 300 becomes
  // 0xAC, 0x02: its low seven bits are 44, plus the flag, and 300 >> 7 is 2. An empty string is a
  // single zero byte.
  for (; length >= kMoreGroups; length >>= kGroupBits) {
    writeByte(static_cast<std::uint8_t>(length | kMoreGroups));
  }
  writeByte(static_cast<std::uint8_t>(length));
  writeBytes(asBytes(value));
}

void BinaryWriter::writeBytes(ByteSpan bytes) {
  std::ranges::copy(bytes, std::back_inserter(m_bytes));
}

std::int32_t BinaryReader::readInt() {
  return readNumber<std::int32_t>(*this);
}

std::int64_t BinaryReader::readInt64() {
  return readNumber<std::int64_t>(*this);
}

float BinaryReader::readFloat() {
  return readNumber<float>(*this);
}

double BinaryReader::readDouble() {
  return readNumber<double>(*this);
}

std::string BinaryReader::readString() {
  std::uint64_t length = 0;
  // A fifth byte that still has its high bit set is refused, so damaged data cannot keep the shift
  // growing.
  for (int group = 0; group < kMostGroups; ++group) {
    const std::uint8_t byte = readByte();
    length |= static_cast<std::uint64_t>(byte & (kMoreGroups - 1)) << (group * kGroupBits);
    if (byte < kMoreGroups) return std::string(asText(readBytes(length)));
  }
  throw FormatError("the length of a string does not end");
}

ByteSpan BinaryReader::readBytes(std::size_t count) {
  // Comparing with what is left, instead of adding to the position first, cannot overflow however
  // large the count. A refused read leaves the position where it was.
  if (count > remaining()) throw FormatError("the data ends too early");
  m_position += count;
  return m_bytes.subspan(m_position - count, count);
}

int BinaryReader::readQuantity() {
  const std::int32_t number = readInt();
  if (!isQuantity(number)) throw FormatError("a number is out of all proportion");
  return number;
}

int BinaryReader::readCount(std::size_t leastBytesEach) {
  const int count = readInt();
  // What remains is measured behind the count itself. With 20 bytes left and 8 for each entry, 2
  // entries pass and 3 are refused, as 24 > 20.
  if (count < 0 || static_cast<std::size_t>(count) * leastBytesEach > remaining()) {
    throw FormatError("a list of " + std::to_string(count) + " entries does not fit in the data");
  }
  return count;
}

}  // namespace engine

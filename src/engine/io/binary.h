#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

ByteSpan asBytes(std::string_view text);
std::string_view asText(ByteSpan bytes);

/// The bytes end too early or cannot mean what the reader expects.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Small enough for sums and small multiples not to overflow.
constexpr bool isQuantity(std::int32_t number) {
  constexpr std::int32_t kLargest = 10'000'000;
  return number >= -kLargest && number <= kLargest;
}

/// Writes little-endian numbers, one-byte bools, and UTF-8 strings behind a length in 7-bit groups.
class BinaryWriter {
 public:
  void writeByte(std::uint8_t value) { m_bytes.push_back(value); }
  void writeBool(bool value) { writeByte(value ? 1 : 0); }
  void writeInt(std::int32_t value);
  void writeInt64(std::int64_t value);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeString(std::string_view value);
  void writeBytes(ByteSpan bytes);
  /// The length of a list, as an int.
  void writeCount(std::size_t count) { writeInt(static_cast<std::int32_t>(count)); }

  const Bytes& bytes() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

/// Reads what `BinaryWriter` writes, from bytes that outlive it. Every read may throw
/// `FormatError`.
class BinaryReader {
 public:
  explicit BinaryReader(ByteSpan bytes) : m_bytes(bytes) {}
  explicit BinaryReader(Bytes&&) = delete;

  std::uint8_t readByte() { return readBytes(1)[0]; }
  bool readBool() { return readByte() != 0; }
  std::int32_t readInt();
  std::int64_t readInt64();
  float readFloat();
  double readDouble();
  std::string readString();
  ByteSpan readBytes(std::size_t count);
  /// The length of a list, refused when negative or when that many entries cannot fit in what is
  /// left.
  int readCount(std::size_t leastBytesEach = 1);
  /// An int to compute with, refused unless `isQuantity`.
  int readQuantity();

  std::size_t position() const { return m_position; }
  std::size_t remaining() const { return m_bytes.size() - m_position; }

 private:
  ByteSpan m_bytes;
  std::size_t m_position = 0;
};

}  // namespace engine

// The round state in the object-graph format of [MS-NRBF]. Only the records that its two classes
// need are written or understood; nothing that a file names is ever constructed.

#include <algorithm>
#include <bit>
#include <map>
#include <span>

#include "core/file_utils.h"
#include "engine/io/log.h"

namespace cvn {
namespace {

using engine::FormatError;

// Each value is the byte that opens such a record in a file, so the numbers are part of the stored
// form.
enum class Record : std::uint8_t {
  SerializationHeader = 0,
  ClassWithMembersAndTypes = 5,
  MemberReference = 9,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
};

enum class MemberType : std::uint8_t { Primitive = 0, Class = 4, PrimitiveArray = 7 };

constexpr std::uint8_t kInt32 = 8;
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

// Needed only for writing. The reader skips library names, so a file with another one still loads.
constexpr std::string_view kLibrary =
    "Harrowmark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kTurnClass = "cvn.Common.TurnData";
constexpr std::string_view kPlayerClass = "cvn.Common.playerDataInGame";

struct Member {
  std::string_view name;
  MemberType type = MemberType::Primitive;
};

// The order here is the order of the values in a file. `GraphWriter::write` emits the values by
// hand and `GraphReader::read` picks them by index, with `turn[2]` as `m_playerData`, so all three
// must change together.
constexpr Member kTurnMembers[] = {{"m_curRoundCountry"},
                                   {"m_curRoundCounterCamp"},
                                   {"m_playerData", MemberType::Class},
                                   {"m_firstRoundCountry"},
                                   {"m_RoundCount"}};
constexpr Member kPlayerMembers[] = {
    {"m_materials", MemberType::PrimitiveArray}, {"m_myCountry"}, {"m_myCountryCamp"}};

// Writes three objects in a row, each pointing to the next by id: the turn is 1, the player 3 and
// the stock 4, while 2 is the library. The output gathers in `m_out`, so a writer serves for one
// graph.
class GraphWriter {
 public:
  engine::Bytes write(const TurnData& turn) {
    writeHeader();

    beginObject(kTurnId, kTurnClass, kTurnMembers);
    m_out.writeInt(turn.m_curRoundCountry);
    m_out.writeInt(turn.m_curRoundCounterCamp);
    // Only a reference takes the member's place; the player itself follows once the turn's values
    // are complete.
    refer(kPlayerId);
    m_out.writeInt(turn.m_firstRoundCountry);
    m_out.writeInt(turn.m_RoundCount);

    beginObject(kPlayerId, kPlayerClass, kPlayerMembers);
    refer(kStockId);
    m_out.writeInt(turn.m_playerData.m_myCountry);
    m_out.writeInt(turn.m_playerData.m_myCountryCamp);

    writeArray(kStockId, turn.m_playerData.m_materials);
    begin(Record::MessageEnd);
    return m_out.bytes();
  }

 private:
  static constexpr int kNoHeaders = -1;
  static constexpr int kTurnId = 1;
  static constexpr int kLibraryId = 2;
  static constexpr int kPlayerId = 3;
  static constexpr int kStockId = 4;

  void begin(Record record) { m_out.writeByte(static_cast<std::uint8_t>(record)); }

  void writeHeader() {
    begin(Record::SerializationHeader);
    // `readHeader` takes the fields in this order: it keeps the root id, skips the second and
    // compares the two versions.
    for (const int field : {kTurnId, kNoHeaders, kMajorVersion, kMinorVersion}) {
      m_out.writeInt(field);
    }
    begin(Record::BinaryLibrary);
    m_out.writeInt(kLibraryId);
    m_out.writeString(kLibrary);
  }

  // Writes the description of a class; the caller must then write one value per member, in the
  // same order. The format groups names, types and type details instead of keeping each member
  // together, hence the three loops. For the player that gives three names, the type bytes 7, 0, 0
  // and the details 8, 8, 8.
  void beginObject(int id, std::string_view className, std::span<const Member> members) {
    begin(Record::ClassWithMembersAndTypes);
    m_out.writeInt(id);
    m_out.writeString(className);
    m_out.writeCount(members.size());
    for (const Member& member : members) m_out.writeString(member.name);
    for (const Member& member : members) m_out.writeByte(static_cast<std::uint8_t>(member.type));
    for (const Member& member : members) writeTypeDetail(member.type);
    m_out.writeInt(kLibraryId);
  }

  void writeTypeDetail(MemberType type) {
    if (type == MemberType::Class) {
      // The player is the only class that occurs as a member, so its name can be fixed here.
      m_out.writeString(kPlayerClass);
      m_out.writeInt(kLibraryId);
    } else {
      m_out.writeByte(kInt32);
    }
  }

  void refer(int id) {
    begin(Record::MemberReference);
    m_out.writeInt(id);
  }

  void writeArray(int id, std::span<const int> values) {
    begin(Record::ArraySinglePrimitive);
    m_out.writeInt(id);
    m_out.writeCount(values.size());
    m_out.writeByte(kInt32);
    for (const int value : values) m_out.writeInt(value);
  }

  engine::BinaryWriter m_out;
};

/// Accepts any ids and library name, and objects that follow their owner or stand inside it.
class GraphReader {
 public:
  explicit GraphReader(engine::ByteSpan bytes) : m_in(bytes) {}

  // Collects all objects by id first and follows the references from the root afterwards, so an
  // object may be referred to before it has been read.
  TurnData read() {
    const int rootId = readHeader();
    // Nothing after the end record is looked at, which is why the padding that `SerializeBinary`
    // adds does no harm.
    for (Record record = next(); record != Record::MessageEnd; record = next()) readRecord(record);

    // The fixed indices stay in range because `valuesOf` checks the class and `readMembers` stores
    // exactly one value for each member of that class.
    const std::vector<int>& turn = valuesOf(rootId, kTurnClass);
    const std::vector<int>& player = valuesOf(turn[2], kPlayerClass);
    const std::vector<int>& stock = valuesOf(player[0], kArrayClass);
    TurnData result{.m_curRoundCountry = turn[0],
                    .m_curRoundCounterCamp = turn[1],
                    .m_playerData = {.m_myCountry = player[1], .m_myCountryCamp = player[2]},
                    .m_firstRoundCountry = turn[3],
                    .m_RoundCount = turn[4]};
    // The target array has a fixed size, so the length must be known to match before the copy.
    expect(stock.size() == result.m_playerData.m_materials.size(), "a stock of another length");
    std::ranges::copy(stock, result.m_playerData.m_materials.begin());
    return result;
  }

 private:
  static constexpr std::string_view kArrayClass = "int[]";
  // The turn, the player and the stock.
  static constexpr int kObjectsInGraph = 3;

  /// A member that is an object holds that object's id.
  struct Object {
    // Refers to one of the constants and not to the name read from the file, which is gone when
    // `readObject` returns.
    std::string_view className;
    std::vector<int> values;
  };

  static void expect(bool holds, const char* fault) {
    if (!holds) throw FormatError(fault);
  }

  /// The next record that is not the name of a library.
  Record next() {
    for (;;) {
      // An unknown byte is a valid value of the enum, as its underlying type is fixed.
      // `readRecord` refuses it.
      const auto record = static_cast<Record>(m_in.readByte());
      if (record != Record::BinaryLibrary) return record;
      m_in.readInt();
      m_in.readString();
    }
  }

  int readHeader() {
    expect(static_cast<Record>(m_in.readByte()) == Record::SerializationHeader, "no header");
    const int rootId = m_in.readInt();
    m_in.readInt();
    expect(m_in.readInt() == kMajorVersion && m_in.readInt() == kMinorVersion, "another version");
    return rootId;
  }

  /// Answers the id of the object that the record is or refers to.
  int readRecord(Record record) {
    // The accepted records all begin with an id, so it can be read before the kind is checked. For
    // a reference it is the id of the target.
    const int id = m_in.readInt();
    if (record == Record::MemberReference) return id;
    expect(record == Record::ClassWithMembersAndTypes || record == Record::ArraySinglePrimitive,
           "a foreign record");
    // Counting before reading also bounds how deep objects can nest.
    expect(++m_objectsBegun <= kObjectsInGraph, "too many objects");
    Object object = record == Record::ArraySinglePrimitive ? readArray() : readObject();
    // `emplace` does not replace an existing entry, and its `second` is then false.
    expect(m_objects.emplace(id, std::move(object)).second, "a repeated id");
    return id;
  }

  Object readArray() {
    const int length = m_in.readCount(sizeof(std::int32_t));
    expect(m_in.readByte() == kInt32, "an array of another type");
    Object array{kArrayClass, {}};
    for (int i = 0; i < length; ++i) array.values.push_back(m_in.readInt());
    return array;
  }

  Object readObject() {
    const std::string className = m_in.readString();
    if (className == kTurnClass) return readMembers(kTurnClass, kTurnMembers);
    expect(className == kPlayerClass, "a foreign class");
    return readMembers(kPlayerClass, kPlayerMembers);
  }

  // Reads the rest of a class record in the order in which `beginObject` writes it. Number, names,
  // order and types of the members must all match.
  Object readMembers(std::string_view className, std::span<const Member> members) {
    expect(m_in.readInt() == std::ssize(members), "other members");
    for (const Member& member : members) expect(m_in.readString() == member.name, "other members");
    for (const Member& member : members) {
      expect(static_cast<MemberType>(m_in.readByte()) == member.type, "a member of another type");
    }
    for (const Member& member : members) readTypeDetail(member.type);
    m_in.readInt();

    Object object{className, {}};
    for (const Member& member : members) {
      const bool isNumber = member.type == MemberType::Primitive;
      // A number stands in place. Another member is a record of its own, either a reference or the
      // whole object, and both leave an id among the values.
      object.values.push_back(isNumber ? m_in.readInt() : readRecord(next()));
    }
    return object;
  }

  void readTypeDetail(MemberType type) {
    if (type == MemberType::Class) {
      expect(m_in.readString() == kPlayerClass, "a foreign class");
      m_in.readInt();
    } else {
      expect(m_in.readByte() == kInt32, "a member of another type");
    }
  }

  const std::vector<int>& valuesOf(int id, std::string_view className) const {
    const auto found = m_objects.find(id);
    expect(found != m_objects.end() && found->second.className == className, "a broken reference");
    return found->second.values;
  }

  engine::BinaryReader m_in;
  std::map<int, Object> m_objects;
  // Differs from the size of `m_objects`, which grows only when an object is complete: an owner is
  // already counted while the objects inside it are read.
  int m_objectsBegun = 0;
};

}  // namespace

// The size is rounded up to a power of two: 300 bytes become 512, and 512 stay 512.
engine::Bytes FileUtils::SerializeBinary(const TurnData& request) {
  engine::Bytes buffer = GraphWriter().write(request);
  // Saves hold the whole of a buffer that grew by doubling.
  buffer.resize(std::bit_ceil(buffer.size()));
  return buffer;
}

// Malformed data gives a warning and no value; exceptions other than `FormatError` pass through.
std::optional<TurnData> FileUtils::DeSerializeBinary(engine::ByteSpan buffer) {
  try {
    return GraphReader(buffer).read();
  } catch (const FormatError& error) {
    engine::logWarning("The round state cannot be read: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace cvn

#pragma once

#include <optional>
#include <string>

#include "core/turn_data.h"
#include "engine/io/binary.h"
#include "engine/io/files.h"

namespace cvn {

/// A writer whose bytes replace a file when it is closed, and not before.
class BinaryFile : public engine::BinaryWriter {
 public:
  explicit BinaryFile(std::string path) : m_path(std::move(path)) {}

  /// A failure is logged and leaves the old file as it was.
  [[nodiscard]] engine::Written close() const;

 private:
  std::string m_path;
};

/// The contents of a file and a reader on them.
class FileStream {
 public:
  explicit FileStream(engine::Bytes bytes) : m_bytes(std::move(bytes)), m_reader(m_bytes) {}
  FileStream(FileStream&&) = default;
  FileStream& operator=(FileStream&&) = default;

  engine::ByteSpan bytes() const { return m_bytes; }
  engine::BinaryReader& reader() { return m_reader; }

 private:
  engine::Bytes m_bytes;
  engine::BinaryReader m_reader;
};

/// Whole files by their full path. Reading gives none for a file that is missing or unreadable.
struct FileUtils {
  static bool hasFile(const std::string& path);
  static void DeleteFile(const std::string& path);

  /// Writes the text and a line break, creating the folder when it is missing.
  [[nodiscard]] static bool WriteFileByStr(const std::string& file_path,
                                           const std::string& file_name,
                                           const std::string& str_data);
  static std::optional<std::string> GetTxtFileContent(const std::string& path);

  static BinaryFile CreateFileWithBinary(std::string path) { return BinaryFile(std::move(path)); }
  static std::optional<FileStream> getFileStream(const std::string& path);
  static std::optional<engine::Bytes> getFileBinaryData(const std::string& path);

  /// The round state as an MS-NRBF object graph, padded with zeros to the size of its buffer.
  static engine::Bytes SerializeBinary(const TurnData& request);
  /// None, and a line in the log, unless the buffer starts with a round state.
  static std::optional<TurnData> DeSerializeBinary(engine::ByteSpan buffer);
};

}  // namespace cvn

/*
 * Reads, writes, tests and deletes whole files by handing each path to the engine's file
 * functions. An empty optional from a read and a false result from a write reach the caller, who
 * has to handle them.
 */
#include "core/file_utils.h"

#include "engine/io/log.h"

namespace cvn {

engine::Written BinaryFile::close() const {
  return engine::writeFile(m_path, bytes());
}

bool FileUtils::hasFile(const std::string& path) {
  return engine::fileExists(path);
}

void FileUtils::DeleteFile(const std::string& path) {
  engine::deleteFile(path);
}

bool FileUtils::WriteFileByStr(const std::string& file_path, const std::string& file_name,
                               const std::string& str_data) {
  const std::string path = file_path + "/" + file_name;
  // Tested before the write, because afterwards the file would exist either way and a creation
  // could not be told from an overwrite.
  const bool isNew = !hasFile(path);
  if (!engine::writeFile(path, engine::asBytes(str_data + "\n"))) return false;
  if (isNew) engine::logInfo("文件创建成功！");  // "The file was created."
  return true;
}

std::optional<std::string> FileUtils::GetTxtFileContent(const std::string& path) {
  return engine::readTextFile(path);
}

std::optional<FileStream> FileUtils::getFileStream(const std::string& path) {
  std::optional<engine::Bytes> bytes = getFileBinaryData(path);
  if (!bytes) return std::nullopt;
  // The stream takes over the bytes, so its reader does not depend on this function's local
  // buffer.
  return FileStream(std::move(*bytes));
}

std::optional<engine::Bytes> FileUtils::getFileBinaryData(const std::string& path) {
  return engine::readFile(path);
}

}  // namespace cvn

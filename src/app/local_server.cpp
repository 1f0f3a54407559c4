/*
 * Plays the backup server inside the process. A query's URL is split into a path, which selects
 * the service, and fields, which identify the account. Backups are files with a short header ahead
 * of the uploaded bytes. The reply is complete before `send` returns, and the transfer merely
 * hands it over. Damaged data becomes an error reply rather than an exception in the game.
 */
#include "app/local_server.h"

#include <map>

#include <fmt/format.h>

#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/system.h"
#include "services/backup_protocol.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

/// The values stay percent-encoded: they are only hashed or read as numbers.
using Fields = std::map<std::string_view, std::string_view>;

// On disk the three parts follow each other in this order. The contents have no length of their
// own and run to the end of the file.
struct StoredBackup {
  int playSeconds = 0;
  std::int64_t savedAtMilliseconds = 0;
  Bytes contents;
};

class Answered final : public WebTransport::Transfer {
 public:
  explicit Answered(WebReply reply) : m_reply(std::move(reply)) {}
  // The reply is moved out, so it can be taken once.
  std::optional<WebReply> poll() override { return std::move(m_reply); }

 private:
  WebReply m_reply;
};

WebReply replyWith(ByteSpan body) {
  return {.status = kOk,
          .body = {body.begin(), body.end()},
          .headers = {{"Content-Length", std::to_string(body.size())}}};
}

WebReply replyWith(std::string_view text) {
  return replyWith(asBytes(text));
}

WebReply refusal(int status, std::string reason) {
  // Starting from an empty reply keeps the Content-Length header, here "0", on refusals too.
  WebReply reply = replyWith("");
  reply.status = status;
  reply.error = std::move(reason);
  return reply;
}

// The views point into the query's text, which must outlive the result. A piece without an equals
// sign is dropped, a repeated name keeps its last value, and a value may itself contain equals
// signs.
Fields fieldsOf(std::string_view queryString) {
  Fields fields;
  for (const std::string_view field : split(queryString, '&')) {
    if (const auto sign = field.find('='); sign != std::string_view::npos) {
      fields[field.substr(0, sign)] = field.substr(sign + 1);
    }
  }
  return fields;
}

/// Named by a hash, so that no account's id can steer the path.
std::filesystem::path fileFor(Fields& fields) {
  // Looking up a missing field inserts an empty one, which is why the map is passed as non-const.
  // Changing this text or its order would give existing backups other file names, and they would
  // no longer be found.
  const auto digest =
      md5(fmt::format("{}&{}&{}", fields["game"], fields["accountType"], fields["accountid"]));
  return systemInfo().dataFolder / "backups" / fmt::format("{:02x}.backup", fmt::join(digest, ""));
}

/// Throws `FormatError`.
std::optional<StoredBackup> load(const std::filesystem::path& file) {
  if (!fileExists(file)) return std::nullopt;
  // A file that exists but cannot be read counts as empty bytes, not as a missing backup.
  const Bytes bytes = readFile(file).value_or(Bytes());
  BinaryReader in(bytes);
  // Braced initializers are evaluated from left to right, so the play time is read before the save
  // time, just as `upload` writes them.
  StoredBackup backup{.playSeconds = in.readInt(), .savedAtMilliseconds = in.readInt64()};
  const ByteSpan contents = in.readBytes(in.remaining());
  backup.contents.assign(contents.begin(), contents.end());
  return backup;
}

WebReply check(Fields& fields) {
  const std::optional<StoredBackup> backup = load(fileFor(fields));
  // Having no backup is a normal answer here, with status 200 and the text "null"; `download`
  // answers 404 instead.
  if (!backup) return replyWith("null");
  return replyWith(
      fmt::format("playTime={}|saveTime={}", backup->playSeconds, backup->savedAtMilliseconds));
}

WebReply upload(Fields& fields, ByteSpan contents) {
  // A missing or unreadable play time is stored as 0 and does not stop the upload.
  const int playSeconds = parseInt(fields["playTime"]).value_or(0);
  // The product is cast, not the seconds, so any fraction of a second the clock gives is kept as
  // milliseconds.
  const auto now = static_cast<std::int64_t>(engine::clock().utcSeconds() * 1000);
  BinaryWriter out;
  out.writeInt(playSeconds);
  out.writeInt64(now);
  out.writeBytes(contents);
  if (!writeFile(fileFor(fields), out.bytes())) {
    return refusal(kServerError, "The backup cannot be written");
  }
  return replyWith(fmt::format("success|saveTime={}|playTime={}", now, playSeconds));
}

WebReply download(Fields& fields) {
  const std::optional<StoredBackup> backup = load(fileFor(fields));
  return backup ? replyWith(backup->contents) : refusal(kNotFound, "There is no backup");
}

WebReply answer(const WebQuery& query) {
  const std::string_view url = query.url;
  const std::string_view path = url.substr(0, url.find('?'));
  // Skips the question mark. Without one the path is the whole URL, and starting one past its end
  // would make `substr` throw; the minimum gives an empty query string instead.
  Fields fields = fieldsOf(url.substr(std::min(path.size() + 1, url.size())));
  try {
    if (path == servlet::kTime) return replyWith(todayAsServerDate());
    if (path == servlet::kCheck) return check(fields);
    // An upload without a file falls through to the 404 below.
    if (path == servlet::kUpload && query.file) return upload(fields, query.file->contents);
    if (path == servlet::kDownload) return download(fields);
    return refusal(kNotFound, "There is no such service");
  } catch (const FormatError&) {
    return refusal(kServerError, "The backup is damaged");
  }
}

}  // namespace

std::unique_ptr<WebTransport::Transfer> LocalServer::send(const WebQuery& query) {
  return std::make_unique<Answered>(answer(query));
}

std::string todayAsServerDate() {
  const DateTime::Parts today = engine::clock().now().parts();
  // Months are sent one lower than the calendar's: March goes out as 2.
  return fmt::format("{},{},{}", today.year, today.month - 1, today.day);
}

}  // namespace cvn

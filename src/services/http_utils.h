#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/binary.h"
#include "engine/motion/routine.h"

namespace cvn {

/// The fields of a query string, in the order in which they are sent.
using QueryFields = std::vector<std::pair<std::string, std::string>>;

/// Web requests, as routines that report once. One whose component is destroyed is dropped without
/// a report. An address that is a path alone is answered inside the program.
struct HttpUtils {
  static constexpr int kFailure = 0;
  static constexpr int kSuccess = 1;

  /// `data` is the reply, or what went wrong.
  using httpCallBack = std::function<void(int state, const std::string& data)>;
  /// After a failure `data` is empty and `msg` says what went wrong.
  using httpCallBackWithBuffer =
      std::function<void(int state, const engine::Bytes& data, const std::string& msg)>;

  static engine::Routine GET(std::string url, QueryFields get, httpCallBack callback);
  static engine::Routine GET(std::string url, QueryFields get, httpCallBackWithBuffer callback);
  /// Posts one file. On success `msg` is the reply as text.
  static engine::Routine uploadFile(std::string url, QueryFields param, engine::Bytes filebuf,
                                    std::string filename, httpCallBackWithBuffer callback);
  /// Posts an empty form. A reply that does not state its length is a failure.
  static engine::Routine DownLoadFile(std::string url, QueryFields param,
                                      httpCallBackWithBuffer callback);
};

/// The paths that the game's servers answer.
namespace servlet {
inline constexpr std::string_view kTime = "/FileServerTest/servlet/getServerTime";
inline constexpr std::string_view kCheck = "/cvnWeb/servlet/GameBackUpData";
inline constexpr std::string_view kUpload = "/cvnWeb/servlet/UploadFile";
inline constexpr std::string_view kDownload = "/cvnWeb/servlet/DownLoadUpFile";
}  // namespace servlet

/// The path on that server; without an address, the path alone.
std::string servletUrl(std::string_view server, std::string_view path);

/// Asks the time server for the date and hands its answer to `Global.timeCallBack`.
engine::Routine requestServerDate();

/// Shows the host's busy indicator and runs the request, whose callback is to hide it again. If the
/// request is dropped instead, this does.
engine::Routine whileBusy(engine::Routine request);

}  // namespace cvn

#include "engine/platform/curl_transport.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/handle.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
/// Far more than any reply that the game expects; all of one is held in memory.
constexpr std::size_t kLargestBody = 16 << 20;

/// Escapes only what cannot stand in an address, so that "&", "=", "+" and "%" keep their meaning.
std::string escaped(std::string_view url) {
  constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
  std::string result;
  for (const char character : url) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte <= ' ' || byte > '~' || kUnsafe.find(character) != kUnsafe.npos) {
      result += fmt::format("%{:02X}", byte);
    } else {
      result += character;
    }
  }
  return result;
}

class CurlTransfer final : public WebTransport::Transfer {
 public:
  CurlTransfer(const WebQuery& query, std::chrono::milliseconds timeLimit) {
    set(CURLOPT_URL, escaped(query.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    // A request that is dropped must not hold up the game until its name lookup ends.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (query.file) {
      attach(*query.file);
    } else if (query.method == WebQuery::Method::Post) {
      set(CURLOPT_POSTFIELDS, "");
    }
    curl_multi_add_handle(m_multi.get(), m_easy.get());
  }

  ~CurlTransfer() override { curl_multi_remove_handle(m_multi.get(), m_easy.get()); }

  std::optional<WebReply> poll() override {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(m_multi.get(), &count); code != CURLM_OK) {
      return WebReply{.error = curl_multi_strerror(code)};
    }
    const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count);
    if (!message) return std::nullopt;
    // A reply that broke off counts as none, whatever status it began with.
    if (const CURLcode code = message->data.result; code != CURLE_OK) {
      return WebReply{.error = curl_easy_strerror(code)};
    }
    return finishedReply();
  }

 private:
  void set(CURLoption option, auto value) { curl_easy_setopt(m_easy.get(), option, value); }

  void attach(const WebFile& file) {
    m_form.reset(curl_mime_init(m_easy.get()));
    curl_mimepart* part = curl_mime_addpart(m_form.get());
    curl_mime_name(part, file.field.c_str());
    curl_mime_filename(part, file.fileName.c_str());
    curl_mime_type(part, file.contentType.c_str());
    curl_mime_data(part, asText(file.contents).data(), file.contents.size());
    set(CURLOPT_MIMEPOST, m_form.get());
  }

  static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
    Bytes& body = static_cast<CurlTransfer*>(self)->m_body;
    if (body.size() + count > kLargestBody) return 0;
    body.insert(body.end(), data, data + count);
    return count;
  }

  WebReply finishedReply() {
    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    WebReply reply{.status = static_cast<int>(status), .body = std::move(m_body)};
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(m_easy.get(), CURLH_HEADER, kLastRequest, header));) {
      reply.headers.emplace_back(header->name, header->value);
    }
    return reply;
  }

  Handle<CURLM, curl_multi_cleanup> m_multi{curl_multi_init()};
  Handle<curl_mime, curl_mime_free> m_form;
  Handle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
  Bytes m_body;
};

}  // namespace

std::unique_ptr<WebTransport::Transfer> CurlTransport::send(const WebQuery& query) {
  // Not before the first request, since most runs make none.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlTransfer>(query, m_timeLimit);
}

}  // namespace engine

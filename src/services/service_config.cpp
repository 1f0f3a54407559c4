/*
 * Keeps one set of outside addresses and ids, read from an XML file, and opens web pages.
 * serviceConfig parses the file on its first call, using a table that pairs a tag with a member,
 * and hands out a reference to the kept object. forgetServiceConfig drops that object, so the next
 * call reads the file again.
 */
#include "services/service_config.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "engine/render/screen.h"

namespace cvn {
namespace {

constexpr std::string_view kFile = "services.xml";

struct Entry {
  std::string_view tag;
  std::string ServiceConfig::*member;
};

constexpr std::array<Entry, 10> kEntries{{
    {"packageId", &ServiceConfig::packageId},
    {"timeServer", &ServiceConfig::timeServer},
    {"backupServer", &ServiceConfig::backupServer},
    {"developmentBackupServer", &ServiceConfig::developmentBackupServer},
    {"testAccount", &ServiceConfig::testAccount},
    {"storePage", &ServiceConfig::storePage},
    {"socialPage", &ServiceConfig::socialPage},
    {"forumPage", &ServiceConfig::forumPage},
    {"appPagePrefix", &ServiceConfig::appPagePrefix},
    {"advertNetwork", &ServiceConfig::advertNetwork},
}};

std::optional<ServiceConfig> loaded;

ServiceConfig readConfig() {
  const std::optional<std::string> text = engine::resources().read(kFile);
  if (!text) return {};
  try {
    // Local to the try block, so one bad element also discards the settings read before it.
    ServiceConfig config;
    const engine::XmlElement root = engine::parseXml(*text, kFile);
    for (const engine::XmlElement& element : root.children) {
      const auto* entry = std::ranges::find(kEntries, element.tag, &Entry::tag);
      if (entry == kEntries.end()) {
        throw engine::ContentError(element.origin, "there is no setting " + element.tag);
      }
      config.*entry->member = engine::trim(element.text);
    }
    return config;
  } catch (const engine::ContentError& error) {
    engine::logError("{}", error.what());
    return {};
  }
}

}  // namespace

ServiceConfig& serviceConfig() {
  // A missing or faulty file is kept as an empty config, so later calls do not read it again.
  if (!loaded) loaded = readConfig();
  return *loaded;
}

void forgetServiceConfig() {
  // References handed out earlier dangle from here on.
  loaded.reset();
}

bool openLink(const std::string& url) {
  // An unset address is empty and fails both tests.
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  engine::openUrl(url);
  return true;
}

}  // namespace cvn

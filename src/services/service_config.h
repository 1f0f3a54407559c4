#pragma once

#include <string>

namespace cvn {

/// The addresses and ids of "services.xml" (docs/services.md). Each is empty until it is set there.
struct ServiceConfig {
  std::string packageId;
  std::string timeServer;
  std::string backupServer;
  std::string developmentBackupServer;
  /// The account whose backup the editor restores while nobody is signed in.
  std::string testAccount;
  std::string storePage;
  std::string socialPage;
  std::string forumPage;
  /// A package id completes this to that application's page in the store.
  std::string appPagePrefix;
  std::string advertNetwork;
};

/// Read at its first use. A mistake in the file is logged and leaves everything empty.
ServiceConfig& serviceConfig();
void forgetServiceConfig();

/// Opens the page in the browser; false, and nothing opens, when none is configured.
bool openLink(const std::string& url);

}  // namespace cvn

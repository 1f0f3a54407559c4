/*
 * Carries out the lookups that the rules ask for and logs a failure with the file and line of the
 * caller. Most checks go through requireAll, which takes a list of names, a word for their kind
 * and a test. Templates and skeletons are loaded first, and if that fails their children or
 * animations are not tried. The check also collects the message keys that it is asked for, and the
 * list of rules lives here too.
 */
#include "tools/dev/content_check.h"

#include "core/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"

namespace tools {
namespace {

void reportMissing(const Caller& caller, std::string_view kind, std::string_view name) {
  engine::logError("{}:{}: there is no {} \"{}\"", caller.file, caller.line, kind, name);
}

template <class Exists>
void requireAll(const ContentCheck::Names& names, const Caller& caller, std::string_view kind,
                Exists exists) {
  // The loop goes on after a failure, so one run reports all the missing names of a list.
  for (const std::string& name : names) {
    if (!exists(name)) reportMissing(caller, kind, name);
  }
}

}  // namespace

void ContentCheck::templates(const Names& paths, Caller caller) {
  // With no children to find, this still loads and builds the template. The caller is passed on so
  // that the log shows the rule's line.
  for (const std::string& path : paths) children(path, {}, caller);
}

void ContentCheck::children(std::string_view path, const Names& children, Caller caller) {
  const engine::Prefab prefab = engine::Prefab::load(path);
  if (!prefab) return reportMissing(caller, "template", path);
  const auto root = prefab.build();
  // The kind is worded to fit the log's sentence: there is no child of Prefabs/damage at "txt".
  requireAll(children, caller, fmt::format("child of {} at", path),
             [&](const std::string& child) { return root->find(child); });
}

void ContentCheck::sprites(const Names& paths, Caller caller) {
  requireAll(paths, caller, "picture", &engine::Sprite::load);
}

void ContentCheck::skeleton(std::string_view path, const Names& animations, Caller caller) {
  const auto data = engine::SkeletonData::load(path);
  if (!data) return reportMissing(caller, "skeleton", path);
  requireAll(animations, caller, fmt::format("animation of {} called", path),
             [&](const std::string& name) { return data.lengthOf(name); });
}

void ContentCheck::sounds(const Names& names, Caller caller) {
  requireAll(names, caller, "sound",
             [](const std::string& name) { return engine::AudioClip::load("audio/" + name); });
}

void ContentCheck::messages(const Names& keys, Caller caller) {
  // A key is recorded before it is looked up, so namedMessages also holds keys that have no text.
  m_namedMessages.insert(keys.begin(), keys.end());
  requireAll(keys, caller, "message",
             [](const std::string& key) { return !cvn::GameData.text(key).empty(); });
}

void ContentCheck::files(const Names& names, Caller caller) {
  requireAll(names, caller, "file",
             [](const std::string& name) { return engine::resources().exists(name); });
}

void ContentCheck::expect(bool holds, std::string_view problem, Caller caller) {
  if (!holds) engine::logError("{}:{}: {}", caller.file, caller.line, problem);
}

std::vector<ContentRule::Function>& ContentRule::all() {
  // Rules register from constants in several files, whose order of initialisation is not fixed. A
  // static inside the function exists from the first call on, whichever file comes first.
  static std::vector<Function> functions;
  return functions;
}

}  // namespace tools

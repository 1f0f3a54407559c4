/*
 * Gives the tests a component that records what happens to it, and a fixture that reads the
 * record. Hooks and handlers all pass through note, which writes the node's name and the event
 * into one diary and then calls the reaction, if there is one. The diary is shared by all probes,
 * so it also shows the order of events across nodes.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "tests/support/engine_fixture.h"

namespace engine::test {

/// Writes each of its hooks and handlers into one diary, and does what a test tells it to in them.
class Probe : public Component {
 public:
  static inline std::vector<std::string> diary;

  // The names under which templates set fields and bind handlers; ring and knock are not among
  // them and are called from code alone.
  static void describe(Schema& schema) {
    schema.field("number", &Probe::number)
        .field("tint", &Probe::tint)
        .field("other", &Probe::other)
        .field("nodes", &Probe::nodes)
        .field("click", &Probe::click)
        .handler("pick", &Probe::pick)
        .handler("hear", &Probe::hear)
        .handler("point", &Probe::point);
  }

  void note(const std::string& event) {
    // Written before the reaction runs, so whatever the reaction causes is listed after its cause.
    diary.push_back(node().name() + ' ' + event);
    if (reaction) reaction(event);
  }
  void ring() { note("ring"); }
  void knock() { note("knock"); }

  int number = 0;
  Color tint;
  Ref<Probe> other;
  std::vector<Ref<Node>> nodes;
  Binding click;
  std::function<void(const std::string&)> reaction;

 private:
  void pick(int index) { note("pick " + std::to_string(index)); }
  void hear(const std::string& text) { note("hear " + text); }
  void point(Node& target) { note("point " + target.name()); }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

class ProbeTest : public support::EngineTest {
 protected:
  ProbeTest() {
    m_registry.add<Probe>("Probe");
    // The diary is static and would otherwise carry entries over from the test before.
    Probe::diary.clear();
  }

  static Probe& probe(std::string name, Node* parent = nullptr) {
    return scene().create(std::move(name), parent).add<Probe>();
  }

  /// The entries since the last call that hold `word`, joined by commas.
  static std::string takeDiary(std::string_view word = {}) {
    std::string joined;
    // Empties the diary whole, so entries without the word are lost too. The word is sought in the
    // node's name as well as the event.
    for (const std::string& entry : std::exchange(Probe::diary, {})) {
      if (entry.find(word) != std::string::npos) joined += (joined.empty() ? "" : ", ") + entry;
    }
    return joined;
  }
};

}  // namespace engine::test

/*
 * Starts the program: reads the options, then either prints a text or plays the game. Playing
 * registers the components, sets up clock, random numbers, host and services, and builds the
 * engine on top of them. It then loads the first scene and runs until the desktop returns.
 */
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "app/desktop_host.h"
#include "app/desktop_services.h"
#include "app/modules.h"
#include "app/options.h"
#include "app/version.h"
#include "engine/io/clock.h"
#include "engine/io/random.h"
#include "engine/module.h"
#include "engine/platform/desktop.h"
#include "engine/scene/schema.h"

namespace cvn {
namespace {

engine::SystemInfo describeSystem(const Options& options) {
  return {.platform = options.platform,
          .language = options.language.value_or(engine::systemLanguage()),
          .contentFolder = engine::findContentFolder(),
          .dataFolder = options.dataFolder ? std::filesystem::absolute(*options.dataFolder)
                                           : engine::userDataFolder(kProgram),
          .version = std::string(gameVersion()),
          .packageId = kProgram};
}

void play(const Options& options) {
  engine::SystemInfo info = describeSystem(options);
  engine::Registry registry;
  registerComponents(registry);
  engine::SystemClock clock;
  // A given seed makes the generator start the same way in each run; without one, the seed comes
  // from the system.
  engine::SeededRandom random(options.seed ? *options.seed : std::random_device()());

  // Locals are destroyed in reverse order, so the host and the services outlive the desktop and
  // the engine declared after them.
  DesktopHost host;
  DesktopServices services;
  engine::Desktop desktop({.title = "Harrowmark", .fullscreen = options.fullscreen});
  engine::Engine game(std::move(info), desktop.with(clock, random), registry);
  desktop.setIcon(kIcon);
  engine::scene().load(kFirstScene);
  desktop.run(game);

  // The scene's destruction hooks need the game's state, and that state holds the engine's things.
  engine::scene().clear();
  resetProcessState();
}

}  // namespace
}  // namespace cvn

int main(int count, char** arguments) {
  try {
    const auto request = cvn::readOptions(count, arguments);
    // A string is a text to show instead of playing, and it still counts as success.
    if (const auto* text = std::get_if<std::string>(&request)) {
      fmt::print("{}", *text);
    } else {
      cvn::play(std::get<cvn::Options>(request));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    // Standard exceptions from reading the options or from the game end here, as one line on
    // stderr and a failing exit code.
    fmt::print(stderr, "{}: {}\n", cvn::kProgram, failure.what());
    return EXIT_FAILURE;
  }
}

#pragma once

// Battles in the real battle scene, without the menus or the loading screen.

#include <optional>
#include <string_view>

#include "core/enums.h"
#include "engine/math.h"
#include "tools/dev/harness.h"

namespace tools {

/// Makes the mission on that map the current one.
void chooseMission(std::string_view map, cvn::Camp camp = cvn::Camp::Camp_Axis,
                   cvn::game_DiffcultMode mode = cvn::game_DiffcultMode::game_DiffcultMode_easy);
/// Makes it the tutorial.
void chooseTutorial();

/// Leaves any running battle and starts the one that `Global` describes, with its troops and its
/// leader, or from its save. The data must be loaded. The opening is still to come.
void startBattle(Harness& game);

/// Taps through cut-scenes, the advisor and the turn panel, and sits through the computer's turn,
/// until the player may give an order or the battle is decided.
void awaitOrders(Harness& game);

/// Ends the turn with its two taps.
void endTurn(Harness& game);

/// Centres the camera on the cell, as far as the map allows, and taps it.
void panAndTap(Harness& game, int cellIndex);

/// Where the tutorial wants a tap right now: under a hand that has come to rest, or on a text that
/// has been shown for long enough.
std::optional<engine::Vec2> tutorialTarget(const Harness& game);
/// Waits for that and taps there.
void followTutorial(Harness& game);

}  // namespace tools

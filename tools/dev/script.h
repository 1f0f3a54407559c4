#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tools {

class Harness;

/// Plays a script (docs/tools.md) and hands what it prints to `print`. Throws a `Failure` that
/// starts with `name` and the line.
void runScript(Harness& game, std::string_view script, std::string_view name,
               const std::function<void(const std::string&)>& print);

}  // namespace tools

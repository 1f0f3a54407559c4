#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerUnits(engine::Registry& registry);

/// Drops the registry of pieces and starts their guids afresh.
void resetUnits();

}  // namespace cvn

#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack };

/// How far a movement has come after the fraction `t` of its time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

}  // namespace engine

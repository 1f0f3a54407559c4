#pragma once

#include <filesystem>

#include "engine/io/binary.h"
#include "tools/content/score.h"

namespace tools {

/// A standard MIDI file that ends exactly on the last bar line, so that it loops in time.
engine::Bytes encodeMidi(const Score& score);

/// Turns `<content>/music/<name>.score` into `<out>/audio/<name>.mid`.
void buildMusic(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace tools

#pragma once

#include <cstdint>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

/// Positive values spread evenly over a layer's length, joined by glides that sound even. Empty is
/// "off".
struct Curve {
  std::vector<float> points;

  explicit operator bool() const { return !points.empty(); }
  float at(float progress) const;
};

/// A slow periodic change: how often a second, and by what fraction.
struct Wobble {
  float rate = 0;
  float depth = 0;
};

/// One source through its filters and envelope. Times are seconds, and frequencies hertz.
struct Layer {
  enum class Source { Noise, Rumble, Crackle, Sine, Saw };

  Source source = Source::Noise;
  float start = 0;
  float length = 1;
  float gain = 1;

  /// Of a tone; for a crackle, the pops in a second.
  Curve pitch;
  /// The multiples of the pitch that sound. Each is quieter and dies sooner than the one before.
  std::vector<float> partials{1};
  Wobble vibrato;

  Curve lowpass;
  Curve highpass;
  Curve bandpass;
  /// The sharpness of the band.
  float resonance = 2;
  /// Above 0, how hard the layer is pushed into distortion.
  float drive = 0;

  float attack = 0.001f;
  /// The time in which it falls to a third; 0 sustains.
  float decay = 0;
  float release = 0.02f;
  Wobble tremolo;
};

/// Adds the layer to `mix`, which grows to hold it. The same seed gives the same noise.
void addLayer(Samples& mix, const Layer& layer, std::uint32_t seed);

/// Adds a diffuse echo, `amount` as loud as the sound, that dies away in `seconds`.
void addRoom(Samples& mix, float amount, float seconds);

/// The level of the loudest fifth of a second, in decibels below full scale.
float loudnessOf(const Samples& mix);

/// Brings the sound to that loudness without clipping, and makes it begin and end in silence.
void master(Samples& mix, float loudness);

}  // namespace tools

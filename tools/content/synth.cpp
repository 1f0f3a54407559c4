/*
 * Synthesizes sounds as mono float samples. `addLayer` runs an oscillator through the optional
 * filters and an envelope, scales the result to a known peak, distorts it if asked, and sums it
 * into the mix. `addRoom` then extends the mix with an echo tail, and `master` sets its level and
 * trims its end, so the calls belong in that order. Oscillator and filter state lives for one
 * layer, or one mastering, and what passes between the calls is the mix alone.
 */
#include "tools/content/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/io/random.h"

namespace tools {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = kSampleRate;
// Near half the sample rate the filter's tangent runs off to infinity and tones alias, so cutoffs
// are clamped to 9922.5 Hz and partials above it are left out.
constexpr float kHighestFrequency = 0.45f * kRate;
// At 1/√2 the low and high bands have no bump at the cutoff.
constexpr float kFlatResonance = std::numbers::sqrt2_v<float> / 2;

std::size_t samplesIn(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

float swing(const Wobble& wobble, float time) {
  return wobble.depth * std::sin(2 * kPi * wobble.rate * time);
}

float peakOf(const Samples& samples) {
  // Starts just above zero so that `addLayer` can divide by the peak of a silent voice.
  float peak = 1e-9f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
 public:
  struct Bands {
    float low;
    float band;
    float high;
  };

  // Takes one sample and moves the state on, so a filter serves one signal, in order. The cutoff
  // may differ at each call. The outputs satisfy input = low + damping * band + high.
  Bands operator()(float input, float cutoff, float resonance = kFlatResonance) {
    const float g = std::tan(kPi * std::min(cutoff, kHighestFrequency) / kRate);
    const float damping = 1 / resonance;
    // Solves the feedback between the two integrators within the same sample, instead of using the
    // last sample's output.
    const float band = (m_band + g * (input - m_low)) / (1 + g * (g + damping));
    const float low = m_low + g * band;
    m_band = 2 * band - m_band;
    m_low = 2 * low - m_low;
    return {low, band, input - damping * band - low};
  }

 private:
  float m_band = 0;
  float m_low = 0;
};

class Oscillator {
 public:
  // Keeps a reference to the layer, which must outlive the oscillator. Each partial has a phase of
  // its own.
  Oscillator(const Layer& layer, std::uint32_t seed)
      : m_layer(layer), m_random(seed), m_phases(layer.partials.size()) {}

  float next(float time) {
    const float pitch =
        m_layer.pitch.at(time / m_layer.length) * (1 + swing(m_layer.vibrato, time));
    switch (m_layer.source) {
      case Layer::Source::Noise:
        return noise();
      case Layer::Source::Rumble:
        // A leaky sum of noise: keeping 98% of the last value favours the low frequencies.
        return m_memory = 0.98f * m_memory + 0.1f * noise();
      case Layer::Source::Crackle:
        // The chance of a pop is pitch / 22050 per sample, so a pitch of 220.5 gives 1%. A pop
        // sets a random level, which then halves in about 23 samples.
        if (m_random.nextFloat(0, kRate) < pitch) m_memory = m_random.nextFloat(0.2f, 1);
        return (m_memory *= 0.97f) * noise();
      default:
        return tone(pitch, time);
    }
  }

 private:
  float noise() { return m_random.nextFloat(-1, 1); }

  float tone(float pitch, float time) {
    float sum = 0;
    for (std::size_t i = 0; i < m_phases.size(); ++i) {
      const float step = pitch * m_layer.partials[i] / kRate;
      if (step * kRate > kHighestFrequency) continue;
      // The phase is accumulated rather than computed from the time, so a gliding pitch bends the
      // wave without jumps.
      const float phase = m_phases[i] = std::fmod(m_phases[i] + step, 1.f);
      const auto rank = static_cast<float>(i);
      // This comes on top of the envelope's decay: the partial of rank 2 falls by a further factor
      // of e in each decay time.
      const float fade = m_layer.decay > 0 ? std::exp(-0.5f * rank * time / m_layer.decay) : 1;
      const float wave =
          m_layer.source == Layer::Source::Saw ? saw(phase, step) : std::sin(2 * kPi * phase);
      sum += wave * fade / (1 + 0.6f * rank);
    }
    return sum;
  }

  /// With the jump rounded off over two samples, which keeps it from aliasing.
  static float saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // At the jump the ramp goes from 1 to -1; the two corrections bring both sides to 0 there and
    // vanish one step away.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2.f);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2.f);
    return ramp;
  }

  const Layer& m_layer;
  engine::SeededRandom m_random;
  std::vector<float> m_phases;
  float m_memory = 0;
};

float envelopeAt(const Layer& layer, float time) {
  // The decay starts only once the attack is over. The release lies inside the length: with a
  // length of 1 and a release of 0.02, the fade begins at 0.98.
  const float rise = std::min(1.f, time / layer.attack);
  const float fall =
      layer.decay > 0 ? std::exp(-std::max(0.f, time - layer.attack) / layer.decay) : 1;
  const float end = std::clamp((layer.length - time) / layer.release, 0.f, 1.f);
  return rise * fall * end * (1 + swing(layer.tremolo, time));
}

}  // namespace

float Curve::at(float progress) const {
  if (points.empty()) return 0;
  const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  // At the end of the curve, or with a single point, there is no next point to glide to.
  if (index + 1 == points.size()) return points.back();
  // Interpolates by ratio, as pitch is heard: halfway from 200 to 800 is 400, not 500.
  return points[index] * std::pow(points[index + 1] / points[index], place - std::floor(place));
}

void addLayer(Samples& mix, const Layer& layer, std::uint32_t seed) {
  Oscillator oscillator(layer, seed);
  Filter lowpass;
  Filter highpass;
  Filter bandpass;
  Samples voice(samplesIn(layer.length));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float progress = time / layer.length;
    float sample = oscillator.next(time);
    if (layer.lowpass) sample = lowpass(sample, layer.lowpass.at(progress)).low;
    if (layer.highpass) sample = highpass(sample, layer.highpass.at(progress)).high;
    if (layer.bandpass)
      sample = bandpass(sample, layer.bandpass.at(progress), layer.resonance).band;
    voice[i] = sample * envelopeAt(layer, time);
  }

  // Every layer peaks at its gain, however much its filters took away.
  const float peak = peakOf(voice);
  const std::size_t offset = samplesIn(layer.start);
  // Only ever grows the mix, and new samples are zero, so layers may come in any order of start.
  mix.resize(std::max(mix.size(), offset + voice.size()));
  for (std::size_t i = 0; i < voice.size(); ++i) {
    const float sample = voice[i] / peak;
    // Dividing by tanh(drive) maps a peak of 1 back to 1, so distortion changes the shape while
    // the gain still sets the peak.
    mix[offset + i] +=
        layer.gain *
        (layer.drive > 0 ? std::tanh(sample * layer.drive) / std::tanh(layer.drive) : sample);
  }
}

// Parallel damped combs make the tail, and all-passes in series smear its echoes.
void addRoom(Samples& mix, float amount, float seconds) {
  // The delays share no common factors, so their echoes seldom fall together and ring as one
  // pitch.
  constexpr std::array<std::size_t, 6> kCombs = {659, 811, 953, 1103, 1277, 1459};
  constexpr std::array<std::size_t, 3> kAllPasses = {263, 113, 41};
  constexpr float kDamping = 0.45f;
  constexpr float kDiffusion = 0.6f;

  mix.resize(mix.size() + samplesIn(seconds));
  Samples room(mix.size());
  for (const std::size_t delay : kCombs) {
    // An echo passes the loop seconds * kRate / delay times in `seconds`, so this factor brings
    // every comb down to a thousandth, or -60 dB, in that time.
    const float feedback = std::pow(1e-3f, static_cast<float>(delay) / (seconds * kRate));
    Samples line = mix;
    float echo = 0;
    for (std::size_t i = delay; i < line.size(); ++i) {
      // Blends 55% of the delayed sample with 45% of the last echo. This low-pass sits in the
      // loop, so high frequencies die sooner.
      echo = std::lerp(line[i - delay], echo, kDamping);
      line[i] += feedback * echo;
      room[i] += echo;
    }
  }
  for (const std::size_t delay : kAllPasses) {
    // The all-pass needs its unchanged input as well as its own earlier output, and `room` is
    // overwritten in place.
    const Samples input = room;
    for (std::size_t i = delay; i < room.size(); ++i) {
      room[i] = input[i - delay] + kDiffusion * (room[i - delay] - input[i]);
    }
  }
  // Combs that are out of step add up in power, so the sum grows with the root of their number.
  const float gain = amount / std::sqrt(static_cast<float>(kCombs.size()));
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += gain * room[i];
}

float loudnessOf(const Samples& mix) {
  const std::size_t window = samplesIn(0.2f);
  double energy = 0;
  double most = 1e-12;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // A running sum: each sample enters and the one a window earlier leaves. A sound shorter than
    // the window is still averaged over all of it, and so counts as quieter.
    energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
    most = std::max(most, energy);
  }
  return static_cast<float>(10 * std::log10(most / static_cast<double>(window)));
}

void master(Samples& mix, float loudness) {
  constexpr float kLowestAudible = 35;
  constexpr float kCeiling = 0.89f;
  constexpr float kInaudible = 1.5e-3f;

  Filter offsetBlocker;
  // Removes any constant offset before the loudness is measured, as it would count as energy
  // nobody hears.
  for (float& sample : mix) sample = offsetBlocker(sample, kLowestAudible).high;

  // The soft limit rounds the peaks off where a plain gain would clip them.
  const float gain = std::pow(10.f, (loudness - loudnessOf(mix)) / 20);
  // For small samples tanh is almost a straight line, so quiet parts keep their shape, while peaks
  // approach 0.89 and never pass it.
  for (float& sample : mix) sample = kCeiling * std::tanh(sample * gain / kCeiling);

  while (!mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
  // Taken after the trimming, so that the fade covers the end that is kept. It takes up at most
  // half of a very short sound.
  const std::size_t fade = std::min(mix.size() / 2, samplesIn(0.02f));
  for (std::size_t i = 0; i < fade; ++i) {
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace tools

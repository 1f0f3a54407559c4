/*
 * Turns XML sound recipes into mono 16-bit WAV files. `buildSounds` parses the recipe files one by
 * one and hands each root to `renderSounds`, which walks its children in order: a part goes into a
 * `RecipeBook`, and anything else becomes a sound. A sound's elements are flattened into a list of
 * layers, with uses of parts expanded on the way, and the synthesizer then adds them to one mix,
 * adds the room if there is one, and masters the result. A part has to stand before its first use,
 * and the book lasts for one file, so files cannot share parts.
 */
#include "tools/content/sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "tools/content/pitch.h"
#include "tools/content/sources.h"

namespace tools {
namespace {

using engine::ContentError;
using engine::XmlAttribute;
using engine::XmlElement;

const std::map<std::string_view, Layer::Source> kSources = {
    {"noise", Layer::Source::Noise},     {"rumble", Layer::Source::Rumble},
    {"crackle", Layer::Source::Crackle}, {"sine", Layer::Source::Sine},
    {"saw", Layer::Source::Saw},
};
// These maps hold pointers to members, so `readLayer` can set a field by its attribute's name. The
// map an attribute is found in also decides how many numbers it may have.
const std::map<std::string_view, float Layer::*> kNumbers = {
    {"at", &Layer::start},      {"length", &Layer::length},       {"gain", &Layer::gain},
    {"attack", &Layer::attack}, {"decay", &Layer::decay},         {"release", &Layer::release},
    {"drive", &Layer::drive},   {"resonance", &Layer::resonance},
};
const std::map<std::string_view, Curve Layer::*> kCurves = {
    {"pitch", &Layer::pitch},
    {"lowpass", &Layer::lowpass},
    {"highpass", &Layer::highpass},
    {"bandpass", &Layer::bandpass},
};
const std::map<std::string_view, Wobble Layer::*> kWobbles = {
    {"vibrato", &Layer::vibrato},
    {"tremolo", &Layer::tremolo},
};

/// Numbers that are not negative; a note's name stands for its frequency.
std::vector<float> numbersIn(const XmlAttribute& attribute) {
  std::vector<float> numbers;
  for (const std::string_view word : engine::words(attribute.value)) {
    const auto note = parseNote(word);
    const auto number = note ? hertzOf(*note) : engine::parseFloat(word);
    if (!number || *number < 0)
      throw ContentError(attribute.origin, "bad value in " + attribute.name);
    numbers.push_back(*number);
  }
  // Callers rely on at least one number: `readLayer` takes the minimum of the list, and `nth`
  // divides by its size.
  if (numbers.empty()) throw ContentError(attribute.origin, attribute.name + " is empty");
  return numbers;
}

Layer readLayer(const XmlElement& element) {
  const auto source = kSources.find(element.tag);
  if (source == kSources.end()) throw ContentError(element.origin, "unknown source " + element.tag);
  Layer layer{.source = source->second};
  for (const XmlAttribute& attribute : element.attributes) {
    const std::vector<float> numbers = numbersIn(attribute);
    // A known name with the wrong count of numbers matches no branch and ends in the throw below,
    // so a gain of "1 2" is refused.
    if (kNumbers.contains(attribute.name) && numbers.size() == 1) {
      layer.*kNumbers.at(attribute.name) = numbers[0];
    } else if (kCurves.contains(attribute.name) && std::ranges::min(numbers) > 0) {
      // Points must be above zero because `Curve::at` divides neighbouring points to glide between
      // them.
      layer.*kCurves.at(attribute.name) = {numbers};
    } else if (kWobbles.contains(attribute.name) && numbers.size() == 2) {
      layer.*kWobbles.at(attribute.name) = {numbers[0], numbers[1]};
    } else if (attribute.name == "partials") {
      layer.partials = numbers;
    } else {
      throw ContentError(attribute.origin, "unknown or malformed " + attribute.name);
    }
  }
  return layer;
}

/// The value for the nth playing of a part; a short list starts over.
float nth(const XmlElement& use, std::string_view name, std::size_t index, float fallback) {
  const auto attribute = std::ranges::find(use.attributes, name, &XmlAttribute::name);
  if (attribute == use.attributes.end()) return fallback;
  const std::vector<float> numbers = numbersIn(*attribute);
  // With a list of "1 2" and three playings, the values are 1, 2 and 1.
  return numbers[index % numbers.size()];
}

// Keeps the parts defined so far, already expanded into plain layers. A use therefore copies
// finished layers and never recurses, and defining a name again leaves the copies made earlier as
// they were.
class RecipeBook {
 public:
  // The right side of the assignment runs first, so a part is not yet stored while its own uses
  // are looked up.
  void define(const XmlElement& part) { m_parts[part.require("name")] = layersOf(part); }

  std::vector<Layer> layersOf(const XmlElement& recipe) const {
    std::vector<Layer> layers;
    for (const XmlElement& child : recipe.children) {
      if (child.tag == "use") {
        play(child, layers);
      } else {
        layers.push_back(readLayer(child));
      }
    }
    return layers;
  }

 private:
  void play(const XmlElement& use, std::vector<Layer>& layers) const {
    const auto part = m_parts.find(use.require("part"));
    if (part == m_parts.end()) throw ContentError(use.origin, "no such part stands above");
    // The count of "at" times decides how often the part plays; the other lists wrap or are cut to
    // fit. Without "at" it plays once, with no shift.
    const std::size_t times = use.find("at") ? engine::words(use.require("at")).size() : 1;
    for (std::size_t i = 0; i < times; ++i) {
      const float stretch = nth(use, "stretch", i, 1);
      // Taken by value, so that each playing starts from the stored part and not from the last
      // playing's changes.
      for (Layer layer : part->second) {
        // Stretch applies to the place within the part, and then the whole part is shifted: a
        // start of 0.5, stretched by 2 and played at 3, becomes 4. Attack and release are not
        // stretched.
        layer.start = layer.start * stretch + nth(use, "at", i, 0);
        layer.length *= stretch;
        layer.decay *= stretch;
        layer.gain *= nth(use, "gain", i, 1);
        // Filter curves move with the pitch, which keeps the timbre in step with the tone. A curve
        // that is off has no points and stays off.
        for (const auto& [name, curve] : kCurves) {
          for (float& point : (layer.*curve).points) point *= nth(use, "pitch", i, 1);
        }
        layers.push_back(std::move(layer));
      }
    }
  }

  std::map<std::string, std::vector<Layer>> m_parts;
};

engine::Bytes encodeWav(const Samples& samples) {
  constexpr int kBytesPerSample = 2;
  // The bytes between the size field and the samples: 4 for "WAVE", 8 + 16 for the format chunk
  // and 8 for the head of the data chunk.
  constexpr int kHeaderAfterSize = 36;
  const int dataBytes = static_cast<int>(samples.size()) * kBytesPerSample;

  engine::BinaryWriter wav;
  // WAV is little-endian, so the low byte goes first. The casts keep the low 8 bits, for negative
  // values too: -2 becomes FE FF.
  const auto writeShort = [&wav](long value) {
    wav.writeByte(static_cast<std::uint8_t>(value));
    wav.writeByte(static_cast<std::uint8_t>(value >> 8));
  };
  wav.writeBytes(engine::asBytes("RIFF"));
  wav.writeInt(kHeaderAfterSize + dataBytes);
  wav.writeBytes(engine::asBytes("WAVEfmt "));
  wav.writeInt(16);  // The length of the format chunk.
  writeShort(1);     // Plain PCM.
  writeShort(1);     // One channel.
  wav.writeInt(kSampleRate);
  wav.writeInt(kSampleRate * kBytesPerSample);
  writeShort(kBytesPerSample);
  writeShort(8L * kBytesPerSample);
  wav.writeBytes(engine::asBytes("data"));
  wav.writeInt(dataBytes);
  // Samples must lie within -1 and 1 to fit 16 bits. `master` holds them to 0.89, which gives
  // 29163 at most.
  for (const float sample : samples) writeShort(std::lround(sample * INT16_MAX));
  return wav.bytes();
}

}  // namespace

std::map<std::string, Samples> renderSounds(const XmlElement& recipes) {
  RecipeBook book;
  std::map<std::string, Samples> sounds;
  for (const XmlElement& recipe : recipes.children) {
    if (recipe.tag == "part") {
      book.define(recipe);
      continue;
    }
    Samples& mix = sounds[recipe.require("name")];
    // Layers get the seeds 1, 2, 3 and so on, so noise layers in one sound differ while a rebuild
    // repeats them. Inserting a layer changes the seeds of those after it.
    std::uint32_t seed = 0;
    for (const Layer& layer : book.layersOf(recipe)) addLayer(mix, layer, ++seed);
    // The first number is the amount and the second the seconds; a lone number serves as both,
    // since `nth` wraps. The room comes before mastering, which sets the final level and trims the
    // tail.
    if (recipe.find("room")) addRoom(mix, nth(recipe, "room", 0, 0), nth(recipe, "room", 1, 0));
    master(mix, recipe.getFloat("loudness", recipes.getFloat("loudness", -20)));
  }
  return sounds;
}

void buildSounds(const std::filesystem::path& content, const std::filesystem::path& out) {
  for (const auto& [path, text] : readSources(content / "sounds", ".xml")) {
    for (const auto& [name, samples] : renderSounds(engine::parseXml(text, path.string()))) {
      // The recipe file's path is not part of the output's name, so sound names need to be unique
      // across all recipe files.
      writeOutput(out / "audio" / (name + ".wav"), encodeWav(samples));
    }
  }
}

}  // namespace tools

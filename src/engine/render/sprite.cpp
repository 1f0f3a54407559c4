/*
 * Makes sprites from resource paths, SVG text or raw pixels, and lets copies and crops share one
 * unchanging picture. Loading by path goes through the picture cache of the art library, while the
 * other factories build a new picture on every call. Runtime errors from the SVG source are logged
 * here and become an empty sprite or empty text, so callers test the sprite instead of catching.
 */
#include "engine/render/sprite.h"

#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/render/picture.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

std::shared_ptr<const Picture> pictureOf(std::string name, SvgPicture drawing) {
  return std::make_shared<Picture>(
      Picture{.name = std::move(name),
              .size = drawing.size,
              .pivot = drawing.pivot,
              .slice = drawing.slice,
              .svg = [text = std::move(drawing.text)] { return text; }});
}

std::shared_ptr<const Picture> readPicture(std::string_view path) {
  SvgSource& source = artLibrary().source;
  try {
    // The lookup already parses the file, so a malformed one can throw here too; a missing one
    // gives null without a log entry.
    if (!source.exists(path)) return nullptr;
    // Without a slash rfind gives npos, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    return pictureOf(std::string(path.substr(path.rfind('/') + 1)), source.compose(path));
  } catch (const std::runtime_error& mistake) {
    logError("{}", mistake.what());
    return nullptr;
  }
}

std::optional<SvgPicture> composeText(const std::string& name, std::string text) {
  try {
    return artLibrary().source.composeText(name, std::move(text));
  } catch (const std::runtime_error& mistake) {
    logError("{}", mistake.what());
    return std::nullopt;
  }
}

}  // namespace

ArtLibrary::ArtLibrary()
    : source([](const std::string& path) { return resources().read(path + ".svg"); }) {}

Sprite::Sprite(std::shared_ptr<const Picture> picture) : m_picture(std::move(picture)) {
  if (!m_picture) return;
  m_region = {{0, 0}, m_picture->size};
  m_pivot = m_picture->pivot;
}

Sprite Sprite::load(std::string_view path) {
  auto& pictures = artLibrary().pictures;
  auto known = pictures.find(path);
  // A failed read is stored as null, so later loads of that path stay empty without reading or
  // logging again.
  if (known == pictures.end()) known = pictures.emplace(path, readPicture(path)).first;
  return Sprite(known->second);
}

Sprite Sprite::fromSvg(std::string name, std::string text) {
  auto drawing = composeText(name, std::move(text));
  return drawing ? Sprite(pictureOf(std::move(name), std::move(*drawing))) : Sprite();
}

Sprite Sprite::fromSvg(std::string name, Vec2 size, std::function<std::string()> write) {
  // The name is copied because the original moves into the picture below.
  auto svg = [name, write = std::move(write)] {
    return composeText(name, write()).value_or(SvgPicture{}).text;
  };
  return Sprite(std::make_shared<Picture>(
      Picture{.name = std::move(name), .size = size, .pivot = size / 2.0f, .svg = std::move(svg)}));
}

Sprite Sprite::fromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
  // The product starts as ptrdiff_t so that it is not computed in int; 2 x 3 pixels need 24 bytes.
  if (width <= 0 || height <= 0 || std::ssize(rgba) != std::ptrdiff_t{4} * width * height) {
    throw std::invalid_argument(fmt::format("{} lacks {} x {} pixels", name, width, height));
  }
  const Vec2 size(width, height);
  return Sprite(std::make_shared<Picture>(Picture{
      .name = std::move(name), .size = size, .pivot = size / 2.0f, .rgba = std::move(rgba)}));
}

std::string_view Sprite::name() const {
  return m_picture ? std::string_view(m_picture->name) : std::string_view();
}

Sprite Sprite::cropped(const Rect& part) const {
  // The part counts upwards but regions count downwards: in a region from 0 to 100, a part from 10
  // to 30 covers 70 to 90.
  const Rect fromTop{{m_region.min.x + part.min.x, m_region.max.y - part.max.y},
                     {m_region.min.x + part.max.x, m_region.max.y - part.min.y}};
  Sprite result = *this;
  result.m_region = fromTop.intersection(m_region);
  // Measured after clipping, so the pivot is the centre of what is left.
  result.m_pivot = result.size() / 2.0f;
  return result.m_region.empty() ? Sprite() : result;
}

void readField(const FieldText& field, Sprite& value) {
  value = Sprite::load(field.text);
  if (!value && !field.text.empty()) field.fail("the path of a picture");
}

}  // namespace engine

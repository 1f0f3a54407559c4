/*
 * Declares the landscape's fields to the scene schema, with the entries of kTheatreNames as the
 * names for the theatre.
 */
#include "board/landscape.h"

#include "engine/scene/schema.h"

namespace cvn {

void Landscape::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("theatre", &Landscape::theatre, {kTheatreNames.begin(), kTheatreNames.end()})
      .field("rows", &Landscape::rows)
      .field("pitch", &Landscape::pitch);
}

}  // namespace cvn

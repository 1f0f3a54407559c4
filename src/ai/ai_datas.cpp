/*
 * Declares the suppression matrix and the role names as fields that scene data can fill.
 */
#include "ai/ai_datas.h"

#include "engine/scene/schema.h"

namespace cvn {

void AIDatas::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("m_piecesSupressData", &AIDatas::m_piecesSupressData)
      .field("m_aiObjectName", &AIDatas::m_aiObjectName);
}

}  // namespace cvn

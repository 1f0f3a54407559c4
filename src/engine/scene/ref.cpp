/*
 * Maintains the record that an object shares with its weak handles; the last `Life` to let go
 * deletes it.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>

namespace engine {

void Life::release() {
  // The count is not atomic, so handles to one object must stay on one thread.
  if (--m_record->holders == 0) delete m_record;
}

Object::Object() {
  m_life.m_record = new Life::Record;
}

Object::~Object() {
  expire();
}

void Object::setDoomed(bool doomed) {
  if (m_life.exists()) m_life.m_record->stage = doomed ? Life::Stage::Doomed : Life::Stage::Wanted;
}

void Object::expire() {
  m_life.m_record->stage = Life::Stage::Gone;
}

void throwEmptyRef(const std::type_info& pointerType) {
  throw std::logic_error(std::string("use of an empty handle of type ") + pointerType.name());
}

}  // namespace engine

/*
 * Each tracked object gets one counted Life record, made on demand, which outlasts the object for
 * as long as a handle still needs to read that its target is gone.
 */
#include "engine/core/handle.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace hexwatch {

Trackable::~Trackable() {
  if (life_) life_->alive = false;
  HandleBase::Release(life_);
}

void Trackable::ExpireHandles() {
  // A record made here starts out dead, so handles taken afterwards are empty too.
  if (!life_) life_ = new Life{.references = 1, .alive = false};
  life_->alive = false;
}

HandleBase::HandleBase(const Trackable* target) {
  if (!target) return;
  if (!target->life_) target->life_ = new Trackable::Life{.references = 1, .alive = true};
  life_ = target->life_;
  ++life_->references;
}

void HandleBase::Release(Trackable::Life* life) {
  if (life && --life->references == 0) delete life;
}

void HandleBase::FailEmpty(const char* where) {
  LOG_ERROR("An empty handle was used: {}", where);
  std::abort();
}

}  // namespace hexwatch

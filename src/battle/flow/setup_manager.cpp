/*
 * Collects the set-up callbacks and runs them as one batch.
 */
#include "battle/flow/setup_manager.h"

#include "engine/core/log.h"

namespace hexwatch {

void SetupManager::RegisterSetupMethod(SetupMethod method, PRIORITY priority) {
  if (SetupManager* self = instance()) {
    self->mSetSetup.Add(std::move(method), priority);
  } else {
    LOG_ERROR("a battle component was created before the set-up dispatcher");
  }
}

void SetupManager::DoSetup() {
  mSetSetup.Run();
  // Emptied after the run, so another DoSetup calls only what was registered since.
  mSetSetup.Clear();
}

}  // namespace hexwatch

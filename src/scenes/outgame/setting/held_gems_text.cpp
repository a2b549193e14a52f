/*
 * Adds both gem balances on update and rewrites the text only when the sum differs from the last
 * one shown.
 */
#include "scenes/outgame/setting/held_gems_text.h"

#include <string>

#include "data/user_data_manager.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void HeldGemsText::OnUpdate() {
  const std::int64_t held = UserDataManager::GetPlayerSWL() + UserDataManager::GetPlayerFreeSWL();
  if (shown_ == held || !text) return;
  shown_ = held;
  text->SetText(std::to_string(held));
}

}  // namespace hexwatch

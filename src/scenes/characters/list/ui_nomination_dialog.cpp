/*
 * Fills a dialog that asks whether to spend an item on a character, and reports the answer through
 * CallAction. Init stores the three values, clears the old picture and tries at once to fetch the
 * new one; while no sprite is set, uiUpdate keeps trying. OK sends the stored values back with the
 * answer, Cancel sends none.
 */
#include "scenes/characters/list/ui_nomination_dialog.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

constexpr int kQuestionText = 18007;
constexpr int kCountText = 18008;

}  // namespace

void UINominationDialog::Init(int use_item_id, int character_id, int character_rank_num) {
  param_use_item_id = use_item_id;
  param_char_id = character_id;
  param_char_runk_num = character_rank_num;
  // uiUpdate polls only while there is no sprite, so a picture left from the previous candidate
  // would stay and stop the search for the new one.
  character_image->SetSprite(nullptr);
  character_image->SetEnabled(false);
  loading_icon_obj->SetActive(true);
  TakePicture();
  FillTexts();
}

bool UINominationDialog::TakePicture() {
  // Ranks count from 0 but pictures from 1: rank 0 asks for picture 1.
  auto sprite = ResourceManager::Instance().GetSSP(param_char_id, param_char_runk_num + 1);
  if (!sprite) return false;
  character_image->SetSprite(std::move(sprite));
  character_image->SetEnabled(true);
  loading_icon_obj->SetActive(false);
  return true;
}

void UINominationDialog::FillTexts() {
  const ApiResponseMasterItemData* ticket = MasterDataManager::GetItemData(param_use_item_id);
  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(param_char_id);
  const int held = UserDataManager::GetInventoryNum(param_use_item_id);
  info_text->SetText(UiText(kQuestionText, ticket ? ticket->Name() : "", unit ? unit->Name() : ""));
  // Shows the count before and after use: 3 held gives 3 and 2.
  use_num_text->SetText(UiText(kCountText, held, held - 1));
}

void UINominationDialog::UpdateLanguage() {
  UIBase::UpdateLanguage();
  // A language change can come before Init, when the item id is still 0 and there is nothing to
  // name.
  if (param_use_item_id > 0) FillTexts();
}

void UINominationDialog::uiUpdate() {
  if (!character_image->GetSprite() && param_char_id > 0) TakePicture();
}

void UINominationDialog::uiButtonClick(Button& button) {
  if (button.name() == "OKButton") {
    CallAction(Action::OK,
               {{"ItemID", param_use_item_id}, {"CharacterID", param_char_id}, {"RankNum", param_char_runk_num}});
  } else if (button.name() == "CancelButton") {
    CallAction(Action::Cancel);
  }
}

}  // namespace hexwatch

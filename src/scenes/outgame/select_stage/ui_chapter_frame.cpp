/*
 * Fills one row from the values its owner passes in, but looks up the chapter itself for the mask,
 * the fourth star slot and the texts of a changed language. Init has to run before these, because
 * they all work from the stored chapter id. A tap is only passed on as an action, and the owner
 * reads the id back from the row.
 */
#include "scenes/outgame/select_stage/ui_chapter_frame.h"

#include <cstdlib>

#include "data/master_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {

// A row made under a hidden list wakes only when the list is shown, after Init.
void UIChapterFrameBase::uiAwake() {
  // An id of 0 means that Init has not run yet; otherwise the mask it has set is kept.
  if (chapter_id_ == 0) mask_object->SetActive(false);
}

void UIChapterFrameBase::Init(int chapter_id) {
  chapter_id_ = chapter_id;
  mask_object->SetActive(IsMasked());
}

// An event stage may be listed before it can be played.
bool UIChapterFrameBase::IsMasked() const {
  // The first event stage that names this chapter decides. A chapter that no event stage names is
  // not masked.
  for (const ApiResponseMasterEventStage& stage : MasterDataManager::GetEventStageDataArray()) {
    if (stage.story_chapter_id != chapter_id_) continue;
    return !Util::IsOpenBound(stage.stage_available_start) && !Util::IsOpenNow(stage.stage_available_start, "");
  }
  return false;
}

void UIChapterFrameBase::SetSectionName(std::string text) { section_text->SetText(std::move(text)); }
void UIChapterFrameBase::SetTitle(std::string text) { title_text->SetText(std::move(text)); }
void UIChapterFrameBase::SetNewActive(bool active) { new_image->SetActive(active); }
void UIChapterFrameBase::SetSelectFrameVisible(bool visible) { select_frame_object->SetActive(visible); }

// Four stars are not drawn as three and one more: a count of 2 lights slots 0 and 1 and dims the
// others, while 4 lights the first three, hides the fourth star and shows the fourth mark instead.
void UIChapterFrameBase::SetStar(int count) {
  const auto show = [](const Handle<Image>& image, bool shown) { image->object().SetActive(shown); };
  if (count <= 0) {
    for (const Handle<Image>& star : star_active_images) {
      show(star, true);
      star->SetColor(dim_star_color);
    }
    for (const Handle<Image>& mark : star_images) show(mark, false);
  } else if (count <= 3) {
    for (const Handle<Image>& mark : star_images) show(mark, false);
    for (int k = 0; k < std::ssize(star_active_images); ++k) {
      show(star_active_images[k], true);
      star_active_images[k]->SetColor(k < count ? lit_star_color : dim_star_color);
    }
  } else {
    for (int k = 0; k < std::ssize(star_active_images); ++k) {
      star_active_images[k]->SetColor(lit_star_color);
      show(star_active_images[k], k < 3);
    }
    for (int k = 0; k < std::ssize(star_images); ++k) show(star_images[k], k == 3);
  }
  // Only a chapter with a four-star challenge has the fourth slot.
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id_);
  // This comes last because the branches above may have shown slot 3. The size checks allow a row
  // with fewer images.
  if (!chapter || chapter->Star4ResourceLinkString.empty()) {
    if (star_active_images.size() >= kStarSlots) show(star_active_images[3], false);
    if (star_images.size() >= kStarSlots) show(star_images[3], false);
  }
}

void UIChapterFrameBase::UpdateLanguage() {
  UIBase::UpdateLanguage();
  // An id without a chapter leaves the present texts in place.
  if (const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id_)) {
    SetSectionName(chapter->GetStageName());
    SetTitle(chapter->GetStageTitle());
  }
}

void UIChapterFrameBase::uiButtonClick(Button& button) {
  if (button.object().name() == "FrameButton") CallAction("Select");
}

void UIChapterFrameBattle::SetUseStamina(int value) {
  use_stamina_value_text->SetText(std::to_string(std::abs(value)));
}

void UIChapterFrameBattle::SetRecommendedLevel(std::string text) {
  recommended_level_value_text->SetText(std::move(text));
}

}  // namespace hexwatch

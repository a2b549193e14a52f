/*
 * Works on the live picture through a handle, so a drag or slider step is on screen at once and
 * the old placement is not kept here. Init must hand over the picture first; until then drags and
 * scale changes do nothing. ChangeMode fills a tab before showing it, and opening the background
 * tab rebuilds its rows from the master items and the inventory. Choices that concern the home
 * scene leave through CallAction, which reads nothing back.
 */
#include "scenes/outgame/home/ui_side_menu.h"

#include "assets/resource_manager.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kBackgroundCategory = 7;

bool IsBackground(const ApiResponseMasterItemData& item) {
  return item.major_category == kBackgroundCategory && item.middle_category == 0;
}

}  // namespace

std::string UISideMenu::PositionText(Vec2 pos) {
  return "Position\n(" + FormatNumber(pos.x, "#") + ", " + FormatNumber(pos.y, "#") + ")";
}

std::string UISideMenu::SizeText(float scale) { return "Size\n" + FormatNumber(scale, "0.00"); }

// Each axis is limited on its own: (3000, -900) becomes (2500, -700), while (3000, 100) keeps its
// y.
Vec2 UISideMenu::ClampPosition(Vec2 pos) { return {std::clamp(pos.x, X_Min, X_Max), std::clamp(pos.y, Y_Min, Y_Max)}; }

// Rows follow the order of the master data. The default passes even with an inventory count of
// zero, and an item that meets both conditions is still listed once.
std::vector<int> UISideMenu::ListedBackgrounds() {
  std::vector<int> listed;
  for (const ApiResponseMasterItemData& item : MasterDataManager::GetAllItemData()) {
    if (IsBackground(item) &&
        (UserDataManager::GetInventoryNum(item.id) > 0 || item.id == MasterConstants::HOME_BG_DEFAULT_ID))
      listed.push_back(item.id);
  }
  return listed;
}

void UISideMenu::uiAwake() {
  select_mode = Mode::CharacterPosition;
  template_scroll_item_obj->SetActive(false);
  drag_area->on_begin_drag.Add({this, &UISideMenu::OnBeginDrag});
  drag_area->on_drag.Add({this, &UISideMenu::OnDrag});
  slider->on_changed.Add({this, &UISideMenu::OnScaleSliderValueChange});
}

// Requests the thumbnail of every background, held or not. uiReady then holds the panel back while
// an asset connection runs, so that makeScrollItem can take the sprites without waiting.
void UISideMenu::uiStart() {
  for (const ApiResponseMasterItemData& item : MasterDataManager::GetAllItemData()) {
    if (IsBackground(item)) ResourceManager::Instance().LoadBackgroundHomeThumb(item.id);
  }
}

bool UISideMenu::uiReady() { return !ConnectManager::IsAssetConnect(); }

void UISideMenu::Init(GameObject& character_image) {
  ref_character_image = &character_image;
  select_item_id = UserDataManager::GetBgImage();
  // ChangeMode returns early when the mode stays the same, and uiAwake has already set
  // CharacterPosition. Without this step through None the slider and the texts would not be filled
  // from the new picture.
  select_mode = Mode::None;
  ChangeMode(Mode::CharacterPosition);
}

void UISideMenu::InitBackground() {
  // The selection is read before the rows are built, because makeScrollItem lights the row that
  // matches it.
  select_item_id = UserDataManager::GetBgImage();
  makeScrollItem();
}

void UISideMenu::uiButtonClick(Button& button) {
  // Taps are dropped, not queued, while an API or asset connection is running.
  if (ConnectManager::IsApiConnecting() || ConnectManager::IsAssetConnect()) return;
  const std::string& name = button.object().name();
  if (name == "CharaButton") {
    ChangeMode(Mode::CharacterPosition);
  } else if (name == "BGButton") {
    ChangeMode(Mode::Background);
  } else if (name == "CancelButton") {
    CallAction(Action::Cancel);
  } else if (name == "OKButton") {
    CallAction(Action::OK);
  } else if (name == "ResetButton" && select_mode == Mode::CharacterPosition) {
    CallAction(Action::Reset);
  }
}

// Both panels are hidden first, so that at most one is shown afterwards. The button of the open
// tab cannot be pressed and its selected look is on. Without a picture the position tab is still
// marked as chosen, but its panel stays hidden.
void UISideMenu::ChangeMode(Mode mode) {
  if (mode == select_mode) return;
  position_panel_obj->SetActive(false);
  background_panel_obj->SetActive(false);
  if (mode == Mode::Background) {
    InitBackground();
    background_panel_obj->SetActive(true);
  } else if (mode == Mode::CharacterPosition && ref_character_image) {
    const Transform& picture = ref_character_image->transform();
    // The slider is set without notice, so that showing the current scale does not come back
    // through OnScaleSliderValueChange as an edit. The x scale stands for both axes.
    slider->SetValue(picture.Scale().x, Notify::No);
    size_text->SetText(SizeText(picture.Scale().x));
    position_text->SetText(PositionText(picture.AnchoredPosition()));
    position_panel_obj->SetActive(true);
  }
  select_mode = mode;
  char_btn->SetInteractable(mode != Mode::CharacterPosition);
  char_select_btn->SetActive(mode == Mode::CharacterPosition);
  bg_btn->SetInteractable(mode != Mode::Background);
  bg_select_btn->SetActive(mode == Mode::Background);
}

// Applies the position as given; keeping it within the limits is up to the caller, as OnDrag does
// with ClampPosition.
void UISideMenu::SetCharacterPos(Vec2 pos) {
  if (!ref_character_image) return;
  ref_character_image->transform().SetAnchoredPosition(pos);
  position_text->SetText(PositionText(pos));
}

// Scales x and y alike and leaves z as it was. The slider is moved only when it shows another
// value, and silently, so a change that began at the slider does not loop.
void UISideMenu::SetCharacterScale(float scale) {
  if (!ref_character_image) return;
  Transform& picture = ref_character_image->transform();
  picture.SetScale({scale, scale, picture.Scale().z});
  size_text->SetText(SizeText(scale));
  if (slider->Value() != scale) slider->SetValue(scale, Notify::No);
}

void UISideMenu::OnScaleSliderValueChange(float value) { SetCharacterScale(value); }

// Turns screen pixels into canvas units: at a scale factor of 2, a point at (200, 100) becomes
// (100, 50). A missing canvas or a factor of zero or less counts as 1, which avoids dividing by
// zero.
Vec2 UISideMenu::CanvasPoint(Vec2 screen) const {
  const Canvas* canvas = Canvas::Of(object());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return screen / (scale > 0 ? scale : 1);
}

void UISideMenu::OnBeginDrag(const PointerEvent& event) {
  if (select_mode != Mode::CharacterPosition || !ref_character_image) return;
  dragStartPosition = CanvasPoint(event.position);
  dragStartCharacterPosition = ref_character_image->transform().AnchoredPosition();
}

// The position is worked out from the start of the drag, not added up step by step, so the picture
// stays with the pointer after meeting a limit. From x 2400, a move of 300 stops at 2500, and
// coming back to a move of 50 gives 2450.
void UISideMenu::OnDrag(const PointerEvent& event) {
  if (select_mode != Mode::CharacterPosition || !ref_character_image) return;
  SetCharacterPos(ClampPosition(dragStartCharacterPosition + (CanvasPoint(event.position) - dragStartPosition)));
}

void UISideMenu::makeScrollItem() {
  for (ScrollItem& item : scroll_item_list) {
    if (item.obj) item.obj->Destroy();
  }
  scroll_item_list.clear();
  for (const int item_id : ListedBackgrounds()) {
    GameObject& copy = template_scroll_item_obj->Clone(scroll_rect->content);
    copy.SetActive(true);
    ScrollItem item{item_id,
                    &copy,
                    copy.FindChild("Select"),
                    copy.FindChild("New"),
                    copy.GetComponent<Image>(),
                    copy.GetComponent<Button>()};
    if (item.img) item.img->SetSprite(ResourceManager::Instance().GetBackgroundHomeThumb(item_id));
    // The click captures the id by value and not the row, since the local row is moved into the
    // list, which may itself move its elements as it grows.
    if (item.btn) item.btn->on_click.Add({this, [this, item_id] { ScrollItemButtonListener(item_id); }});
    if (item.select_obj) item.select_obj->SetActive(item_id == select_item_id);
    if (item.new_obj)
      item.new_obj->SetActive(item_id != MasterConstants::HOME_BG_DEFAULT_ID &&
                              !UserDataManager::CheckUsedHomeBackground(item_id));
    scroll_item_list.push_back(std::move(item));
  }
}

// The old selection is still needed in the loop to put out its mark, so select_item_id changes
// only afterwards. It must change before the report, so that GetSelectId already gives the new
// background when "SelectBG" goes out.
void UISideMenu::ScrollItemButtonListener(int item_id) {
  if (item_id == select_item_id) return;
  for (ScrollItem& item : scroll_item_list) {
    if (!item.select_obj) continue;
    if (item.item_id == select_item_id) item.select_obj->SetActive(false);
    if (item.item_id == item_id) {
      item.select_obj->SetActive(true);
      if (item.new_obj) item.new_obj->SetActive(false);
    }
  }
  select_item_id = item_id;
  UserDataManager::AddUpdateUsedHomeBackground(item_id);
  CallAction(Action::SelectBG);
}

}  // namespace hexwatch

/*
 * Turns the scene's parameters into icons and plays them one at a time, driven by updateScene.
 * readyScene reads the items, builds the hidden icons and starts the run; anim_index points at the
 * icon now popping in, and is_animation tells whether the run goes on. That flag also decides what
 * a background tap does: finish the run, or end the scene.
 */
#include "scenes/outgame/item_get/item_get_effect_scene.h"

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/scene/scene_manager.h"

namespace hexwatch {
namespace {

RichText* FirstText(GameObject& frame) {
  return frame.children().empty() ? nullptr : frame.children().front()->GetComponent<RichText>();
}

// Accepts null, and leaves a text without a LocalizeRichText beside it as it is.
void RefreshFont(RichText* text) {
  if (auto* localized = text ? text->object().GetComponent<LocalizeRichText>() : nullptr) localized->UpdateFont();
}

}  // namespace

// Adding the counts up means that slots (5, 2), (0, 1) and (5, 3) with a "MaxNum" of 3 give the
// single entry 5 with count 5. A "MaxNum" of zero or less gives no items.
OrderedMap<int, int> ItemGetEffectScene::ReadItems(const Params& params) {
  OrderedMap<int, int> items;
  const int max_num = params.GetInt("MaxNum");
  for (int i = 0; i < max_num; ++i) {
    const std::string slot = std::to_string(i);
    const int item_id = params.GetInt(slot + "_ItemID");
    const int num = params.GetInt(slot + "_Num");
    // The same item twice is shown once, with both counts.
    if (item_id > 0 && num > 0) items[item_id] += num;
  }
  return items;
}

void ItemGetEffectScene::awakeScene() {
  template_item_obj->SetActive(false);
  localize_text_mesh->SetText({});
  background_button->on_click.Add({this, &ItemGetEffectScene::BackgroundClick});
}

bool ItemGetEffectScene::readyScene() {
  title_text_index = recv_param.GetInt("TitleIndex");
  param_item_info = ReadItems(recv_param);
  // The index has to be set before UpdateLocalizeText below, which refreshes the title's wording.
  localize_text_mesh->SetSelectTextIndex(title_text_index);
  for (LocalizeRichTextUI* text : {localize_text_mesh.get(), localize_tap_text_mesh.get()}) {
    text->UpdateFont();
    text->UpdateLocalizeText();
  }
  makeItem();
  if (!is_animation) {
    anim_index = 0;
    is_animation = true;
  }
  return true;
}

void ItemGetEffectScene::updateScene() {
  if (is_animation) updateAnimation();
}

// Old icons are destroyed before the list is cleared, because the list holds the only handles to
// them here. The clones are active, but Init hides their parts until their turn comes.
void ItemGetEffectScene::makeItem() {
  for (ItemIcon& icon : item_icon_list) {
    if (icon.Obj) icon.Obj->Destroy();
  }
  item_icon_list.clear();
  for (const auto& [item_id, num] : param_item_info) {
    GameObject& obj = template_item_obj->Clone(item_parent_rt);
    obj.SetName("ItemIcon");
    obj.SetActive(true);
    item_icon_list.emplace_back().Init(obj, item_id, num);
  }
}

void ItemGetEffectScene::updateAnimation() {
  // With no items this ends the run on the first step, so the next tap closes the scene.
  if (anim_index >= std::ssize(item_icon_list)) {
    is_animation = false;
    return;
  }
  ItemIcon& icon = item_icon_list[anim_index];
  // An icon starts and gets its first update in the same step. The index moves on as soon as the
  // icon ends; otherwise IsOpen, false again by then, would start it anew.
  if (!icon.IsOpen()) icon.StartAnim();
  icon.UpdateAnim();
  if (icon.IsEnd()) ++anim_index;
}

void ItemGetEffectScene::BackgroundClick() {
  if (is_animation) {
    // EndAnim also works on icons that were never started, so one call for each brings finished,
    // running and waiting icons to the same final look.
    for (ItemIcon& icon : item_icon_list) icon.EndAnim();
    is_animation = false;
  } else {
    SceneManager::EndScene(GetName());
  }
}

void ItemGetEffectScene::ItemIcon::Init(GameObject& obj, int item_id, int num) {
  Obj = &obj;
  IconImage = obj.Find("ItemIcon") ? obj.Find("ItemIcon")->GetComponent<Image>() : nullptr;
  NameFrameRectTransform = obj.Find("NameFrame");
  NumFrameRectTransform = obj.Find("NumFrame");
  NameText = FirstText(*NameFrameRectTransform);
  NumText = FirstText(*NumFrameRectTransform);
  RefreshFont(NameText.get());
  RefreshFont(NumText.get());
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  IconImage->SetSprite(ResourceManager::Instance().GetItemIcon(item_id));
  // An item that the master data does not know gets an empty name but still shows its count.
  NameText->SetText(item ? item->Name() : std::string());
  NumText->SetText(std::to_string(num));
  IconImage->object().SetActive(false);
  NameFrameRectTransform->SetActive(false);
  NumFrameRectTransform->SetActive(false);
}

// With u running from -1 to 0 this is 6u³ + 5u² + 1. At 0 s it gives 0, at 0.25 s u is -0.5 and
// the scale 1.5, and at 0.5 s it is 1. The slope is zero at the end, so the icon settles without a
// jerk.
float ItemGetEffectScene::ItemIcon::OpenScale(double t) {
  if (t >= OPEN_ANIM_TIME) return 1;
  const double u = t / OPEN_ANIM_TIME - 1;
  return static_cast<float>(u * u * (6 * u + 5) + 1);
}

// Shows the picture alone, from scale zero; the name and count stay hidden until EndAnim. The
// start time must come from the same clock that UpdateAnim reads.
void ItemGetEffectScene::ItemIcon::StartAnim() {
  if (!Obj) return;
  IconImage->object().SetActive(true);
  NameFrameRectTransform->SetActive(false);
  NumFrameRectTransform->SetActive(false);
  Obj->transform().SetScale({0, 0, 1});
  open_start_time = Time::UnscaledNowMs();
  is_open = true;
  is_end = false;
}

void ItemGetEffectScene::ItemIcon::UpdateAnim() {
  if (!Obj || !is_open) return;
  // Whole milliseconds, so that the pop-in ends on the step at which half a second has passed: in seconds the
  // difference of two step times can read as a hair less.
  const std::int64_t t_ms = Time::UnscaledNowMs() - open_start_time;
  if (t_ms < static_cast<std::int64_t>(OPEN_ANIM_TIME * 1000)) {
    const float s = OpenScale(static_cast<double>(t_ms) / 1000);
    Obj->transform().SetScale({s, s, 1});
  } else {
    EndAnim();
  }
}

// Sets the whole final state and relies on nothing that StartAnim did, so calling it again changes
// nothing.
void ItemGetEffectScene::ItemIcon::EndAnim() {
  if (!Obj) return;
  IconImage->object().SetActive(true);
  NameFrameRectTransform->SetActive(true);
  NumFrameRectTransform->SetActive(true);
  Obj->transform().SetScale(1);
  is_open = false;
  is_end = true;
}

}  // namespace hexwatch

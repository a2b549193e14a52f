/*
 * Builds the strip by cloning a template once per item. A filled PackItemParam goes to Init, which
 * destroys the old entries and sets the new ones side by side. The strip's width is then fitted to
 * the entries and the caption.
 */
#include "battle/result/ui_pack_item.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void UIPackItem::PackItemParam::Set(int item_length, std::vector<int> id_array, std::vector<int> num_array,
                                    std::string info, float space) {
  // A refused call on a fresh param leaves its length at 0, and Init then only clears the old
  // entries.
  if (item_length <= 0 || std::ssize(id_array) < item_length || std::ssize(num_array) < item_length) return;
  *this = {item_length, std::move(id_array), std::move(num_array), std::move(info), space};
}

void UIPackItem::Init(const PackItemParam& param) {
  for (GameObject* entry : std::exchange(item_list, {})) entry->Destroy();
  if (param.length <= 0) return;

  const float width = template_item_obj->transform().Size().x;
  // With a width of 100 and a space of 20 the pitch is 120: three entries stand at 50, 170 and 290
  // and take 3 * 120 - 20 = 340.
  const float pitch = width + param.item_space;
  for (int i = 0; i < param.length; ++i) {
    Transform& place = AddEntry(param.item_id_array[i], param.item_num_array[i]).transform();
    place.SetAnchoredPosition({width / 2 + pitch * static_cast<float>(i), place.Position().y});
  }
  // Must come before the size is set, since the preferred width depends on this text.
  info_text->SetText(param.pack_info);
  // Rows may stand side by side, so a caption longer than the entries widens its row rather than reach into the next.
  const float entries = pitch * static_cast<float>(param.length) - param.item_space;
  transform().SetSize({std::max(entries, info_text->PreferredWidth()), transform().Size().y});
}

GameObject& UIPackItem::AddEntry(int item_id, int count) {
  GameObject& entry = template_item_obj->Clone(items_rt);
  // The template was switched off in uiAwake, so its copy is switched on here.
  entry.SetActive(true);
  item_list.emplace_back(&entry);
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  entry.GetComponent<Image>()->SetSprite(ResourceManager::Instance().GetItemIcon(item_id));
  entry.FindChild("NamePanel")->GetComponentInChildren<RichText>()->SetText(item ? item->Name() : "");
  entry.FindChild("Num")->GetComponent<RichText>()->SetText(std::to_string(count));
  return entry;
}

}  // namespace hexwatch

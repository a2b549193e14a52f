// A captioned strip of items, each with its icon, name and count.
#pragma once

#include <string>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class UIPackItem : public UIBase {
 public:
  struct PackItemParam {
    // Changes nothing unless both arrays have `item_length` entries or more, and that is above 0.
    void Set(int item_length, std::vector<int> id_array, std::vector<int> num_array, std::string info, float space);

    int length = 0;
    std::vector<int> item_id_array;
    std::vector<int> item_num_array;
    std::string pack_info;
    float item_space = 0;
  };

  // Replaces the entries, and makes the strip as wide as they are.
  void Init(const PackItemParam& param);
  // The entries of the last Init, in order.
  const std::vector<Handle<GameObject>>& Entries() const { return item_list; }

  // An entry has its icon on itself, its name in the first child of "NamePanel", and its count in "Num".
  Handle<GameObject> template_item_obj;
  Handle<GameObject> items_rt;
  Handle<RichText> info_text;
  DERIVED_FIELDS(UIBase, template_item_obj, items_rt, info_text)

 private:
  void uiAwake() override { template_item_obj->SetActive(false); }
  GameObject& AddEntry(int item_id, int count);

  std::vector<Handle<GameObject>> item_list;
};

}  // namespace hexwatch

// One offer of an event's exchange: what it gives and costs, and how often it may still be taken. An offer that is
// sold out, or not open yet, is greyed out (and locked) and cannot be chosen. Its "Frame" reports "Select".
#pragma once

#include <memory>

#include "data/master/service_rows.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
struct Sprite;

class UIExchangeItem : public UIBase {
 public:
  enum class Action { Select };

  static constexpr int kNoLimit = -1;

  // The token's own picture when the offer costs the event's token, else the item's icon.
  static std::shared_ptr<Sprite> CostPicture(const ApiResponseMasterEvent* event, int necessary_item_id);

  void Init(const ApiResponseMasterEventExchangeItem& item, int exchange_num);
  void UpdateDisp();
  // The largest count that the player can take now.
  int GetExchangeMaxNum() const;
  const ApiResponseMasterEvent* GetEventData() const;
  const ApiResponseMasterEventExchangeItem& GetItemData() const { return param_item; }

  Handle<Button> frame_button;
  Handle<Image> item_icon;
  Handle<RichText> item_num_text;
  Handle<RichText> item_name_text;
  Handle<RichText> item_exchange_num_text;
  Handle<Image> use_item_icon;
  Handle<RichText> use_num_text;
  Handle<GameObject> mask_object;
  Handle<GameObject> lock_object;
  DERIVED_FIELDS(UIBase, frame_button, item_icon, item_num_text, item_name_text, item_exchange_num_text, use_item_icon,
                 use_num_text, mask_object, lock_object)

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;

  int param_event_id = 0;
  ApiResponseMasterEventExchangeItem param_item;
  int param_exchange_num = 0;
};

}  // namespace hexwatch

// The gems that the player holds, paid and free, and on request the list of paid purchases with what is left of each
// and when it runs out. It reports "OK", "Detail" and "DetailOK".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class LocalizeRichTextUI;
class ScrollView;

class UISWLWindow : public UIBase {
 public:
  enum class Action { OK, Detail, DetailOK };

  // One purchase in the list. Its texts are the row's direct children "SWLValue" and "LimitDate".
  struct LimitSWLItem {
    void Init(GameObject& row, int amount, const std::string& date_text);
    Handle<GameObject> obj;
  };

  void SetSWL(std::int64_t paid, std::int64_t free);
  void DetailWindowVisible(bool visible) { detail_window_object->SetActive(visible); }
  void MakeSwlListItems(const std::optional<ApiResponseStone>& stones);
  void AllClearItems();
  void ShowMask() { mask_object->SetActive(true); }
  void HideMask() { mask_object->SetActive(false); }

  Handle<GameObject> mask_object;
  std::array<Handle<RichText>, 3> swl_text_array;  // Total, paid, free.
  Handle<GameObject> detail_window_object;
  Handle<GameObject> template_item_object;
  Handle<ScrollView> scroll_rect;
  DERIVED_FIELDS(UIBase, mask_object, swl_text_array, detail_window_object, template_item_object, scroll_rect)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  std::optional<ApiResponseStone> param_response_stones;
  std::vector<LimitSWLItem> limit_swl_item_list;
};

}  // namespace hexwatch

// One announcement in the list: its title and the day it starts, twice each so that the layout may show them two
// ways, and the highlight of the selected row. A tap reports "Select" with the announcement's "ID".
#pragma once

#include <vector>

#include "data/master/service_rows.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class UIAnnounceItem : public UIBase {
 public:
  enum class Action { Select };

  void Init(int idx, const ApiResponseMasterAnnounce& data);
  void SetActive(bool active);
  int Index() const { return index; }
  const ApiResponseMasterAnnounce& Data() const { return param_announce_data; }

  std::vector<Handle<RichText>> title_texts;
  std::vector<Handle<RichText>> date_texts;
  Handle<GameObject> active_object;
  DERIVED_FIELDS(UIBase, title_texts, date_texts, active_object)

 private:
  void uiButtonClick(Button& button) override;

  ApiResponseMasterAnnounce param_announce_data;
  int index = -1;
};

}  // namespace hexwatch

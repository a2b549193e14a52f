// A developer panel in the common scene: it grants units and items through the game server's developer calls, shows
// item counts, the app version and the shifted server time, and resets the log-in bonus. The game never opens it; it
// runs when its object is active as the common scene starts, which `hexwatch --tool debug` arranges.
#pragma once

#include <vector>

#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class InputField;
class RichText;
class ScrollView;
struct ApiConnect;

class DebugWindow : public Component {
 public:
  void CloseButton();
  void AddDollerButton() {}
  void AddSwlButton() {}
  void GetAllUnitButton();
  void GetAllItemButton() {}
  void GetSelectItem10Button(int itemID);
  void GetEdgarServiceTicketButton();
  void makeCharacterList();
  void ChangeAppVersionButton();
  void ResetLoginBonus();
  void ChangeTimeButton() {}
  void Show() {}
  void DebugWindowUpdate();
  void DebugAddItemCallback(ApiConnect& api_connect);
  void clearCharacterList();
  void ItemClick(Button& btn, UnitID character_id);

  Handle<GameObject> template_item_object;
  Handle<ScrollView> scroll_rect;
  Handle<InputField> add_doller_input_field;
  Handle<InputField> add_swl_input_field;
  Handle<InputField> app_version_input_field;
  Handle<RichText> app_version_text;
  Handle<InputField> change_time_input;
  Handle<RichText> server_time_text;
  std::vector<Handle<RichText>> ItemNumbers;  // each named by the id of the item it counts
  // The buttons, each wired to the method of its name; "Get10_N" grants ten of item N.
  std::vector<Handle<Button>> buttons;
  FIELDS(template_item_object, scroll_rect, add_doller_input_field, add_swl_input_field, app_version_input_field,
         app_version_text, change_time_input, server_time_text, ItemNumbers, buttons)

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace hexwatch

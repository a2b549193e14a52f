// The list of recommended players, from which one supporter is borrowed before a sortie. A row shows the player's
// supporter and partner, a cover when the player's supporter was already borrowed this game day, and another when the
// unit is already in the party. Rows report "Detail" and "Select" with "SupporterUUID"; the list also "Back" and
// "Home". A row still reports while it is covered.
#pragma once

#include <memory>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/date_time.h"
#include "engine/scene/references.h"
#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class ScrollView;
struct Sprite;

class UISupportSelectItem : public UIBase {
 public:
  enum class Action { Detail, Select };

  // Whether a supporter borrowed at `last_support_time` (UTC) is still used up at `now_utc`: until the next change of
  // the game day. An empty or all-zero time never was.
  static bool IsUsedToday(std::string_view last_support_time, DateTime now_utc);

  void Init(const ApiResponseRecommendedPlayerData& player_data);
  void SetOrganizationMaskVisible(bool is_visible);
  const ApiResponseRecommendedPlayerData& GetPlayerData() const { return param_support_player_data_; }

  Handle<Image> character_icon_image;
  Handle<RichText> character_name_text;
  Handle<Image> class_icon_image;
  Handle<RichText> lv_value_text;
  Handle<RichText> limit_break_text;
  Handle<Image> promotion_icon_image;
  std::vector<std::shared_ptr<Sprite>> promotion_sprites;  // For promotion 0, 1 and 2.
  Handle<Image> skill_icon_image;
  Handle<RichText> skill_lv_text;
  Handle<Image> partner_icon_image;
  OptionalHandle<RichText> partner_lv_text;  // Never written.
  Handle<RichText> player_name_text;
  Handle<GameObject> under_organization_mask_object;
  Handle<GameObject> used_mask_object;
  DERIVED_FIELDS(UIBase, character_icon_image, character_name_text, class_icon_image, lv_value_text, limit_break_text,
                 promotion_icon_image, promotion_sprites, skill_icon_image, skill_lv_text, partner_icon_image,
                 partner_lv_text, player_name_text, under_organization_mask_object, used_mask_object)

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;
  void UpdateDisplay();

  ApiResponseRecommendedPlayerData param_support_player_data_;
};

class UISupportSelect : public UIBase {
 public:
  enum class Action { Back, Home, Detail, Select };

  // Builds a row for each player whose supporter record is real, in the server's order.
  void Init(std::vector<ApiResponseRecommendedPlayerData> recommended_player_data_array,
            std::vector<UnitID> party_data);
  void ClearSupportItem();
  const std::vector<Handle<UISupportSelectItem>>& GetItems() const { return support_select_item_list_; }

  Handle<ScrollView> scroll_rect;
  Template support_select_item;
  Handle<RichText> page_value_text;
  DERIVED_FIELDS(UIBase, scroll_rect, support_select_item, page_value_text)

 private:
  void uiAwake() override { Hide(); }
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void makeSupportItems();
  void UISupportSelectItemActionListener(UIBase& item, std::string_view action, const Params& params);

  std::vector<ApiResponseRecommendedPlayerData> param_recommended_player_data_array_;
  std::vector<UnitID> param_party_data_;
  std::vector<Handle<UISupportSelectItem>> support_select_item_list_;
};

}  // namespace hexwatch

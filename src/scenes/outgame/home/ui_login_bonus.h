// The log-in bonus window. After a log-in that brought bonuses it plays them one after another: a pass's daily gift,
// a giveaway, and then each stamp card that was stamped today, shown before and after its items fly in, with the new
// stamp appearing at the end. It then clears what it played and reports "End". As a preview it shows the first card as
// it stands, with the days that a pass has left, and plays nothing.
#pragma once

#include <optional>
#include <vector>

#include "data/player/login_bonus_record.h"
#include "framework/panel/ui_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class Image;
class LocalizeRichTextUI;
class RichText;
struct ApiResponseMasterLoginBonus;
struct ApiResponseMasterLoginRewardsPacks;

class UILoginBonus : public UIBase {
 public:
  enum class Action { End };

  // The steps of a presentation, by what they wait for.
  enum class Step {
    ShowCard = 0,
    AwaitFirstTap = 1,
    AddEffect = 10,
    AwaitEffect = 11,
    Stamp = 12,
    AwaitLastTap = 13,
    Next = 100,
  };

  // UI text with the days that a pass has left as {0}.
  static constexpr int kMonthlyTextNo = 28013;
  static constexpr int kGemItemId = 1;
  static constexpr int kCoinItemId = 3;

  struct LoginBonusData {
    enum class DataType { Normal, Event, Subscription, Distribution };
    struct Sheet {
      std::vector<int> item_ids;
      std::vector<int> item_amounts;
    };

    DataType data_type = DataType::Normal;
    Sheet sheet;
    int master_login_bonus_id = 0;
    int sheet_get_square_no = 0;
    std::vector<int> get_item_ids;
    std::vector<int> get_item_amounts;
  };

  // What a log-in brought, as the player data holds it.
  using Pending = UserLoginBonusData;

  static Pending ReadPending();
  static std::vector<LoginBonusData> MakeLoginBonusData(const Pending& pending);
  static std::vector<LoginBonusData> MakeCheckLoginBonusData(const std::vector<ApiResponseLoginSheets>& sheets);
  // The parameters of "ItemGetEffect" for a presentation.
  static Params EffectParams(const LoginBonusData& data);
  // Whole days left until the UTC time, from now on the server's clock; none once it has passed.
  static std::optional<int> RemainingDays(const std::string& expiring);

  // Without a response: the pending bonuses, and whether there is any. With one: the preview.
  bool Init(const ApiResponseLoginBonus* login_bonus_info = nullptr);
  bool IsGetEffect() const { return is_get_effect; }
  const std::vector<LoginBonusData>& Queue() const { return login_bonus_data_list; }

  Handle<GameObject> window_object;
  Handle<LocalizeRichTextUI> localize_title_text;
  std::vector<Handle<GameObject>> item_objects;
  std::vector<Handle<Image>> item_icons;
  std::vector<Handle<RichText>> item_num_text;
  std::vector<Handle<GameObject>> item_mask_objects;
  std::vector<Handle<GameObject>> item_check_images;
  Handle<GameObject> date_object;
  Handle<RichText> start_text;
  Handle<RichText> end_text;
  Handle<RichText> monthly_text;
  DERIVED_FIELDS(UIBase, window_object, localize_title_text, item_objects, item_icons, item_num_text, item_mask_objects,
                 item_check_images, date_object, start_text, end_text, monthly_text)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiHide() override;

  void startGetEffect();
  void updateGetEffect();
  void updateSheet();
  void ShowStamp(int square_no, bool shown);
  static Step FirstStep(const LoginBonusData& data);

  std::vector<LoginBonusData> login_bonus_data_list;
  bool is_get_effect = false;
  Step get_effect_seq = Step::ShowCard;
};

}  // namespace hexwatch

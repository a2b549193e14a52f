// The home screen's main panel: the partner over the chosen background, the story banner with the current stage, the
// main banners, the menu, the three rank buttons that switch the partner's art, and the badges of new announcements and
// mail. Every button is reported to the home scene; only the partner's cross-fade happens here.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "data/master/service_rows.h"
#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class DicedImage;
class Image;
class LocalizeRichTextUI;
struct Sprite;

class UIHome : public UIBase {
 public:
  enum class Action {
    Story,
    Party,
    Communication,
    Enforcement,
    Scout,
    News,
    Mail,
    PartnerChange,
    HomeCharSetting,
    Mission,
    Shop,
    Storage,
    Friend,
    Setting,
    LoginBonus,
    Banner,
    Rank1,
    Rank2,
    Rank3,
  };

  // Where the partner stands without a layout of its own.
  static constexpr Vec2 kDefaultPosition{512, 512};
  static constexpr float kDefaultScale = 0.69f;
  // The text of the story banner once the story has been played through.
  static constexpr std::string_view kComingSoon = "Coming Soon";

  static std::string_view GetActionName(Action action) { return EnumName(action); }
  // The picture of a banner: that of id 1 also names the story of the current chapter, as in "story_05".
  static std::string BannerImageName(const ApiResponseMasterHomeBanner& banner);
  // Whether a row is switched on and open now, and of that type.
  static bool IsShownBanner(const ApiResponseMasterHomeBanner& banner, int type);

  void Init(UnitKey partner_id, int partner_rank);
  void SetCharacterImage(UnitKey unit_id, int rank, int exp_id);
  void SetCharacterPositionScale(UnitKey unit_id, int rankup_num, bool UseUserData);
  void SetBackground(std::shared_ptr<Sprite> sprite);
  void UpdateMainBannerImage(const std::vector<ApiResponseMasterHomeBanner>& banners);
  void SetAnnounceNewVisible(bool visible);
  void SetMailNewVisible(bool visible);
  void ChangeCharacterImage(UnitKey next_unit_id, int next_rank_num, int pattern);
  DicedImage& GetCharacterImage() { return *character_image; }
  bool IsChangeCharacterImage() const { return is_change_character_image; }
  int GetPartnerRank() const { return param_partner_rank; }

  Handle<DicedImage> character_image;
  Handle<Image> background_image;
  Handle<LocalizeRichTextUI> stage_name_text;
  Handle<LocalizeRichTextUI> stage_title_text;
  std::vector<Handle<Button>> main_banner_button_array;
  Handle<GameObject> announce_new_object;
  Handle<GameObject> mail_new_object;
  std::vector<Handle<Button>> rank_button_array;
  // The opacity of the rank buttons other than the partner's.
  float other_rank_alpha = 0;
  DERIVED_FIELDS(UIBase, character_image, background_image, stage_name_text, stage_title_text, main_banner_button_array,
                 announce_new_object, mail_new_object, rank_button_array, other_rank_alpha)

 private:
  void uiAwake() override;
  void uiShow() override;
  void uiButtonClick(Button& button) override;

  void UpdateMainStoryBannerText();
  void UpdateRankButton();
  void OnRankButton(int rank);
  Routine CrossFade(UnitID unit_id, int rank_num, int pattern);
  Routine FadeCharacter(Color color, bool out);

  std::vector<ApiResponseMasterHomeBanner> main_banner_data_array;
  UnitID param_partner_id;
  int param_partner_rank = 0;
  bool is_change_character_image = false;
};

}  // namespace hexwatch

/*
 * Draws the home menu and turns its buttons into actions for the scene. Init sets the partner and
 * rank and hides the picture; SetCharacterImage and SetCharacterPositionScale then fill and place
 * it, and ChangeCharacterImage swaps it later with a fade. main_banner_data_array follows the
 * order of the banner buttons, so a tap finds its record by index. While is_change_character_image
 * is set, button taps and further swaps are ignored.
 */
#include "scenes/outgame/home/ui_home.h"

#include "assets/dicing_texture_manager.h"
#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kMainBanner = 0;
constexpr int kStoryBannerId = 1;

// Falls back to the chapter before the last one when the last has no row, and is null when neither
// has. UpdateMainStoryBannerText has no such fallback: there a missing row shows kComingSoon.
const StoryChapterData* CurrentMainChapter() {
  int before_last = 0;
  const int chapter_id = UserDataManager::GetLastMainStoryChapterId(before_last);
  if (const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id)) return chapter;
  return MasterDataManager::GetStoryChapterData(before_last);
}

}  // namespace

// Only the story banner gets a suffix, made of the last two digits of the chapter's StoryID: 1203
// gives "_03", and no chapter gives "_00". Loading and drawing must both use this name to find the
// same picture.
std::string UIHome::BannerImageName(const ApiResponseMasterHomeBanner& banner) {
  if (banner.id != kStoryBannerId) return banner.img;
  const StoryChapterData* chapter = CurrentMainChapter();
  return FormatText("{0}_{1:00}", banner.img, chapter ? chapter->StoryID % 100 : 0);
}

bool UIHome::IsShownBanner(const ApiResponseMasterHomeBanner& banner, int type) {
  return banner.valid != 0 && banner.type == type && Util::IsOpenNow(banner.available_start, banner.available_end);
}

void UIHome::uiAwake() {
  character_image->object().SetActive(false);
  announce_new_object->SetActive(false);
  mail_new_object->SetActive(false);
  for (Button* button : main_banner_button_array) button->object().SetActive(false);
}

void UIHome::uiShow() {
  UpdateMainStoryBannerText();
  UpdateLanguage();
}

// The picture stays hidden until SetCharacterImage has found its textures.
void UIHome::Init(UnitKey partner_id, int partner_rank) {
  param_partner_id = partner_id.Id();
  param_partner_rank = partner_rank;
  character_image->object().SetActive(false);
  UpdateRankButton();
}

void UIHome::UpdateMainStoryBannerText() {
  int before_last = 0;
  const StoryChapterData* chapter =
      MasterDataManager::GetStoryChapterData(UserDataManager::GetLastMainStoryChapterId(before_last));
  if (chapter) {
    stage_name_text->object().SetActive(true);
    stage_name_text->SetText(chapter->GetStageName());
    stage_title_text->SetText(chapter->GetStageTitle());
  } else {
    stage_name_text->object().SetActive(false);
    stage_title_text->SetText(std::string(kComingSoon));
  }
  stage_name_text->UpdateFont();
  stage_title_text->UpdateFont();
}

// The button index advances only for banners that are shown. If the table holds a main, a rotation
// and another main banner, all open, the two main ones take buttons 0 and 1. Buttons left over are
// hidden, and banners beyond the last button are dropped.
void UIHome::UpdateMainBannerImage(const std::vector<ApiResponseMasterHomeBanner>& banners) {
  std::vector<ApiResponseMasterHomeBanner> shown;
  std::size_t i = 0;
  for (const ApiResponseMasterHomeBanner& banner : banners) {
    if (i >= main_banner_button_array.size()) break;
    if (!IsShownBanner(banner, kMainBanner)) continue;
    Button& button = *main_banner_button_array[i];
    if (auto* picture = button.object().GetComponentInChildren<Image>())
      picture->SetSprite(ResourceManager::Instance().GetHomeBanner(BannerImageName(banner)));
    button.object().SetActive(true);
    shown.push_back(banner);
    ++i;
  }
  for (; i < main_banner_button_array.size(); ++i) main_banner_button_array[i]->object().SetActive(false);
  main_banner_data_array = std::move(shown);
}

void UIHome::SetBackground(std::shared_ptr<Sprite> sprite) { background_image->SetSprite(std::move(sprite)); }

void UIHome::SetAnnounceNewVisible(bool visible) { announce_new_object->SetActive(visible); }

void UIHome::SetMailNewVisible(bool visible) { mail_new_object->SetActive(visible); }

void UIHome::uiButtonClick(Button& button) {
  if (is_change_character_image) return;
  static constexpr ButtonAction kMenu[] = {
      {"BT_Quest", "Story"},
      {"PartyIcon", "Party"},
      {"CommunicationIcon", "Communication"},
      {"EnforcementIcon", "Enforcement"},
      {"ScoutIcon", "Scout"},
      {"NewsIcon", "News"},
      {"MailIcon", "Mail"},
      {"PartnerChangeIcon", "PartnerChange"},
      {"CharPosScaleSetting", "HomeCharSetting"},
      {"MissionIcon", "Mission"},
      {"ShopIcon", "Shop"},
      {"StorageIcon", "Storage"},
      {"FriendIcon", "Friend"},
      {"SettingIcon", "Setting"},
      {"LoginBonusIcon", "LoginBonus"},
  };
  if (CallButtonAction(button, kMenu)) return;
  // Entry 0 of the shown banners is the story banner, BT_Quest.
  static constexpr std::string_view kBanners[] = {"", "BT_Event001", "BT_Event002", "BT_Event003"};
  static constexpr std::string_view kRanks[] = {"rank_1_btn", "rank_2_btn", "rank_3_btn"};
  const std::string& name = button.object().name();
  for (std::size_t entry = 1; entry < std::size(kBanners); ++entry) {
    // The entry is a position among the shown banners, not an id: BT_Event002 is entry 2 and needs
    // at least three of them. The size test ignores a button without a record.
    if (name == kBanners[entry] && entry < main_banner_data_array.size())
      CallAction(Action::Banner, {{"BannerID", main_banner_data_array[entry].id}});
  }
  for (int rank = 0; rank < std::ssize(kRanks); ++rank) {
    if (name == kRanks[rank]) OnRankButton(rank);
  }
}

// The new rank is stored before the action goes out, because the scene reads it back through
// GetPartnerRank. The current rank, or a tap during a connection, changes nothing.
void UIHome::OnRankButton(int rank) {
  if (rank == param_partner_rank || ConnectManager::IsApiConnecting() || ConnectManager::IsAssetConnect() ||
      is_change_character_image)
    return;
  param_partner_rank = rank;
  UpdateRankButton();
  static constexpr Action kActions[] = {Action::Rank1, Action::Rank2, Action::Rank3};
  CallAction(kActions[rank]);
}

void UIHome::UpdateRankButton() {
  // Hides and dims all of them first, so a partner without master data leaves no rank button
  // visible.
  for (Button* button : rank_button_array) {
    button->object().SetActive(false);
    if (auto* picture = button->object().GetComponent<Image>())
      picture->SetColor(Color::White().WithAlpha(other_rank_alpha));
  }
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_partner_id);
  if (!master || rank_button_array.size() < 3) return;
  const UserCharacterData* record = UserDataManager::GetCharacterData(param_partner_id);
  const int promotions = record ? record->PromotionNum : 0;
  // A level limit of -1 rules a rank out, and a partner without a user record counts as having 0
  // promotions. With StartRank 1, one promotion and both limits set, only the middle button shows:
  // the first needs a StartRank of 0 or less, the third two promotions.
  const bool shown[] = {
      master->StartRank <= 0,
      master->StartRank < 2 && master->Rank2_LevelMax != -1 && promotions >= 1,
      master->StartRank <= 2 && master->Rank3_LevelMax != -1 && promotions >= 2,
  };
  for (int rank = 0; rank < 3; ++rank) {
    GameObject& button = rank_button_array[rank]->object();
    button.SetActive(shown[rank]);
    if (auto* picture = button.GetComponent<Image>())
      picture->SetAlpha(rank == param_partner_rank ? 1 : other_rank_alpha);
  }
}

// Hidden first and shown again only if the textures exist and ChangeDicingImage succeeds, so a
// failure leaves no picture instead of the old one. Missing textures also detach the former atlas.
void UIHome::SetCharacterImage(UnitKey unit_id, int rank, int exp_id) {
  DicedImage& picture = *character_image;
  picture.object().SetActive(false);
  DicingTextureManager& dicing = DicingTextureManager::Instance();
  std::shared_ptr<SpriteAtlas> textures = dicing.GetDicingTextures(unit_id, rank, exp_id);
  if (!textures) {
    picture.SetDicingTextures(nullptr);
    return;
  }
  picture.SetDicingTextures(std::move(textures));
  if (dicing.ChangeDicingImage(picture, unit_id, rank, exp_id)) picture.object().SetActive(true);
}

// A saved layout wins if UseUserData is set, then the master's entry, then the defaults, so a unit
// without any entry is still placed.
void UIHome::SetCharacterPositionScale(UnitKey unit_id, int rankup_num, bool UseUserData) {
  const UnitPositionMaster::UnitPosition* entry =
      MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::HOME, unit_id.number, rankup_num);
  if (UseUserData) {
    if (const auto* saved = UserDataManager::GetHomeCharPosScale(unit_id, rankup_num)) entry = saved;
  }
  LOG_DEBUG("[HomeLayout] Set [{}]  Data=({}) UseUserData={}", unit_id.number, entry ? entry->ToString() : "null",
            UseUserData);
  Transform& place = character_image->object().transform();
  const Vec2 position = entry ? entry->position : kDefaultPosition;
  const float scale = entry ? entry->scale : kDefaultScale;
  place.SetAnchoredPosition(position);
  place.SetScale({scale, scale, place.Scale().z});
}

void UIHome::ChangeCharacterImage(UnitKey next_unit_id, int next_rank_num, int pattern) {
  if (is_change_character_image) return;
  StartRoutine(CrossFade(next_unit_id.Id(), next_rank_num, pattern));
}

// The download starts before the fade-out, so the two overlap and the wait after it covers only
// what is left. The flag is set before the first wait and cleared after the fade-in.
Routine UIHome::CrossFade(UnitID unit_id, int rank_num, int pattern) {
  is_change_character_image = true;
  // Taken before the fade so that both halves keep the same tint; only the alpha is replaced, and
  // it ends at 1 whatever it was before.
  const Color color = character_image->GetColor();
  if (static_cast<int>(unit_id) > 0) DicingTextureManager::Instance().LoadDicingTextures(unit_id, rank_num, pattern);
  co_await FadeCharacter(color, true);
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  // Tested again after the waits, since the steps below use the picture directly.
  if (!character_image) co_return;
  SetCharacterImage(unit_id, rank_num, pattern);
  SetCharacterPositionScale(unit_id, rank_num, true);
  co_await FadeCharacter(color, false);
  is_change_character_image = false;
}

// The alpha runs from 1 to 0 or from 0 to 1 in half a second of the device's clock.
Routine UIHome::FadeCharacter(Color color, bool out) {
  const double end = Time::UnscaledNow() + 0.5;
  while (character_image) {
    // With 0.25 seconds left, both directions are at 0.5. A late frame makes this negative, and
    // the clamps then give exactly 0 or 1; the colour is set before the end test so that this
    // final value is drawn.
    const double left = end - Time::UnscaledNow();
    const float alpha =
        out ? std::max(0.0f, static_cast<float>(2 * left)) : std::min(1.0f, static_cast<float>(1 - 2 * left));
    character_image->SetColor({color.r, color.g, color.b, alpha});
    if (left <= 0) co_return;
    co_await NextFrame();
  }
}

}  // namespace hexwatch

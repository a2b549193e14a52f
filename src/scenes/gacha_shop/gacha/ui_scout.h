// The gacha's panel. Four tabs: the premium banners in a carousel with a footer of four draws (one and ten, by scout
// ticket and by gems), and three lists of tickets (recommendation, nomination, flyer) with a use-one and a use-ten
// button each. It only reports what the player chose; the scene sends the requests.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/master/service_rows.h"
#include "engine/platform/screen.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;

// What one entry of a ticket list draws with.
struct UseTicketEntry {
  enum class KIND { RECOMMEND = 0, NOMINATION = 1, FLYER = 2 };
  KIND kind = KIND::RECOMMEND;
  std::string housing_id;
  int use_item_no = 0;  // The cost slot of the banner that pays.
  int item_id = 0;
  int cost = 0;     // Tickets for one use.
  int exe_num = 0;  // Read by nothing.
  bool enable_x10 = false;
};
class Image;
class ScrollView;
struct Sprite;

// One entry of a ticket list: the ticket, how many are held, and a use-one and a use-ten button. It reports "Use1" and
// "Use10".
class UIUseTicketContent : public UIBase {
 public:
  void Init(const struct UseTicketEntry& data);

  Handle<Image> icon_image;
  Handle<RichText> item_num_text;
  Handle<RichText> text_label;
  Handle<RichText> text_description;
  Handle<Button> btn_x1;
  Handle<Button> btn_x10;
  Handle<RichText> btn_x1_text;
  Handle<RichText> btn_x10_text;
  DERIVED_FIELDS(UIBase, icon_image, item_num_text, text_label, text_description, btn_x1, btn_x10, btn_x1_text,
                 btn_x10_text)

 private:
  void uiButtonClick(Button& button) override;
};

class UIScout : public UIBase {
 public:
  enum class Action {
    SelectHeaderTab = 0,
    Probability = 1,
    TicketScout1 = 2,
    TicketScout10 = 3,
    Scout1 = 4,
    Scout10 = 5,
    UseRecommendTicket = 6,
    UseNominationTicket = 7,
    UseFlyerTicket = 8,
  };

  static constexpr float BANNER_DISTANCE = kReferenceWidth;  // One screen apart.
  static constexpr float BANNER_MOVE_SPEED = 5000;
  static constexpr int kScoutTicketId = 20010;

  // One premium banner: the row that draws once and the row that draws ten times, either of which may be missing.
  struct PremiumGachaObject {
    const ApiResponseMasterGachaHousingData* GetHousingData() const {
      return x1_housing_data ? &*x1_housing_data : x10_housing_data ? &*x10_housing_data : nullptr;
    }
    std::string HousingID() const { return GetHousingData() ? GetHousingData()->housing_id : std::string(); }
    int SortID() const { return GetHousingData() ? GetHousingData()->sort_id : 0; }
    std::string RatioURL() const { return GetHousingData() ? GetHousingData()->ratio_url : std::string(); }
    void SetupBanner(int index, std::shared_ptr<Sprite> picture);

    Handle<GameObject> obj;
    Handle<Image> img;
    std::optional<ApiResponseMasterGachaHousingData> x1_housing_data;
    std::optional<ApiResponseMasterGachaHousingData> x10_housing_data;
  };

  using UseTicketData = UseTicketEntry;

  void Init(int tab_index);
  void SelectHeaderTab(int index);
  void RefleshDisp() { SelectHeaderTab(mSelectHeaderIndex); }
  int GetSelectHeaderTabIndex() const { return mSelectHeaderIndex; }
  const PremiumGachaObject* GetSelectPremiumGachaObject() const;
  const std::vector<PremiumGachaObject>& GetPremiumGachaObjectArray() const { return mPremiumGachaObjList; }
  void SetupPremiumGachaBanner(const std::string& housing_id, std::shared_ptr<Sprite> picture);
  void SetupBanner(int index, std::shared_ptr<Sprite> picture);
  void UpdateFooterInfo();
  const std::optional<UseTicketData>& SelectUseTicketData() const { return mSelectUseTicketData; }

  std::vector<Handle<Button>> mHeaderButtons;
  std::vector<Handle<GameObject>> mHeaderSelectButtonObjs;
  Handle<GameObject> mMainBannerObj;
  Handle<GameObject> mRtfBannerScrollArea;
  Handle<GameObject> mObjBannerTemplate;
  Handle<GameObject> mObjLeftArrow;
  Handle<GameObject> mObjRightArrow;
  Handle<GameObject> mFooterPanelObj;
  std::vector<Handle<Button>> mFooterButtons;
  std::vector<Handle<RichText>> mFooterUseNumTexts;
  std::vector<Handle<RichText>> mFooterCurrentNumTexts;
  Handle<GameObject> mUseTicketPanelObj;
  Handle<ScrollView> mUseTicketScrollRect;
  Template mTemplateUseTicketItemObj;
  DERIVED_FIELDS(UIBase, mHeaderButtons, mHeaderSelectButtonObjs, mMainBannerObj, mRtfBannerScrollArea,
                 mObjBannerTemplate, mObjLeftArrow, mObjRightArrow, mFooterPanelObj, mFooterButtons, mFooterUseNumTexts,
                 mFooterCurrentNumTexts, mUseTicketPanelObj, mUseTicketScrollRect, mTemplateUseTicketItemObj)

 private:
  void uiAwake() override;
  bool uiReady() override;
  void uiShow() override { UpdateLanguage(); }
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;

  void makePremiumObject();
  void UpdateMainBannerArrow();
  void MoveBanner(int step);
  void makeUseTicketList(int tab_index);
  void allReleaseUseTickeList();
  static std::vector<UseTicketData> TicketsOf(int tab_index);
  void UseTicketContentButtonListener(UIBase& entry, std::string_view action, const Params& params);

  int mSelectHeaderIndex = 0;
  bool mBannerMoving = false;
  float mBannerXPos = 0;
  int mSelectBannerIndex = 0;
  std::vector<PremiumGachaObject> mPremiumGachaObjList;
  struct UseTicketContent {
    Handle<UIUseTicketContent> obj;
    UseTicketData param_data;
  };
  std::vector<UseTicketContent> mUseTicketContentList;
  std::optional<UseTicketData> mSelectUseTicketData;
};

}  // namespace hexwatch

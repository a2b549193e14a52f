/*
 * Checks how localized texts, asset masters and server masters are loaded, looked up and released,
 * and how player level, main story and inventory use them. Asset tests put JSON on the test
 * server, call StartLoader, ask for a master and then Settle; until then a lookup finds nothing.
 * Server masters go through Fetch, which takes the load call and the reply as JSON. The masters
 * are reached through static calls, so a loaded table serves later lookups until it is released.
 */
#include "data/character_data.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/io/http.h"
#include "net/connect_manager.h"
#include "support/master_test.h"

namespace hexwatch {
namespace {

using Masters = MasterDataManager;
using Language = Masters::Language;
using Category = Masters::Category;
using MasterDataTest = MasterTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes one int member from each record in order, so ElementsAre can check order and content at
// once.
template <typename Rows, typename Field>
std::vector<int> Column(const Rows& rows, Field field) {
  std::vector<int> values;
  for (const auto& row : rows) values.push_back(row.*field);
  return values;
}

TEST_F(MasterDataTest, AddressesCarryTheLanguageCode) {
  EXPECT_EQ(Masters::ReplaceLCString("MovesLeft_{0}"), "MovesLeft_JP");
  EXPECT_EQ(Masters::getLocalizeAssetPath(Category::STORY_FIELD, Language::EN), "LocalizeStoryField_EN_Master.asset");
  EXPECT_EQ(Masters::getLocalizeAssetPath(Category::REGION, Language::None), "LocalizeRegion_JP_Master.asset");
  EXPECT_EQ(Masters::getLocalizeAssetPath(Category::REACTION, Language::EN), "");

  Masters::SetOverrideLanguageSetting(true, Language::CN);
  // The override beats a language passed to getLocalizeAssetPath, but ReplaceLCString keeps to one
  // it is given: hence CN, then EN.
  EXPECT_EQ(Masters::getLocalizeAssetPath(Category::ITEM, Language::EN), "LocalizeItem_CN_Master.asset");
  EXPECT_EQ(Masters::ReplaceLCString("{0}") + Masters::ReplaceLCString("{0}", Language::EN), "CNEN");
}

TEST_F(MasterDataTest, TextsSwitchLanguageOneCategoryAtATime) {
  server.Put("LocalizeUI_JP_Master.asset", R"({"data": {"0": {"1": {"No": 1, "text": "はい"}}}})");
  server.Put("LocalizeUI_EN_Master.asset", R"({"data": {"0": {"1": {"No": 1, "text": "Yes"}}}})");
  // Item texts are keyed by id * 100 plus a part: for item 2, 200 is the name and 202 the flavour.
  // 201 is left out, so InfoText is empty.
  server.Put("LocalizeItem_JP_Master.asset", R"({"data": {"1": {"200": {"text": "石"}, "202": {"text": "光る"}}}})");
  StartLoader();
  Masters::LoadLocalizeUIMaster(Language::JP);
  Masters::LoadLocalizeItemMaster(Language::JP);
  Settle();
  EXPECT_EQ(Masters::GetLocalizeData(Category::UI, 1)->text, "はい");

  // The Japanese UI table goes before the English one is asked for, so UI has no text until
  // Settle. The item table belongs to another category and stays, which the gem's texts show
  // below.
  Masters::ReleaseLocalizeMaster(Category::UI, Language::JP);
  Masters::LoadLocalizeUIMaster(Language::EN);
  EXPECT_EQ(Masters::GetLocalizeData(Category::UI, 1), nullptr);
  Settle();
  EXPECT_EQ(Masters::GetLocalizeText(Category::UI, 1), "Yes");
  ApiResponseMasterItemData gem;
  gem.id = 2;
  EXPECT_EQ(gem.Name() + "/" + gem.InfoText() + "/" + gem.FlavorText(), "石//光る");
}

TEST_F(MasterDataTest, WithoutALoaderAMasterFailsAsALoadThatFailed) {
  // StartLoader has not been called. The request still ends in the error of a failed load and
  // leaves the lookup null.
  Masters::LoadLocalizeUIMaster(Language::JP);
  EXPECT_EQ(Masters::GetLocalizeData(Category::UI, 1), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LocalizeUI_JP_Master.asset did not load")));
}

TEST_F(MasterDataTest, AUnitFindsItsTexts) {
  server.Put("LocalizeUI_JP_Master.asset",
             R"({"data": {"0": {"32051": {"text": "HP+"}, "32052": {"text": "Brave"}}}})");
  server.Put("LocalizeSkill_JP_Master.asset",
             R"({"data": {"3": {"700": {"text": "Smite"}, "703": {"text": "Hits hard"}}}})");
  server.Put("LocalizeCharacter_JP_Master.asset",
             R"({"data": {"2": {"300200": {"text": "Elaine"}, "100": {"text": "Hero"}}}})");
  StartLoader();
  for (const Category category : {Category::UI, Category::SKILL, Category::CHARACTER})
    Masters::LoadLocalizeMaster(category, Language::JP);
  Settle();

  CharacterData unit;
  unit.SkillID2 = 7;
  UserDataManager::SetHeroName("Mira");
  // Names sit under id * 100, so 3002 reads 300200. Unit 1 takes the player's chosen name although
  // key 100 holds Hero, and 90001, its id plus 90000, does the same. 3003 has no text and gives an
  // empty name.
  for (const auto& [id, name] : {std::pair(3002, "Elaine"), {1, "Mira"}, {90001, "Mira"}, {3003, ""}}) {
    unit.ID = id;
    EXPECT_EQ(unit.Name(), name);
  }
  // Skill 7 has its name at 7 * 100 and its text for 3 at 703. Asking for 0 gives no value,
  // whereas a skill the test never set gives empty text.
  EXPECT_EQ(unit.SkillName(2), "Smite");
  EXPECT_EQ(unit.SkillText(2, 3), "Hits hard");
  EXPECT_EQ(unit.SkillText(2, 0), std::nullopt);
  EXPECT_EQ(unit.SkillText(4, 1), "");
  EXPECT_EQ(CharacterData::getFavBonusText(1, 5), "HP+5");
  EXPECT_EQ(CharacterData::getFavBonusText(1, 1.5f), "HP+1.5");
  EXPECT_EQ(CharacterData::getFavBonusText(2, 5), "Brave");
  EXPECT_EQ(CharacterData::getFavBonusText(7, 5), "[undefined: 7]");
}

TEST_F(MasterDataTest, ThePlayerLevelFollowsTheTable) {
  server.Put("UserExpStaminaMaster.asset", R"({"data": {"1": {"TotalExp": 0, "Stamina": 60},
      "2": {"TotalExp": 100, "Stamina": 62, "FollowMax": 21}, "3": {"TotalExp": 250}}})");
  StartLoader();
  EXPECT_EQ(UserDataCalculator::GetPlayerLevel(0), -1);
  EXPECT_EQ(Masters::GetUserStaminaMax(1), -1);
  Masters::LoadUserLevelStaminaMaster();
  Settle();

  // Each row holds the experience, the level, and the totals where that level and the next begin.
  // At 100 the level is already 2, running from 100 to 250. -1 marks a missing bound: the next one
  // at the top level, the previous one below 0.
  for (const auto& [exp, level, before, next] : {std::array{0, 1, 0, 100},
                                                 {99, 1, 0, 100},
                                                 {100, 2, 100, 250},
                                                 {250, 3, 250, -1},
                                                 {10000, 3, 250, -1},
                                                 {-1, 0, -1, 0}}) {
    EXPECT_EQ(UserDataCalculator::GetPlayerLevel(exp - 10, 10), level) << exp;
    EXPECT_EQ(UserDataCalculator::GetPlayerBeforeExp(exp), before) << exp;
    EXPECT_EQ(UserDataCalculator::GetPlayerNextExp(exp), next) << exp;
  }
  EXPECT_EQ(std::tuple(Masters::GetUserStaminaMax(2), Masters::GetFollowMax(2), Masters::GetUserStaminaMax(4)),
            std::tuple(62, 21, -1));
}

TEST_F(MasterDataTest, AssetMastersAnswerTheirLookups) {
  server.Put("StoryCategoryMaster.asset", R"({"story_category_data_list": [
      {"StoryCategoryID": 7, "SortNumber": 3}, {"StoryCategoryID": 8, "SortNumber": 1}, {"StoryCategoryID": 9, "SortNumber": 2}]})");
  server.Put("BattleRewardMaster.asset",
             R"({"reward_data_list": [{"RewardID": 1, "ItemID": 5}, {"RewardID": 2}, {"RewardID": 1, "ItemID": 3}]})");
  server.Put("GuestPartyMaster.asset",
             R"({"data_list": {"4": {"unit_data_array": [{"unit_id": 98001, "promotion_num": 1}, {"unit_id": 1}]}}})");
  server.Put("UnitPositionMaster.asset", R"({"position_dic": {"5": {"1": {"1": {"position": [1, 2], "scale": 3}}}}})");
  server.Put("FavReactionMaster.asset", R"({"FavReactionDict": {"3002": {"Stills": ["a", ""]}}})");
  StartLoader();
  Masters::LoadStoryCategoryMaster();
  Masters::LoadBattleRewardMaster();
  Masters::LoadGuestPartyMaster();
  Masters::LoadUnitPositionMaster();
  Masters::LoadFavReactionMaster();
  // No asset was put for this one, so it alone reports an error and the others load beside it.
  Masters::LoadStoryMaster();
  Settle();

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StoryMaster.asset")));
  EXPECT_EQ(Masters::GetStoryData(100), nullptr);
  // Categories are sorted by SortNumber, while the rewards of one id keep the order of the file
  // and RewardID 2 is left out.
  EXPECT_THAT(Column(Masters::GetStoryCategoryDataArray(), &StoryCategoryData::StoryCategoryID), ElementsAre(8, 9, 7));
  EXPECT_THAT(Column(Masters::GetRewardDataArray(1), &BattleRewardData::ItemID), ElementsAre(5, 3));
  EXPECT_THAT(Masters::GetGuestPartyData(4)->GetIdArray(), ElementsAre(UnitID::alec, UnitID::gaia));
  EXPECT_THAT(Masters::GetGuestPartyData(4)->GetPromotionArray(), ElementsAre(1, 0));
  EXPECT_EQ(Masters::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::SCOUT, UnitID::gaia, 1)->scale, 3);
  EXPECT_EQ(Masters::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::SCOUT, 1, 2), nullptr);
  EXPECT_THAT(Masters::GetFavReactionData(3002)->Stills, ElementsAre("a", ""));

  Masters::ReleaseGuestPartyMaster();
  EXPECT_TRUE(!Masters::GetGuestPartyData(4) && !HasRecord("GuestPartyMaster.asset"));
}

TEST_F(MasterDataTest, SuggestsTheEarliestOpenMainStage) {
  server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [
      {"StoryCategoryID": 1, "StoryChapterID": 13, "ProgressNumber": 3}, {"StoryCategoryID": 1, "StoryChapterID": 12, "ProgressNumber": 2},
      {"StoryCategoryID": 1, "StoryChapterID": 11, "ProgressNumber": 1}, {"StoryCategoryID": 1, "StoryChapterID": 10, "ProgressNumber": 0},
      {"StoryCategoryID": 2, "StoryChapterID": 20, "ProgressNumber": 1}]})");
  StartLoader();
  Masters::LoadStoryChapterMaster();
  Settle();
  int last = -1;
  // With no stage opened the result is 0, but the argument is still set, to the chapter with the
  // lowest ProgressNumber.
  EXPECT_EQ(UserDataManager::GetLastMainStoryChapterId(last), 0);
  EXPECT_EQ(last, 10);

  using enum UserStoryData::StageStatus;
  for (const auto& [stage, status] : {std::pair(10, OPEN), {11, STAR1}, {12, OPEN_NEW}, {13, OPEN}, {20, OPEN}})
    UserDataManager::UpdateStageStatus(stage, status);
  // 13 is open too but comes later, 11 already has a star, and 20 belongs to category 2. 10 is not
  // chosen though it is open with ProgressNumber 0.
  EXPECT_EQ(UserDataManager::GetLastMainStoryChapterId(last), 12);
}

TEST_F(MasterDataTest, ServerMastersComeByGroupAndAllReleaseSparesItems) {
  Fetch(Masters::LoadItemDatas, R"({"master_items": [{"id": 5, "param": 1}, {"id": 5, "param": 2}]})");
  Fetch(Masters::LoadAnnounceMaster, R"({"master_home_banners": [{"index": 3}, {"index": 1}, {"index": 2}]})");
  Fetch(
      Masters::LoadShopData,
      R"({"master_products": [{"id": 300, "price": 1}], "master_product_recommends": [{"id": 1, "product_id": 300}]})");
  // The second load does send a request, but the price from the first stays.
  Fetch(Masters::LoadShopData, R"({"master_products": [{"id": 300, "price": 2}]})");
  Fetch(Masters::LoadLoginBonusData,
        R"({"master_login_bonuses": [{"id": 1, "days": 7}], "master_login_rewards_packs": [{"id": 4, "pack_id": 1}]})");
  EXPECT_THAT(server.RequestBodies(),
              ElementsAre(R"({"groups":[9001]})", R"({"groups":[100]})", R"({"groups":[6001,7001]})",
                          R"({"groups":[6001,7001]})", R"({"groups":[9101]})"));

  EXPECT_THAT(Column(Masters::GetHomeBannerMaster(), &ApiResponseMasterHomeBanner::index), ElementsAre(1, 2, 3));
  EXPECT_EQ(Masters::GetShopProductData(300)->price, 1);
  EXPECT_EQ(Masters::GetShopRecommendData(300)->id, 1);
  EXPECT_TRUE(Masters::GetLoginBonusData(1) && Masters::GetLoginRewardPackData(4) &&
              !Masters::GetLoginRewardPackData(1));

  // A reply of null must not empty the item table, and AllRelease leaves it standing while
  // banners, products and login bonuses go.
  Fetch(Masters::LoadItemDatas, "null");
  Masters::AllRelease();
  EXPECT_EQ(Masters::GetItemData(5)->param, 1);
  EXPECT_TRUE(Masters::GetHomeBannerMaster().empty() && !Masters::GetShopProductData(300) &&
              !Masters::GetLoginBonusData(1));
}

TEST_F(MasterDataTest, EventsLoadOnceAndSortTheirExchange) {
  // The second call comes while the first is under way; the one request body below shows that it
  // sent nothing.
  const auto ask_twice = [] {
    Masters::LoadEventMaster();
    Masters::LoadEventMaster();
    EXPECT_TRUE(Masters::IsEventLoading());
  };
  Fetch(ask_twice, R"({"master_events": [{"id": 1, "story_id": 200}], "master_exchange_items": [
      {"event_id": 2, "display_order": 1}, {"event_id": 1, "display_order": 5}, {"event_id": 1, "display_order": 2}]})");
  EXPECT_FALSE(Masters::IsEventLoading());
  EXPECT_THAT(server.RequestBodies(), ElementsAre(R"({"groups":[2001]})"));
  EXPECT_EQ(Masters::GetEventData(1)->story_id, 200);
  EXPECT_THAT(Column(Masters::GetEventExchangeItemDataArray(1), &ApiResponseMasterEventExchangeItem::display_order),
              ElementsAre(2, 5));

  PutPicture("Event_12/EventHeader.png");
  StartLoader();
  Masters::LoadEventExchangeTopImage(12);
  Settle();
  EXPECT_TRUE(Masters::GetEventExchangeTopImage() && !Masters::GetEventExchangeTokenIcon());
  Masters::ReleaseEventExchangeTopImage();
  EXPECT_FALSE(Masters::GetEventExchangeTopImage() || HasRecord("Event_12/EventHeader.png"));
}

TEST_F(MasterDataTest, AnEventRequestThatIsRefusedOrFailsDoesNotStayUnderWay) {
  // The item request is already under way, so the event request is refused. The flag must be down
  // at once, or a later LoadEventMaster could take itself for a repeat and send nothing.
  const auto behind_another_bundle = [] {
    Masters::LoadItemDatas();
    Masters::LoadEventMaster();
    EXPECT_FALSE(Masters::IsEventLoading());
  };
  Fetch(behind_another_bundle, "{}");

  const auto into_an_outage = [] {
    Masters::LoadEventMaster();
    // Going offline after the call makes a request that was accepted fail, the second way in which
    // the flag has to come down.
    Shared<HttpClient>().SetOffline(true);
  };
  Fetch(into_an_outage, "{}");
  EXPECT_FALSE(Masters::IsEventLoading());
}

class InventoryTest : public MasterTest {
 protected:
  using Data = UserDataManager;

  InventoryTest() {
    // Expiry is judged against this clock, so it is fixed at noon before a lot is stored.
    WallClock::SetVirtual(*ParseDate("2026-05-01 12:00:00"));
    Fetch(Masters::LoadItemDatas,
          R"({"master_items": [{"id": 10, "major_category": 1}, {"id": 20, "major_category": 2}]})");
  }

  static std::vector<int> Amounts(const std::optional<std::vector<int>>& categories = std::nullopt) {
    // value() throws when there is no list at all, so a test must store a lot first. No categories
    // means no filter, while an empty list lets nothing through.
    return Column(Data::GetInventoryPossessionList(categories).value(), &UserInventoryData::amount);
  }
};

TEST_F(InventoryTest, AnUpdateSetsOneLotAndExpiredLotsDoNotCount) {
  EXPECT_FALSE(Data::GetInventoryPossessionList());
  // The lot without an expiry is set to 10, then to 3, since a date of zeros means no expiry as
  // well. With the 20 that last another minute this makes 23; the 100 ran out a minute before
  // noon.
  Data::UpdateInventoryData(10, 10);
  Data::UpdateInventoryData(10, 3, "0000-00-00 00:00:00");
  Data::UpdateInventoryData(10, 20, "2026-05-01 12:01:00");
  Data::UpdateInventoryData(10, 100, "2026-05-01 11:59:00");
  EXPECT_EQ(Data::GetInventoryNum(10), 23);
  Step(61 * kStepsPerSecond);
  EXPECT_EQ(Data::GetInventoryNum(10), 3);
}

TEST_F(InventoryTest, TheListMergesLotsOfOneDayAndFiltersByCategory) {
  // Seen from noon, the first two lots end in 10 and 20 hours and merge into 3 although midnight
  // lies between them; the third ends in 30 hours and stays apart.
  Data::UpdateInventoryData(20, 1, "2026-05-01 22:00:00");
  Data::UpdateInventoryData(20, 2, "2026-05-02 08:00:00");
  Data::UpdateInventoryData(20, 4, "2026-05-02 18:00:00");
  Data::UpdateInventoryData(20, 8);
  Data::UpdateInventoryData(20, 16, "2026-04-30 00:00:00");
  Data::UpdateInventoryData(10, 32, "2026-05-01 22:00:00");
  Data::UpdateInventoryData(10, 0);
  Data::UpdateInventoryData(99, 64);  // Has no master row.
  EXPECT_THAT(Amounts(), ElementsAre(3, 4, 8, 32, 64));
  // Category 5 matches nothing, and item 99 has no master row to give it a category, so just item
  // 10's 32 remains.
  EXPECT_THAT(Amounts(std::vector{1, 5}), ElementsAre(32));
  EXPECT_THAT(Amounts(std::vector<int>()), ElementsAre());
  EXPECT_EQ(Data::GetInventoryNum(20), 15) << "merging must not touch what is stored";
}

}  // namespace
}  // namespace hexwatch

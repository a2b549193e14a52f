// The rules of the home screen and its windows that do not need a screen: the carousel's pages, the day change, the
// log-in bonus queue, the side menu's readouts, the received-items slots and the stamina window's order and clock.
#include "data/master/server_masters.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "scenes/outgame/home/home_scene.h"
#include "scenes/outgame/home/ui_login_bonus.h"
#include "scenes/outgame/home/ui_scroll_banner.h"
#include "scenes/outgame/home/ui_side_menu.h"
#include "scenes/outgame/item_get/item_get_effect_scene.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "support/master_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr float kPage = 640;

TEST(UIScrollBannerTest, DragsSnapToTheNearerPageAndBackInsideTheEnds) {
  struct Case {
    float released_at;  // In pages.
    std::optional<float> lands_on;
  };
  for (const Case& c : std::initializer_list<Case>{{1.3f, 1}, {1.7f, 2}, {0.2f, 0}, {2.9f, 3}, {-0.4f, 0}, {3.6f, 3}}) {
    const std::optional<float> target = UIScrollBanner::EndScrollTarget(-c.released_at * kPage, kPage, 4);
    ASSERT_TRUE(target.has_value()) << c.released_at;
    EXPECT_FLOAT_EQ(*target, -*c.lands_on * kPage) << c.released_at;
  }
  // Exactly between two pages nothing moves.
  EXPECT_EQ(UIScrollBanner::EndScrollTarget(-1.5f * kPage, kPage, 4), std::nullopt);
}

TEST(UIScrollBannerTest, AdvancesPageByPageAndRewindsFromTheLast) {
  EXPECT_FLOAT_EQ(UIScrollBanner::AutoScrollTarget(0, kPage, 3), -kPage);
  EXPECT_FLOAT_EQ(UIScrollBanner::AutoScrollTarget(-kPage, kPage, 3), -2 * kPage);
  EXPECT_FLOAT_EQ(UIScrollBanner::AutoScrollTarget(-2 * kPage, kPage, 3), 0);
  EXPECT_FLOAT_EQ(UIScrollBanner::AutoScrollTarget(0, kPage, 1), 0);
  // The mark of page k is lit for x in (-(k + 1) w + 1, -k w + 1].
  EXPECT_EQ(UIScrollBanner::MarkPage(1, kPage), 0);
  EXPECT_EQ(UIScrollBanner::MarkPage(-kPage + 1.5f, kPage), 0);
  EXPECT_EQ(UIScrollBanner::MarkPage(-kPage + 1, kPage), 1);
  EXPECT_EQ(UIScrollBanner::MarkPage(-2 * kPage + 1.5f, kPage), 1);
}

DateTime Utc(int day, int hour, int minute = 0) { return MakeDateTime({2026, 4, day, hour, minute}); }

TEST(HomeSceneTest, TheGameDayEndsAtFourOnTheGameClock) {
  // 03:30 on the game's clock (UTC+9) is 18:30 UTC the day before; its day ends at 04:00, 19:00 UTC.
  EXPECT_FALSE(HomeScene::IsDayChanged(Utc(1, 18, 30), Utc(1, 18, 59)));
  EXPECT_TRUE(HomeScene::IsDayChanged(Utc(1, 18, 30), Utc(1, 19)));
  // A log-in at 04:00 belongs to that day, which ends a day later.
  EXPECT_FALSE(HomeScene::IsDayChanged(Utc(1, 19), Utc(2, 18, 59)));
  EXPECT_TRUE(HomeScene::IsDayChanged(Utc(1, 19), Utc(2, 19)));
}

TEST(UISideMenuTest, ReadoutsAndLimits) {
  EXPECT_EQ(UISideMenu::PositionText({0, 350}), "Position\n(, 350)");
  EXPECT_EQ(UISideMenu::PositionText({-12.4f, 99.6f}), "Position\n(-12, 100)");
  EXPECT_EQ(UISideMenu::SizeText(0.69f), "Size\n0.69");
  EXPECT_EQ(UISideMenu::ClampPosition({3000, -900}), Vec2(2500, -700));
  EXPECT_EQ(UISideMenu::ClampPosition({-800, 1800}), Vec2(-500, 1700));
}

TEST(ItemGetEffectSceneTest, ShowsOnlyFilledSlotsInOrderAndPopsIn) {
  const Params params{{"MaxNum", "4"}, {"0_ItemID", "10"}, {"0_Num", "2"},   {"1_ItemID", "11"},
                      {"1_Num", "0"},  {"2_ItemID", "3"},  {"2_Num", "500"}, {"3_ItemID", "10"},
                      {"3_Num", "1"},  {"4_ItemID", "12"}, {"4_Num", "1"}};
  std::vector<std::pair<int, int>> shown;
  for (const auto& [id, num] : ItemGetEffectScene::ReadItems(params)) shown.emplace_back(id, num);
  EXPECT_THAT(shown, ElementsAre(std::pair(10, 3), std::pair(3, 500)));
  EXPECT_TRUE(ItemGetEffectScene::ReadItems({{"0_ItemID", "10"}, {"0_Num", "2"}}).empty());

  using Icon = ItemGetEffectScene::ItemIcon;
  EXPECT_FLOAT_EQ(Icon::OpenScale(0), 0);
  EXPECT_NEAR(Icon::OpenScale(0.5 * (1 - 10.0 / 18)), 1.5144f, 1e-3f);  // The top of the overshoot.
  EXPECT_FLOAT_EQ(Icon::OpenScale(0.5), 1);
}

// An icon's pop-in lasts 30 steps, whichever step it starts on: the time since its start in seconds would read as a
// hair under 0.5 on some of them and keep it open a step longer.
class ItemGetEffectIconTest : public EngineTest {};

TEST_F(ItemGetEffectIconTest, PopsInForExactlyHalfASecondFromAnyStep) {
  GameObject& obj = Build(R"(
name: Icon
children: [{name: ItemIcon, Image: {}}, {name: NameFrame}, {name: NumFrame}]
)");
  ItemGetEffectScene::ItemIcon icon;
  icon.Obj = &obj;
  icon.IconImage = obj.Find("ItemIcon")->GetComponent<Image>();
  icon.NameFrameRectTransform = obj.Find("NameFrame");
  icon.NumFrameRectTransform = obj.Find("NumFrame");
  for (int start = 0; start < 120; ++start) {
    Step();  // Each pop-in starts one step later in the second than the one before.
    icon.StartAnim();
    icon.UpdateAnim();
    int steps = 0;
    while (!icon.IsEnd() && steps < 40) {
      Step();
      ++steps;
      icon.UpdateAnim();
    }
    ASSERT_EQ(steps, 30) << "started on step " << Time::FrameCount() - steps;
    EXPECT_TRUE(obj.Find("NameFrame")->IsActive());
  }
}

class UIStaminaRecoveryTest : public MasterTest {};

TEST_F(UIStaminaRecoveryTest, ExpiringItemsFirstThenTheWeakerAndTheClock) {
  std::vector<UserInventoryData> items = {
      {12, 1, ""}, {10, 1, ""}, {11, 1, "2026-04-05 00:00:00"}, {10, 1, "2026-04-03 00:00:00"}};
  std::ranges::stable_sort(items, &UIStaminaRecovery::Sort_LimitItem);
  std::vector<std::string> order;
  for (const UserInventoryData& item : items) order.push_back(std::to_string(item.item_id) + item.expiring);
  // Without masters every item restores 0, so the plain ones go by id.
  EXPECT_THAT(order, ElementsAre("102026-04-03 00:00:00", "112026-04-05 00:00:00", "10", "12"));

  EXPECT_EQ(UIStaminaRecovery::CountdownText(1000, 1001), "5:59");
  EXPECT_EQ(UIStaminaRecovery::CountdownText(1000, 1000 + 300000), "1:00");
  EXPECT_EQ(UIStaminaRecovery::CountdownText(1000, 1000 + 400000), "0:00");
}

class UILoginBonusTest : public MasterTest {
 protected:
  UILoginBonusTest() {
    // Card 1 is everyday's, card 2 an event's; square rewards in packs 11-13 and 21-22.
    LoginBonusMaster::Instance().SetLoginBonusData({{.id = 1, .type = 0}, {.id = 2, .type = 1}});
    LoginBonusMaster::Instance().SetLoginRewardPackData({
        {.id = 11, .item_id_1 = 3, .qty_1 = 1000},
        {.id = 12, .item_id_1 = 0, .item_id_2 = 10, .qty_2 = 2, .item_id_3 = 10, .qty_3 = 1},
        {.id = 13, .item_id_1 = 1, .qty_1 = 5},
        {.id = 21, .item_id_1 = 20, .qty_1 = 1},
        {.id = 22, .item_id_1 = 21, .qty_1 = 3},
    });
  }

  static ApiResponseLoginSheets Card(int id, std::vector<int> packs, int stamped) {
    ApiResponseLoginSheets card{.master_login_bonus_id = id};
    for (int i = 0; i < std::ssize(packs); ++i) {
      card.login_sheet.push_back({.master_login_bonus_id = id,
                                  .stamp_square_num = i + 1,
                                  .rewards_pack_rec_id = packs[i],
                                  .acquired = i < stamped ? 1 : 0});
    }
    return card;
  }
  // Today's stamp of a card, as the log-in reports it.
  static ApiResponseLoginSheets Stamp(int id, int square, int pack) {
    return {.master_login_bonus_id = id,
            .login_sheet = {{.master_login_bonus_id = id, .stamp_square_num = square, .rewards_pack_rec_id = pack}}};
  }
};

TEST_F(UILoginBonusTest, GiftsComeFirstThenEachStampedCardPairedByItsCampaign) {
  using Type = UILoginBonus::LoginBonusData::DataType;
  UILoginBonus::Pending pending;
  pending.subscription_swl = 10;
  pending.subscription_doller = 500;
  pending.subscription_items = {{.item_id = 20, .qty = 1}, {.item_id = 1, .qty = 5}, {.item_id = 21, .qty = 2}};
  pending.distribution_items = {{.item_id = 12, .qty = 1}};
  // The full list has the event first; the acquired one has a card without a master row and a square beyond a card.
  pending.login_sheets = {Card(2, {21, 22}, 1), Card(1, {11, 12, 13}, 2)};
  pending.acquired_login_bonus = {Stamp(1, 2, 12), Stamp(9, 1, 11), Stamp(2, 3, 21), Stamp(2, 1, 21)};

  const std::vector<UILoginBonus::LoginBonusData> queue = UILoginBonus::MakeLoginBonusData(pending);
  ASSERT_EQ(queue.size(), 4u);
  EXPECT_EQ(queue[0].data_type, Type::Subscription);
  // Gems that come as an item and as the pass's gems are handed over once.
  EXPECT_THAT(queue[0].get_item_ids, ElementsAre(20, 1, 21, 3));
  EXPECT_THAT(queue[0].get_item_amounts, ElementsAre(1, 15, 2, 500));
  EXPECT_EQ(queue[1].data_type, Type::Distribution);
  EXPECT_THAT(queue[1].get_item_ids, ElementsAre(12));

  EXPECT_EQ(queue[2].data_type, Type::Normal);
  EXPECT_EQ(queue[2].sheet_get_square_no, 2);
  EXPECT_THAT(queue[2].sheet.item_ids, ElementsAre(3, 10, 1));  // Card 1's, though it is listed second.
  EXPECT_THAT(queue[2].sheet.item_amounts, ElementsAre(1000, 2, 5));
  EXPECT_THAT(queue[2].get_item_ids, ElementsAre(10));
  EXPECT_THAT(queue[2].get_item_amounts, ElementsAre(3));
  EXPECT_EQ(queue[3].data_type, Type::Event);
  EXPECT_THAT(queue[3].sheet.item_ids, ElementsAre(20, 21));

  const Params params = UILoginBonus::EffectParams(queue[0]);
  EXPECT_EQ(params.Get("MaxNum"), "4");
  EXPECT_EQ(params.Get("1_ItemID"), "1");
  EXPECT_EQ(params.Get("1_Num"), "15");
  EXPECT_EQ(params.Get("TitleIndex"), "1");
  EXPECT_EQ(UILoginBonus::EffectParams(queue[2]).Get("TitleIndex"), "0");

  EXPECT_TRUE(UILoginBonus::MakeLoginBonusData({}).empty());
}

TEST_F(UILoginBonusTest, APreviewStampsUpToTheLastAcquiredSquare) {
  const auto preview = UILoginBonus::MakeCheckLoginBonusData({Card(1, {11, 12, 13}, 2), Card(2, {21, 22}, 0)});
  ASSERT_EQ(preview.size(), 2u);
  EXPECT_EQ(preview[0].sheet_get_square_no, 2);
  EXPECT_EQ(preview[1].sheet_get_square_no, 0);
  EXPECT_THAT(preview[0].get_item_ids, ElementsAre(3));
}

TEST_F(UILoginBonusTest, APassShowsItsWholeDaysLeftUntilItHasRunOut) {
  const DateTime now = ConnectManager::GetServerTimeAtDateTime_UTC();
  const auto in = [&](std::chrono::minutes left) { return FormatDate(now + left); };
  EXPECT_THAT(UILoginBonus::RemainingDays(in(std::chrono::hours(45))), Optional(1));
  EXPECT_THAT(UILoginBonus::RemainingDays(in(std::chrono::hours(20))), Optional(0));
  EXPECT_EQ(UILoginBonus::RemainingDays(in(-std::chrono::hours(1))), std::nullopt);
}

}  // namespace
}  // namespace hexwatch

// Quests, stamina, enhancement, items, the exchange and the gacha.
#include <fmt/core.h>

#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The tests lean on their order: kBattle is refused until kStory is cleared, and kEventStage is
// open only for a limited time.
constexpr int kStory = 1001000;
constexpr int kBattle = 1001001;
constexpr int kEventStage = 2001001;

class RulesTest : public ServerTest {
 protected:
  // Without a lender the supporter fields go out as an empty uuid and unit 0; with one, the
  // borrowed unit is always 3001.
  Reply Start(int chapter, int party = 999, int star4 = 0, const std::string& lender = "") {
    return Send(
        "~/quest/start",
        fmt::format(
            R"({{"data":{{"chapter_id":{},"party_num":{},"supporter_player_uuid":"{}","supporter_unit_id":{},"star4_challenge":{}}}}})",
            chapter, party, lender, lender.empty() ? 0 : 3001, star4));
  }
  // A nonzero `item` makes this a skip: it is sent as the ticket to spend, with party_num 1.
  // Otherwise both are 0 and the call ends a quest that Start began.
  Reply Finish(int chapter, int win, int damage = 0, int dead = 0, int item = 0) {
    return Send(
        "~/quest/finish",
        fmt::format(
            R"({{"data":{{"chapter_id":{},"win_flag":{},"damage_flag":{},"dead_flag":{},"party_num":{},"item_id":{}}}}})",
            chapter, win, damage, dead, item ? 1 : 0, item));
  }
  // Uses party 1 rather than Start's default of 999. A refused start is reported but does not stop
  // the test, so the finish that follows may then fail as well.
  Reply Play(int chapter, int win, int damage = 0, int dead = 0, int star4 = 0) {
    EXPECT_EQ(Start(chapter, 1, star4).status, 200);
    return Finish(chapter, win, damage, dead);
  }
  // The second item goes along with a quantity of 0 each time, which has to be accepted and leave
  // no trace in the reply's lots. The id is the record's, not the unit number 3001.
  Reply Feed(int count) {
    return Send(
        "~/unit/exp_up",
        fmt::format(
            R"({{"data":[{{"id":{},"use_items":[{{"item_id":40000,"qty":{}}},{{"item_id":40001,"qty":0}}]}}]}})",
            RecordOf(3001), count));
  }
  Reply OnUnit(const std::string& action, const std::string& body) {
    return Send("~/unit/" + RecordOf(3001) + "/" + action, body);
  }
  // `slot` picks one of the banner's prices and `qty` is the amount paid, not the number of units:
  // 4 in slot 1 of "one" buys a single unit.
  Reply Draw(const std::string& banner, int slot, int qty) {
    return Send("~/wgacha/execute",
                fmt::format(R"({{"data":{{"housing_id":"{}","cost_item_no":{},"cost_qty":{}}}}})", banner, slot, qty));
  }
};

TEST_F(RulesTest, AStoryCostsNothingAndPaysOnce) {
  EXPECT_EQ(Start(kBattle).At("status.apierr"), "E-5000");
  EXPECT_EQ(Start(kStory).status, 200);
  // Starting a quest that is already running is not an error; it answers with the same chapter.
  EXPECT_EQ(Start(kStory).At("ret.quest.0.chapter_id"), "1001000");
  const Reply first = Finish(kStory, 1);
  EXPECT_EQ(first.At("ret.quest.status"), "6");
  EXPECT_EQ(first.At("player.stamina"), "20");
  EXPECT_EQ(first.Lots("ret.reward_details.first"), "204001:1");
  EXPECT_EQ(first.Column("ret.new_units", "unit_id"), "4001");
  // The reward item 204001 is turned into unit 4001 on the spot, so no item lot is left to report.
  EXPECT_EQ(first.Lots(), "");

  // The first finish closed the quest, so a second one without a new start conflicts. A full
  // replay is allowed, but leaves the player exactly as before.
  EXPECT_EQ(Finish(kStory, 1).status, 409);
  EXPECT_EQ(Play(kStory, 1).At("player"), first.At("player"));
}

TEST_F(RulesTest, StarsDecideStatusAndRewards) {
  Play(kStory, 1);
  // Raises stamina from 20 to 120, enough for the series of battles below.
  Give(5, 100);
  const Reply defeat = Play(kBattle, 0);
  EXPECT_EQ(defeat.At("ret.quest.status"), "2");
  // A defeat costs 1 stamina (120 to 119), a win 6 (119 to 113).
  EXPECT_EQ(defeat.At("player.stamina"), "119");
  EXPECT_EQ(defeat.At("ret.reward_details.normal"), "[]");

  // Taking damage and losing a unit each cost a star. Both flags give status 3, one flag gives 4
  // and none gives 5, while a defeat before any win gives 2.
  const Reply one_star = Play(kBattle, 1, 1, 1);
  EXPECT_EQ(one_star.At("ret.quest.status"), "3");
  EXPECT_EQ(one_star.At("player.stamina"), "113");
  EXPECT_EQ(one_star.At("player.exp"), "11");
  EXPECT_EQ(one_star.At("player.doller"), "1030");
  EXPECT_EQ(one_star.Lots("ret.reward_details.normal"), "3:30");
  EXPECT_EQ(one_star.Lots("ret.reward_details.rare"), "50000:1");
  EXPECT_EQ(one_star.Lots("ret.reward_details.s3"), "");
  // The first clear's unit is already owned and gives its shard.
  EXPECT_EQ(one_star.At("ret.new_units"), "[]");
  EXPECT_EQ(one_star.Lots(), "50000:1 94001:1 20000:1");

  EXPECT_EQ(Play(kBattle, 1, 0, 1).At("ret.quest.status"), "4");
  const Reply three_stars = Play(kBattle, 1);
  EXPECT_EQ(three_stars.At("ret.quest.status"), "5");
  EXPECT_EQ(three_stars.Lots("ret.reward_details.first"), "");
  // The three-star reward comes when three stars are first reached, even though the first-clear
  // reward was paid two wins earlier.
  EXPECT_EQ(three_stars.Lots("ret.reward_details.first_s3"), "1:2");
  EXPECT_EQ(three_stars.At("player.swl"), "4");

  // The challenge pays its own reward although both flags are set, and the three-star reward is
  // not paid again.
  const Reply challenge = Play(kBattle, 1, 1, 1, 1);
  EXPECT_EQ(challenge.Lots("ret.reward_details.first_s3"), "");
  EXPECT_EQ(challenge.Lots("ret.reward_details.first_s4"), "1:2");
  // A later defeat does not lower the status: the best result stays.
  EXPECT_EQ(Play(kBattle, 0).At("ret.quest.status"), "6");
  EXPECT_EQ(Call("~/quest").Column("ret.quests", "status"), "6 6");
}

TEST_F(RulesTest, ASkipNeedsThreeStarsAndNoStart) {
  Play(kStory, 1);
  Give(30, 1);
  // Refused for want of three stars. The ticket must survive this, since it is spent further down.
  EXPECT_EQ(Finish(kBattle, 1, 0, 0, 30).status, 409);
  EXPECT_EQ(Start(kBattle, 1, 0, "7").At("ret.quest.0.unit_list"), "1,3001");
  // The running quest and its lender have to be stored, not just held in memory, for the finish to
  // know them after a restart.
  Restart();
  EXPECT_EQ(Finish(kBattle, 1).At("ret.quest.supporter_player_uuid"), "7");
  EXPECT_EQ(Call("~/supporter/recommendation").At("ret.recommended_players.0.friend_info.last_support_time"),
            "2026-04-01 12:00:00");

  const Reply skip = Finish(kBattle, 1, 0, 0, 30);
  // 20 less 6 for the win and 6 for the skip leaves 8, so a skip costs the same stamina as
  // playing.
  EXPECT_EQ(skip.At("player.stamina"), "8");
  EXPECT_THAT(skip.Lots(), testing::StartsWith("30:0 "));
  // 8 stamina would still pay for it, but the single ticket is gone.
  EXPECT_EQ(Finish(kBattle, 1, 0, 0, 30).status, 409);
}

TEST_F(RulesTest, StaminaRecoversFromWhenAFullBarIsSpent) {
  Play(kStory, 1);
  // An hour passes with the bar full. Recovery must count from the moment stamina is spent, 13:00,
  // or the idle hour would be credited at once.
  Advance(1h);
  const std::int64_t spent_at = 1775048400000;
  EXPECT_EQ(Play(kBattle, 1).At("player.recovery_time"), std::to_string(spent_at));
  EXPECT_EQ(Start(kEventStage).At("status.apierr"), "E-5000");

  Advance(13min);
  const Reply later = Call("~");
  // One point returns every 6 minutes, so 13 minutes give 2 (14 to 16). The recovery time moves by
  // just 12 minutes, and the odd minute still counts towards the next point.
  EXPECT_EQ(later.At("player.stamina"), "16");
  EXPECT_EQ(later.At("player.recovery_time"), std::to_string(spent_at + 720000));
  Advance(5h);
  // Five hours would bring 50 points, but recovery stops at the full bar of 20.
  EXPECT_EQ(Call("~").At("player.stamina"), "20");

  const Reply level_up = Play(kEventStage, 1);
  EXPECT_EQ(level_up.At("player.level"), "2");
  EXPECT_EQ(level_up.At("player.stamina"), "30");
  // Bought stamina may exceed the bar: 2 gems add 100 each to the 30.
  EXPECT_EQ(Call("~/stamina_recover", R"({"qty":2})").At("player.stamina"), "230");
  EXPECT_EQ(Call("~").At("player.swl"), "2");

  Advance(24h);
  // With 230 stamina in hand, the period is what refuses the start, as the error text confirms.
  EXPECT_EQ(Start(kEventStage).At("status.error"), "the stage is not open");
}

TEST_F(RulesTest, LevelsSkillsAndRanksFollowTheirCostsAndCaps) {
  Give(40000, 5);
  Give(50000, 8);
  const Reply fed = Feed(1);
  EXPECT_EQ(fed.At("ret.units.0.exp"), "100");
  EXPECT_EQ(fed.At("player.doller"), "890");
  EXPECT_EQ(fed.Lots(), "40000:4");
  // Promotion has to wait until the unit has reached the experience cap of its rank, here 250.
  EXPECT_EQ(OnUnit("promote", R"({"promote":[0]})").status, 409);
  // Two items would bring 300, but the cap cuts it to 250. Once there, further feeding is refused
  // instead of wasting items.
  EXPECT_EQ(Feed(2).At("ret.units.0.exp"), "250");
  EXPECT_EQ(Feed(1).status, 409);

  // The numbers are levels to add, not levels to reach: 1 + 2 = 3. This takes 3 of the 8 items.
  const Reply skilled = OnUnit("enhance_skill", R"({"enhance_skill_levels":[2,0,0]})");
  EXPECT_EQ(skilled.At("ret.units.0.skill_levels"), "3,1,1");
  EXPECT_EQ(skilled.Lots(), "50000:5");
  // Five items are left, so it is the rank's cap of 3 that refuses. After the promotion the same
  // request passes and costs 3.
  EXPECT_EQ(OnUnit("enhance_skill", R"({"enhance_skill_levels":[1,0,0]})").status, 409);
  EXPECT_EQ(Call("~/unit/exstills").At("ret.unit_exstills"), "[]");

  const Reply promoted = OnUnit("promote", R"({"promote":[0]})");
  EXPECT_EQ(promoted.At("ret.units.0.promotion_num"), "1");
  EXPECT_EQ(promoted.At("player.doller"), "570");
  EXPECT_EQ(promoted.Lots(), "50000:3");
  EXPECT_EQ(OnUnit("promote", R"({"promote":[0]})").status, 409);
  EXPECT_EQ(OnUnit("enhance_skill", R"({"enhance_skill_levels":[1,0,0]})").Lots(), "50000:0");
  EXPECT_EQ(Feed(1).At("ret.units.0.exp"), "350");
  EXPECT_THAT(Call("~/unit/exstills").At("ret.unit_exstills"), HasSubstr(R"("unit_id":3001,"still_no":4)"));
}

TEST_F(RulesTest, ALimitBreakIsPaidAlsoWhenItFails) {
  Give(93001, 3);
  const Reply won = OnUnit("break_limit", R"({"data":{"use_items":[{"item_id":93001,"qty":1}]}})");
  EXPECT_EQ(won.At("ret.win"), "true");
  EXPECT_EQ(won.At("ret.units.0.limit_break_num"), "1");
  // The second break needs two items. Offering one is refused without taking it, which is why two
  // are still there for the next try.
  EXPECT_EQ(OnUnit("break_limit", R"({"data":{"use_items":[{"item_id":93001,"qty":1}]}})").status, 400);
  const Reply lost = OnUnit("break_limit", R"({"data":{"use_items":[{"item_id":93001,"qty":2}]}})");
  // The outcome may be a loss, and the items and coins are gone all the same.
  EXPECT_EQ(lost.At("ret.win"), "false");
  EXPECT_EQ(lost.Lots(), "93001:0");
  EXPECT_EQ(lost.At("player.doller"), "880");
}

TEST_F(RulesTest, AffectionStopsAtAHundredAndItsKeepsakeComesOnce) {
  Give(30000, 5);
  // One present raises one group: two groups lifted by it at once are refused, and the present is kept.
  EXPECT_EQ(
      Send(
          "~/unit/enhance_likability2",
          R"({"data":{"chars":[{"unit_id":1,"like":60},{"unit_id":3001,"like":60}],"use_items":[{"item_id":30000,"qty":1}],"add_items":[]}})")
          .status,
      409);
  const Reply one_group = Call(
      "~/unit/enhance_likability2",
      R"({"data":{"chars":[{"unit_id":3001,"like":30},{"unit_id":3001,"like":60}],"use_items":[{"item_id":30000,"qty":1}],"add_items":[]}})");
  // Two entries for the same unit count as one group, and the higher value stands.
  EXPECT_EQ(one_group.At("ret.units.1.like"), "60");
  EXPECT_EQ(one_group.Lots(), "30000:4");
  EXPECT_EQ(
      OnUnit("enhance_likability", R"({"data":{"use_items":[{"item_id":30000,"qty":2}]}})").At("ret.units.0.like"),
      "100");
  // Without presents, and with nobody of its group ahead, the hero cannot be raised.
  EXPECT_EQ(Send("~/unit/enhance_likability2",
                 R"({"data":{"chars":[{"unit_id":1,"like":40}],"use_items":[],"add_items":[]}})")
                .status,
            409);

  const std::string present =
      R"({"data":{"chars":[{"unit_id":3001,"like":100}],"use_items":[{"item_id":30000,"qty":1}],"add_items":[{"item_id":113001,"qty":1}]}})";
  // The unit is already at 100, yet the present is consumed and the keepsake handed over. Sent
  // again, the same request takes the last present and gives no second keepsake.
  EXPECT_EQ(Call("~/unit/enhance_likability2", present).Lots(), "30000:1 113001:1");
  EXPECT_EQ(Call("~/unit/enhance_likability2", present).Lots(), "30000:0");

  Call("~/unit/set_favorite", R"({"data":{"chars":[{"unit_id":3001,"favorite":1}]}})");
  EXPECT_EQ(Call("~/unit").Column("ret.units", "favorite"), "0 1");
}

TEST_F(RulesTest, ItemsAreUsedFromTheLotThatExpiresFirst) {
  Join();
  Call("~/mail/recieve", R"({"ids":[1]})");
  const Reply tonics = Call("~/item/use", R"({"data":{"item_id":10,"qty":3}})");
  // The lot expiring on 2 April is emptied first, and the remainder comes from the other lot.
  // Three tonics add 20 stamina each, 20 to 80, past the full bar.
  EXPECT_EQ(tonics.Lots(), "10:6 10:0");
  EXPECT_EQ(tonics.At("ret.items.1.expiring"), "2026-04-02 12:00:00");
  EXPECT_EQ(tonics.At("player.stamina"), "80");

  Give(20, 25);
  // Ten pieces make one 20010, so 25 give 2 and the odd 5 stay with the player.
  EXPECT_EQ(Call("~/item/use", R"({"data":{"item_id":20,"qty":25}})").Lots(), "20:5 20010:2");

  Give(204001, 2);
  const Reply units = Call("~/item/use_char_exchange", R"({"data":{"item_id":204001,"qty":2}})");
  // The first of the two becomes the unit, the second counts as another copy and gives its shard.
  EXPECT_EQ(units.Column("ret.units", "possession"), "2");
  EXPECT_EQ(units.Lots(), "204001:0 94001:1");

  // A candidate of a higher rank raises the owned unit; after that it is a duplicate.
  Give(20031, 2);
  const std::string nomination = R"({"data":{"item_id":20031,"qty":1,"selected":3001}})";
  EXPECT_THAT(Call("~/item/use_char_select", nomination).At("ret.units"),
              HasSubstr(R"("exp":250,"bonds":0,"possession":2,"promotion_num":1)"));
  EXPECT_EQ(Call("~/item/use_char_select", nomination).Lots(), "20031:0 93001:1");
}

TEST_F(RulesTest, TheExchangeChecksLimitAndPeriod) {
  const auto exchange = [&](int sort, int count) {
    return Send("~/exchange/do", fmt::format(R"({{"data":{{"event_id":1,"sort":{},"count":{}}}}})", sort, count));
  };
  Give(60001, 100);
  EXPECT_EQ(exchange(1, 2).Lots(), "10:7 60001:80");
  // The first exchange cost 10 for each piece, so 80 would easily cover this one: the limit
  // refuses it.
  EXPECT_EQ(exchange(1, 2).status, 409);
  EXPECT_EQ(exchange(2, 50).At("player.doller"), "1350");
  EXPECT_EQ(exchange(3, 1).status, 409);
  EXPECT_EQ(Call("~/exchange").Column("ret.item_exchanges", "exchanged_count"), "2 50");
  Advance(48h);
  EXPECT_EQ(exchange(1, 1).status, 409);
}

TEST_F(RulesTest, DrawsFollowTheRatePage) {
  EXPECT_EQ(Call("master/world_gacha_housing").Column("ret", "housing_id"), "one ten");
  const std::string page = Call("rates/pool").body;
  for (const char* rate : {"★★★★ &nbsp; 20.00%", "★★★ &nbsp; 80.00%", R"(featured">40.000%)", R"("rate">20.000%)"})
    EXPECT_THAT(page, HasSubstr(rate));

  // 45 covers one draw at 4 and one ten-draw at 40, with 1 left over.
  Give(1, 45);
  Give(20010, 1000);
  EXPECT_EQ(Draw("one", 1, 4).json["ret"]["Winning_ids"].items().size(), 1u);
  EXPECT_EQ(Draw("ten", 1, 40).At("player.swl"), "1");

  // One thousand units at 10 a request, using up all the tickets. The map also sorts by unit
  // number, which the ordered comparison below relies on.
  std::map<std::int64_t, int> drawn;
  for (int i = 0; i < 100; ++i) {
    const Reply reply = Draw("ten", 2, 10);
    for (const Json& unit : reply.json["ret"]["Winning_ids"].items()) ++drawn[unit.AsInteger()];
  }
  // The standard deviation is about 15 for the 40% unit and 13 for the 20% ones, so a margin of 50
  // is more than three of them and still tells the two rates apart.
  const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 50), testing::Lt(count + 50)); };
  using testing::Pair;
  EXPECT_THAT(drawn, testing::ElementsAre(Pair(3001, about(200)), Pair(3002, about(400)), Pair(3003, about(200)),
                                          Pair(4001, about(200))));
  // The count is of units, not requests: banner "ten" gave 10 for the first draw and 1000 in the
  // loop.
  EXPECT_EQ(Call("~/wgacha").Column("ret.gacha_infos", "count"), "1 1010");
}

}  // namespace
}  // namespace hexwatch::server

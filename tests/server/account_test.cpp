// Accounts, players, log-in bonuses, friends and mail.
#include <fmt/core.h>

#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Drives a test server through its requests and compares the replies with exact texts, for new
// players, passwords, log-in stamps, mail, follows, blocks and switches. The members uuid and
// token decide whom "~" paths and later calls act for, so a test that assigns them goes on as
// another player. The steps of a test build on each other: items, balances, relations and the
// clock carry over from earlier calls, so moving or removing a step changes the numbers expected
// after it.
class AccountTest : public ServerTest {
 protected:
  // Asks which player belongs to a log-in token. While the account has none, the reply holds an
  // empty uuid and a null player; otherwise it holds the player and the token that its own
  // requests need.
  Reply Check(const std::string& of_account) {
    return Call("apiext/check_exist_user", R"({"tolvar_token":")" + of_account + "\"}");
  }
  // The tests use status 0 to clear a relation, 1 to follow and 2 to block. The raw reply is
  // returned so that a refusal can be checked too. Doubled braces come out of fmt::format as
  // single ones.
  Reply SetRelation(const std::string& other, int status) {
    return Send("~/friend/update_status", fmt::format(R"({{"others":[{{"uuid":"{}","status":{}}}]}})", other, status));
  }
};

TEST_F(AccountTest, ANewPlayerHasTheHeroATeamAndFourParties) {
  // In milliseconds, this is 2026-04-01 12:00:00 UTC, the same instant as created_at below. The
  // clock steps of the other tests count from this noon.
  EXPECT_EQ(created.At("status.servertime"), "1775044800000");
  EXPECT_NE(created.At("status.versions.addressables.version"), "");
  EXPECT_EQ(created.At("player.name"), "Mira");
  EXPECT_EQ(created.At("player.stamina"), "20");
  EXPECT_EQ(created.At("player.doller"), "1000");
  EXPECT_EQ(created.At("player.partner_id"), "1");
  EXPECT_EQ(created.At("player.supporter_id"), "1");
  EXPECT_EQ(created.At("player.created_at"), "2026-04-01 12:00:00");
  EXPECT_EQ(created.Column("ret.units", "unit_id"), "1 3001");
  EXPECT_EQ(created.Column("ret.units", "skill_levels"), "1,1,1 1,1,1");
  // Blanks part the rows and commas the units: party 1 holds units 1 and 3001, the other three
  // hold unit 1 alone.
  EXPECT_EQ(created.Column("ret.parties", "unit_list"), "1,3001 1 1 1");
  EXPECT_EQ(Call("~/item").Lots(), "10:3");
  EXPECT_EQ(Call("~/quest").At("ret.quests"), "[]");

  Join("ja");
  EXPECT_EQ(Call("~/party").Column("ret.parties", "name"), "隊1 隊2 隊3 隊4");
  Call("~/party", R"({"parties":[{"number":2,"name":"Dawn","unit_list":"1"}]})");
  Call("~/lang", R"({"lang":"en"})");
  EXPECT_EQ(Call("~/party").Column("ret.parties", "name"), "Party 1 Dawn Party 3 Party 4")
      << "the default names follow the language, and a chosen one stays";
}

TEST_F(AccountTest, TheFirstLogInMakesTheAccountAndLaterOnesCheckThePassword) {
  const std::string first = LogIn("Ann@example.org");
  const Reply no_player = Check(first);
  EXPECT_EQ(no_player.At("ret.uuid"), "");
  EXPECT_EQ(no_player.At("player"), "null");
  // From here "~" means Ann, but her token is set further down; a "~" call in between would pair
  // her uuid with the first player's token.
  uuid = Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + first + "\"}").At("player.uuid");

  const Reply wrong = Send("account/api/login", R"({"email":"ann@example.org","password":"guess"})");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_EQ(wrong.At("error"), "wrong address or password");
  EXPECT_EQ(wrong.At("token"), "null");

  const Reply known = Check(LogIn("ann@example.org"));
  EXPECT_EQ(known.At("ret.uuid"), uuid);
  token = known.At("player.token");
  EXPECT_EQ(Call("~").At("player.name"), "Ann");

  const std::string database = DumpDatabase();
  EXPECT_THAT(database, HasSubstr("$argon2id$"));
  // Tokens must not stand in the database as plain text any more than the password phrase.
  for (const std::string& secret : {std::string("open sesame"), first, token})
    EXPECT_THAT(database, Not(HasSubstr(secret)));
  using enum std::filesystem::perms;
  for (const auto& file : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(file.status().permissions(), owner_read | owner_write) << file;
}

TEST_F(AccountTest, ProfileAndPartiesSurviveARestart) {
  Give(130001, 1);
  // The apostrophe would end an SQL string and the double quote a JSON one, so this name shows
  // that both are stored as data.
  Call(
      "~",
      R"({"name":"M'ra\"","hero_name":"Rowan","partner_id":3001,"partner_rank":0,"supporter_id":3001,"players_comment":"hi","bg_image":130001})");
  // The order 3001,1 must be kept, and party 3 may be left without units: it is the gap between
  // two blanks in the list expected after the restart.
  Call("~/party",
       R"({"parties":[{"number":2,"name":"Two","unit_list":"3001,1"},{"number":3,"name":"","unit_list":""}]})");
  // Kept as one text, so the comparison after the restart also covers the player fields that are
  // not named here.
  const std::string player = Call("~").At("player");
  EXPECT_THAT(player, HasSubstr(R"("name":"M'ra\"","hero_name":"Rowan")"));
  EXPECT_THAT(player, HasSubstr(R"("partner_id":3001,"partner_rank":0,"supporter_id":3001,"players_comment":"hi")"));
  EXPECT_THAT(player, HasSubstr(R"("bg_image":130001)"));

  Restart();
  const Reply parties = Call("~/party");
  EXPECT_EQ(parties.At("player"), player);
  EXPECT_EQ(parties.Column("ret.parties", "unit_list"), "1,3001 3001,1  1");
  EXPECT_EQ(Check(*server->IssueLocalToken()).At("ret.uuid"), uuid);
}

TEST_F(AccountTest, CardsAreStampedOncePerGameDay) {
  const Reply first = Join();
  EXPECT_EQ(first.Column("ret.acquired_login_bonus", "login_sheet.0.rewards_pack_rec_id"), "11 21");
  EXPECT_EQ(first.Column("ret.login_sheets.0.login_sheet", "acquired"), "1 0");
  EXPECT_EQ(first.At("ret.login_bonus_doller"), "500");
  EXPECT_EQ(first.At("player.doller"), "1500");
  EXPECT_EQ(first.At("player.swl"), "5");
  EXPECT_EQ(first.Lots("ret.distribution_items"), "30:1");

  // Noon plus 6:59:59 is 18:59:59, the last second of the first game day, so a second log-in earns
  // nothing. One second more opens the next day.
  Advance(7h - 1s);  // The game day ends at 19:00 UTC.
  const Reply again = Join();
  EXPECT_EQ(again.At("ret.acquired_login_bonus"), "[]");
  EXPECT_EQ(again.At("ret.distribution_items"), "[]");
  EXPECT_EQ(again.At("player.doller"), "1500");

  Advance(1s);
  const Reply second = Join();
  EXPECT_EQ(second.Column("ret.acquired_login_bonus", "master_login_bonus_id"), "1");
  EXPECT_EQ(second.Lots("ret.login_bonus_items"), "10:2");
  // The 2 stamped today join the 3 from the player's creation in one lot of 5.
  EXPECT_EQ(second.Lots(), "10:5");
  EXPECT_EQ(Call("~/loginbonus").Column("ret.login_sheets.0.login_sheet", "acquired"), "1 1");

  // Back to 19:00 on 31 March, before the latest stamp: a clock that runs backwards must not earn
  // another.
  Advance(-24h);
  EXPECT_EQ(Join().At("ret.acquired_login_bonus"), "[]");
  // Now 19:00 on 2 April. Both boxes of the card were full, so it starts over with its first box
  // stamped.
  Advance(48h);
  EXPECT_EQ(Join().Column("ret.login_sheets.0.login_sheet", "acquired"), "1 0");
}

TEST_F(AccountTest, AMailGivesItsItemsOnce) {
  Join("ja");
  const Reply list = Call("~/mail/list");
  EXPECT_EQ(list.At("ret.mails.0.title"), "ようこそ");
  EXPECT_EQ(list.Lots("ret.mails.0.items"), "10:4 10:2 3:9");
  // The leading blank is the empty limit of mail 1, which does not expire; the date belongs to
  // mail 2.
  EXPECT_EQ(list.Column("ret.mails", "limit_date"), " 2026-04-02 12:00:00");

  // Naming mail 1 twice must pay once: 3 + 4 = 7 of item 10, while the 2 that expire stay a lot of
  // their own. Item 3 goes to the balance, 1000 + 500 + 9 = 1509.
  const Reply received = Call("~/mail/recieve", R"({"ids":[1,1]})");
  EXPECT_EQ(received.Lots(), "10:7 10:2");
  EXPECT_EQ(received.At("ret.items.1.expiring"), "2026-04-02 12:00:00");
  EXPECT_EQ(received.At("player.doller"), "1509");

  // It is now 13:00 on 2 April, an hour past the limit. Mail 1 is spent and mail 2 too late, so
  // neither pays, and the expiring lot of 2 has left the items.
  Advance(25h);
  const Reply again = Call("~/mail/recieve", R"({"ids":[1,2]})");
  EXPECT_EQ(again.Lots(), "");
  EXPECT_EQ(again.At("player.doller"), "1509");
  EXPECT_EQ(Call("~/item").Lots(), "10:7 30:1");

  // Mail 2 is not deleted here but has run out, and the log-in that follows must not post the
  // welcome mail again.
  Call("~/mail/delete", R"({"ids":[1]})");
  Join();
  EXPECT_EQ(Call("~/mail/list").At("ret.mails"), "[]");
}

TEST_F(AccountTest, FollowingIsCappedByTheLevel) {
  const Reply found = Call("~/friend/find", R"({"target_uuid":"7"})");
  EXPECT_EQ(found.At("ret.friends.0.status_from_another"), "1");
  EXPECT_EQ(found.At("ret.friends.0.player.unit_count"), "3");
  EXPECT_THAT(
      found.At("ret.friends.0.player.supporter"),
      HasSubstr(R"("exp":500,"bonds":0,"promotion_num":1,"limit_break_num":0,"skill_levels":"4,1,1","set_skill":1)"));

  EXPECT_EQ(SetRelation("8", 1).status, 200);
  EXPECT_EQ(SetRelation("7", 1).At("status.apierr"), "E-3001");
  // The list runs both ways: Mina is there because she follows the player, with 0 for the way
  // back, and Oswin because the player follows him.
  const Reply friends = Call("~/friend");
  EXPECT_EQ(friends.Column("ret.friends", "player.name"), "Mina Oswin");
  EXPECT_EQ(friends.Column("ret.friends", "status_to_another"), "0 1");
  EXPECT_EQ(Call("~/supporter/recommendation").Column("ret.recommended_players", "friend_info.status_to_another"),
            "1 0");

  // Clearing the one follow frees its place, so the follow refused with E-3001 above now succeeds.
  EXPECT_EQ(SetRelation("8", 0).status, 200);
  EXPECT_EQ(SetRelation("7", 1).Column("ret.friends", "friend_uuid"), "7");
}

TEST_F(AccountTest, ABlockHidesAPlayerFromTheOther) {
  const Reply other = Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + LogIn("ann@example.org") + "\"}");
  const std::string find_me = R"({"target_uuid":")" + uuid + "\"}";
  const auto as_other = [&](const std::string& path, const std::string& body) {
    return Send("api/player/" + other.At("player.uuid") + path, body, {{"API-TOKEN", other.At("player.token")}});
  };
  EXPECT_EQ(as_other("/friend/find", find_me).At("ret.friends.0.player.name"), "Mira");
  EXPECT_EQ(as_other("/supporter/recommendation", "").Column("ret.recommended_players", "name"), "Mira Mina Oswin");

  EXPECT_EQ(SetRelation(other.At("player.uuid"), 2).status, 200);
  EXPECT_EQ(as_other("/friend/find", find_me).At("status.apierr"), "E-3002");
  EXPECT_EQ(as_other("/supporter/recommendation", "").Column("ret.recommended_players", "name"), "Mina Oswin");
}

TEST_F(AccountTest, ABlockEitherWayStopsBorrowingAndTellsNothingOfTheUnits) {
  const Reply other = Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + LogIn("ann@example.org") + "\"}");
  const std::string other_uuid = other.At("player.uuid");
  // Without the last two arguments Ann borrows with her own token; passing both turns the
  // direction round.
  const auto borrow = [&](const std::string& lender, int unit_id, const std::string& as = "", std::string key = "") {
    const std::string player = as.empty() ? other_uuid : as;
    if (key.empty()) key = other.At("player.token");
    const Reply reply =
        Send("api/player/" + player + "/quest/start",
             fmt::format(R"({{"data":{{"chapter_id":1001000,"party_num":1,"supporter_player_uuid":"{}",)"
                         R"("supporter_unit_id":{},"star4_challenge":0}}}})",
                         lender, unit_id),
             {{"API-TOKEN", key}});
    // Status, code and message go into one text, so that two refusals are equal only if none of
    // the three gives a difference away.
    return fmt::format("{} {} {}", reply.status, reply.At("status.apierr"), reply.At("error"));
  };
  ASSERT_THAT(borrow(uuid, 3001), testing::StartsWith("200 "));
  // A lender who does not exist sets the refusal that each blocked attempt below must match
  // exactly.
  const std::string not_on_offer = borrow("nobody", 3001);
  EXPECT_THAT(not_on_offer, testing::StartsWith("409 E-5000"));

  // The lender blocks the borrower, and then the borrower the lender.
  for (const bool by_lender : {true, false}) {
    if (by_lender) {
      EXPECT_EQ(SetRelation(other_uuid, 2).status, 200);
    } else {
      // The first block is lifted before Ann sets hers; left in place, it would hide whether a
      // block by the borrower works alone.
      EXPECT_EQ(SetRelation(other_uuid, 0).status, 200);
      EXPECT_EQ(Send("api/player/" + other_uuid + "/friend/update_status",
                     fmt::format(R"({{"others":[{{"uuid":"{}","status":2}}]}})", uuid),
                     {{"API-TOKEN", other.At("player.token")}})
                    .status,
                200);
    }
    // The lender was created with units 1 and 3001 but not 3002, and 0 is tried as well. The same
    // answer for all four keeps a blocked player from finding out which units are owned.
    for (const int unit_id : {1, 3001, 3002, 0}) EXPECT_EQ(borrow(uuid, unit_id), not_on_offer) << unit_id;
    EXPECT_EQ(borrow(other_uuid, 1, uuid, token), not_on_offer);
  }
}

TEST_F(AccountTest, SwitchesShowInTheEnvelope) {
  // Replaces the whole set of switches, so those a call does not name return to their defaults and
  // nothing carries over from the call before.
  const auto with = [&](ServerSwitches switches) {
    server->ChangeSwitches([&](ServerSwitches& current) { current = switches; });
    return Send("api/join", R"({"uuid":")" + uuid + R"(","lang":"en"})");
  };
  // Taken before the two joins so that the comparison below shows that a log-in under maintenance
  // or a ban stores nothing, not even a stamp.
  const std::string before = DumpDatabase();
  const Reply maintenance = with({.maintenance = true});
  EXPECT_EQ(maintenance.status, 200);
  EXPECT_EQ(maintenance.At("status.maintenance"), "1");
  const Reply ban = with({.ban_message = "Barred"});
  EXPECT_EQ(ban.At("player.invalid"), "1");
  EXPECT_EQ(ban.At("player.msg"), "Barred");
  EXPECT_EQ(DumpDatabase(), before);

  const Reply versions =
      with({.required_app_version = "9", .request_uninstall = true, .content_version = "v2", .clock_shift = 1s});
  EXPECT_THAT(
      versions.At("status"),
      HasSubstr(
          R"("servertime":1775044801000,"maintenance":0,"versions":{"App":"9","addressables":{"target":"desktop","version":"v2"}},"apierr":"","request_uninstall":true)"));
}

TEST_F(AccountTest, DeveloperRoutesExistOnlyWhenSwitchedOn) {
  const std::string debug = "debug/player/" + uuid;
  EXPECT_EQ(Send(debug + "/unit/3002/add").status, 404);
  server->ChangeSwitches([](ServerSwitches& switches) { switches.debug_routes = switches.skip_tutorial = true; });

  EXPECT_EQ(Send(debug + "/unit/3002/add", "", {}).status, 401);
  EXPECT_EQ(Call(debug + "/unit/3002/add").Column("ret.units", "unit_id"), "3002");
  EXPECT_EQ(Call(debug + "/item/add", R"({"item_id":10,"qty":10})").Lots(), "10:13");
  Join();
  // With the sheets cleared, a second log-in on the same game day stamps both cards again.
  Call(debug + "/clear_login_sheets");
  EXPECT_EQ(Join().Column("ret.acquired_login_bonus", "master_login_bonus_id"), "1 2");
  EXPECT_EQ(Call(debug + "/change_time", R"({"shift_sec":60})").At("status.servertime"), "1775044860000");

  // Created with skip_tutorial on, this player starts with two quest records, where an ordinary
  // new player has an empty list.
  const Reply veteran =
      Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + LogIn("ann@example.org") + "\"}");
  uuid = veteran.At("player.uuid");
  token = veteran.At("player.token");
  EXPECT_EQ(Call("~/quest").Column("ret.quests", "status"), "6 5");
}

}  // namespace
}  // namespace hexwatch::server

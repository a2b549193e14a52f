// Every operation as it goes over the wire, and what its default handler stores.
#include "net/net_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using C = ConnectManager;
using OperationsTest = NetTest;

constexpr UnitID Unit(int id) { return static_cast<UnitID>(id); }
// Passed in place of a default handler, it keeps a reply from being stored. It also serves the
// calls that send nothing when they get no callback.
void Ignore(ApiConnect&) {}

TEST_F(OperationsTest, EachHasItsMethodPathAndBody) {
  // The calls take unit ids but the paths carry the id of the stored row, so units 5 and 12 need
  // these rows to turn into 71 and 72 in the URLs.
  C::UpdateUnits({{.id = 71, .unit_id = 5}, {.id = 72, .unit_id = 12}});
  // Units 9 and 0 have no stored row and fall out when the parties are sent: "9" goes out as an
  // empty list and "12,9,0,5" as "12,5", in the order given. Parties 3 and 4, which are not set
  // here, are still sent, with empty names and lists.
  C::UpdateParties({{.name = "A", .number = 1, .unit_list = "9"}, {.name = "B", .number = 2, .unit_list = "12,9,0,5"}});
  // CN goes over the wire as "zh", both when logging in and when setting the language.
  UserDataManager::GetSettingData().language = UserSettingData::Language::CN;

  // The senders capture nothing, so they convert to plain function pointers. A case that names no
  // body, as with each GET, expects an empty one.
  const struct {
    void (*send)();
    const char* line;
    const char* body = "";
  } cases[] = {
      {[] { C::ConnectUserCheck("acct"); }, "POST /game/apiext/check_exist_user", R"({"tolvar_token":"acct"})"},
      {[] { C::ConnectCreatePlayer("ミ\"ラ", "acct"); }, "POST /game/api/player/create",
       R"({"name":"ミ\"ラ","tolvar_token":"acct"})"},
      {[] { C::ConnectLogin(); }, "POST /game/api/join", R"({"uuid":"P1","lang":"zh"})"},
      {[] { C::ConnectSetLanguage(); }, "POST /game/api/player/P1/lang", R"({"lang":"zh"})"},
      {[] { C::ConnectGetLoginBonusInfo(); }, "GET /game/api/player/P1/loginbonus"},
      {[] { C::ConnectGetUserInfo(); }, "GET /game/api/player/P1"},
      {[] { C::ConnectUpdatePlayerInfo("n", "h", Unit(5), 1, 12, "hi", 130001); }, "POST /game/api/player/P1",
       R"({"name":"n","hero_name":"h","partner_id":5,"partner_rank":1,"supporter_id":12,"players_comment":"hi","bg_image":130001})"},
      {[] { C::ConnectGetDrevlinToken(Ignore); }, "GET /game/api/player/P1/drevlin_token"},
      {[] { C::ConnectGetSWLList(); }, "GET /game/api/player/P1/starwell_list"},
      {[] { C::ConnectUpdateQuestInfo(); }, "GET /game/api/player/P1/quest"},
      {[] { C::ConnectGetUnits(); }, "GET /game/api/player/P1/unit"},
      {[] {
         // The three lists run in parallel, one entry for each row id. Row 72 has an item but no
         // quantity and is left out of the body, while the quantity 0 of item 40001 in row 71 is
         // sent as it is.
         C::ConnectUnitExpUp({71, 72}, {{40000, 40001}, {40000}}, {{2, 0}, {}});
       },
       "POST /game/api/player/P1/unit/exp_up",
       R"({"data":[{"id":71,"use_items":[{"item_id":40000,"qty":2},{"item_id":40001,"qty":0}]}]})"},
      {[] { C::ConnectUnitSkillLevelup(Unit(5), 1, 2, 3); }, "POST /game/api/player/P1/unit/71/enhance_skill",
       R"({"enhance_skill_levels":[1,2,3]})"},
      {[] { C::ConnectUnitPromote(Unit(12)); }, "POST /game/api/player/P1/unit/72/promote", R"({"promote":[0]})"},
      {[] { C::ConnectUnitLimitBreak(Unit(5), 90005, 3); }, "POST /game/api/player/P1/unit/71/break_limit",
       R"({"data":{"use_items":[{"item_id":90005,"qty":3}]}})"},
      {[] { C::ConnectPresent(Unit(5), 30000, 2); }, "POST /game/api/player/P1/unit/71/enhance_likability",
       R"({"data":{"use_items":[{"item_id":30000,"qty":2}]}})"},
      {[] {
         // A single number gives the same like value to each unit. The last three arguments are
         // the item used, its quantity and the item added, which goes out with a quantity of 1.
         C::ConnectPresent2(std::vector{Unit(5), Unit(12)}, 100, 30004, 1, 7);
       },
       "POST /game/api/player/P1/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":5,"like":100},{"unit_id":12,"like":100}],"use_items":[{"item_id":30004,"qty":1}],"add_items":[{"item_id":7,"qty":1}]}})"},
      {[] {
         // Here each unit has its own like value, matched by position. Zeros for the items leave
         // both item lists empty instead of sending an item 0.
         C::ConnectPresent2(std::vector{Unit(5), Unit(12)}, std::vector{40, 8}, 0, 0, 0);
       },
       "POST /game/api/player/P1/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":5,"like":40},{"unit_id":12,"like":8}],"use_items":[],"add_items":[]}})"},
      {[] {
         // The flags are matched to the units by position and travel as 1 and 0, not as JSON
         // booleans.
         C::ConnectSetCharacterFavorite({Unit(5), Unit(12)}, {true, false});
       },
       "POST /game/api/player/P1/unit/set_favorite",
       R"({"data":{"chars":[{"unit_id":5,"favorite":1},{"unit_id":12,"favorite":0}]}})"},
      {[] { C::ConnectGetExStill(); }, "GET /game/api/player/P1/unit/exstills"},
      {[] { C::ConnectGetParty(); }, "GET /game/api/player/P1/party"},
      {[] { C::ConnectUpdateParty(); }, "POST /game/api/player/P1/party",
       R"({"parties":[{"number":1,"name":"A","unit_list":""},{"number":2,"name":"B","unit_list":"12,5"},{"number":3,"name":"","unit_list":""},{"number":4,"name":"","unit_list":""}]})"},
      {[] { C::ConnectBattleStart(1001002, 2, "P2", 3002, true); }, "POST /game/api/player/P1/quest/start",
       R"({"data":{"chapter_id":1001002,"party_num":2,"supporter_player_uuid":"P2","supporter_unit_id":3002,"star4_challenge":1}})"},
      {[] { C::ConnectBattleEnd(1001002, false, true, false); }, "POST /game/api/player/P1/quest/finish",
       R"({"data":{"chapter_id":1001002,"win_flag":0,"damage_flag":1,"dead_flag":0,"party_num":0,"item_id":0}})"},
      {[] { C::ConnectBattleEnd(1001002, 30, 3); }, "POST /game/api/player/P1/quest/finish",
       R"({"data":{"chapter_id":1001002,"win_flag":1,"damage_flag":0,"dead_flag":0,"party_num":3,"item_id":30}})"},
      {[] { C::ConnectUpdateInventoryInfo(); }, "GET /game/api/player/P1/item"},
      {[] { C::ConnectItemUse(10, 2, ApiItemUse::Mode::GET_ITEM); }, "POST /game/api/player/P1/item/use",
       R"({"data":{"item_id":10,"qty":2}})"},
      {[] { C::ConnectItemUse(11, 1, ApiItemUse::Mode::GET_UNIT); }, "POST /game/api/player/P1/item/use_char_exchange",
       R"({"data":{"item_id":11,"qty":1}})"},
      {[] { C::ConnectNominationTicket(20031, 1, Unit(9)); }, "POST /game/api/player/P1/item/use_char_select",
       R"({"data":{"item_id":20031,"qty":1,"selected":9}})"},
      {[] { C::ConnectStaminaRecovery(3); }, "POST /game/api/player/P1/stamina_recover", R"({"qty":3})"},
      {[] { C::ConnectExchangeInfo(); }, "GET /game/api/player/P1/exchange"},
      {[] { C::ConnectExchange(1, 2, 3); }, "POST /game/api/player/P1/exchange/do",
       R"({"data":{"event_id":1,"sort":2,"count":3}})"},
      {[] { C::ConnectExcuteGacha("h1", 1, 40); }, "POST /game/api/player/P1/wgacha/execute",
       R"({"data":{"housing_id":"h1","cost_item_no":1,"cost_qty":40}})"},
      {[] { C::ConnectGetValidGachaHousing(); }, "GET /game/master/world_gacha_housing"},
      {[] { C::ConnectGetGachaHousingInfo(); }, "GET /game/api/player/P1/wgacha"},
      {[] { C::ConnectProductShopList(); }, "GET /game/api/player/P1/product"},
      {[] { C::ConnectGetFriend(); }, "GET /game/api/player/P1/friend"},
      {[] { C::ConnectFriendSearch("P2"); }, "POST /game/api/player/P1/friend/find", R"({"target_uuid":"P2"})"},
      {[] {
         // The list a player is in decides the status sent: 1 for the first, 0 for the second and
         // 2 for the third. All end up in one array, in that order.
         C::ConnectPostFriend({"P"}, {"O"}, {"Q", "R"});
       },
       "POST /game/api/player/P1/friend/update_status",
       R"({"others":[{"uuid":"P","status":1},{"uuid":"O","status":0},{"uuid":"Q","status":2},{"uuid":"R","status":2}]})"},
      {[] { C::ConnectGetRecommendedPlayer(); }, "GET /game/api/player/P1/supporter/recommendation"},
      {[] { C::ConnectGetMail(); }, "GET /game/api/player/P1/mail/list"},
      {[] {
         // The ids keep the order of the call and are not sorted.
         C::ConnectPostMailReceive({3, 1});
       },
       "POST /game/api/player/P1/mail/recieve", R"({"ids":[3,1]})"},
      {[] { C::ConnectPostMailDelete({}); }, "POST /game/api/player/P1/mail/delete", R"({"ids":[]})"},
      {[] { C::ConnectGetMaster(C::MASTER_ID::ITEM_MASTER); }, "POST /game/master/bundle", R"({"groups":[9001]})"},
      {[] {
         // Several masters share one request, with their group numbers in the order in which they
         // were asked for.
         C::ConnectGetMaster({C::MASTER_ID::SHOP_RECOMMEND, C::MASTER_ID::PRODUCT});
       },
       "POST /game/master/bundle", R"({"groups":[7001,6001]})"},
      {[] { C::ConnectHeartBeat(); }, "GET /download/addressable/index.html"},
      {[] { C::ConnectLauncherLogin("a@b", "pw", Ignore); }, "POST /account/api/login",
       R"({"email":"a@b","password":"pw"})"},
      {[] { C::DebugConnectGetIndividualItem(30, 10); }, "POST /game/debug/player/P1/item/add",
       R"({"item_id":30,"qty":10})"},
      {[] { C::DebugConnectGetUnit(Unit(9)); }, "GET /game/debug/player/P1/unit/9/add"},
      {[] { C::DebugConnectLoginBonusReset(); }, "GET /game/debug/player/P1/clear_login_sheets"},
  };
  // HEXWATCH_VERSION is a string literal that the compiler joins to its neighbours, so the
  // additions start from one literal and the device's strings.
  const std::string agent =
      "User-Agent: QUORIN/" HEXWATCH_VERSION " " + Device::OperatingSystem() + " " + Device::Model();
  for (const auto& [send, line, body] : cases) {
    SCOPED_TRACE(line);
    send();
    Drain();
    // Taking the requests also empties the server's list, so the count of 1 holds for each case by
    // itself and would show a call that sends twice.
    const std::vector<WireRequest> requests = wire.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, line);
    EXPECT_EQ(requests[0].body, body);
    std::vector<std::string> headers = requests[0].headers;
    // These two depend on the test server's address and on the length of the body, so they cannot
    // be compared with a fixed list.
    std::erase_if(headers, [](const std::string& header) {
      return header.starts_with("Host:") || header.starts_with("Content-Length:");
    });
    // ElementsAre also fixes the order and allows no further header. The same four go with a GET,
    // an account call and a debug call, and the token is still the T1 set by the fixture after all
    // the replies before it.
    EXPECT_THAT(headers,
                ElementsAre("Accept: application/json", agent, "Content-Type: application/json", "API-TOKEN: T1"));
  }
}

TEST_F(OperationsTest, SomeSendNothing) {
  // Without a callback nobody would receive the answer of these two, and they are not queued at
  // all.
  C::ConnectLauncherLogin("a@b", "pw", {});
  C::ConnectGetDrevlinToken({});
  // There are no row ids, so the items and quantities belong to nothing and no request with empty
  // data goes out.
  C::ConnectUnitExpUp({}, {{1}}, {{1}});
  // Unit 9 has no stored row, hence no id that could be put into the path.
  C::ConnectUnitPromote(Unit(9));
  // A queued call counts as connecting even before the first step, so this can be checked without
  // stepping.
  EXPECT_FALSE(C::IsApiConnecting());
}

TEST_F(OperationsTest, TextFromAServerCannotRedirectARequest) {
  // The player's id can come from a reply and becomes a segment of later paths, so it has to be
  // treated as arbitrary text.
  UserDataManager::UpdateUUID("../x?y");
  UserDataManager::SetToken("");
  C::ConnectGetMail();
  Drain();
  const WireRequest request = wire.TakeRequests().at(0);
  // The slash and the question mark are percent-encoded as %2F and %3F. Left as they are, the id
  // would climb one level up and turn "/mail/list" into a part of the query.
  EXPECT_EQ(request.line, "GET /game/api/player/..%2Fx%3Fy/mail/list");
  EXPECT_EQ(request.Header("API-TOKEN"), "(none)");
}

TEST_F(OperationsTest, TheHeartbeatKeepsOnlyALoopbackPort) {
  // Built by hand and never queued, since only the address that GetURL puts together matters here.
  ApiConnect call;
  call.api_class = std::make_unique<ApiHeartBeat>();
  call.base_address = "https://game.example:8443/api_v1/";
  // The path of the base address is replaced as a whole and port 8443 is dropped, while the scheme
  // and the host stay. For localhost, below, port 8600 is kept.
  EXPECT_EQ(call.GetURL(), "https://game.example/download/addressable/index.html");
  call.base_address = "http://localhost:8600/api_v1/";
  EXPECT_EQ(call.GetURL(), "http://localhost:8600/download/addressable/index.html");
}

TEST_F(OperationsTest, ThePlayerBlockIsCopiedExceptFromMasters) {
  // Some numbers sit just past a limit. The exp is 2^53 + 1, which a double cannot hold, so
  // reading it through one would lose the last digit. The partner id is 2^32 + 5.
  const std::string reply =
      R"({"player":{"uuid":"P9","token":"T9","name":"N","hero_name":"H","exp":9007199254740993,"stamina":4,
      "recovery_time":55,"doller":6,"swl":70,"swl_payment":30,"partner_id":4294967301,"partner_rank":1,"supporter_id":12,
      "players_comment":"C","last_login":"L","created_at":"D","debug_time_shift_sec":8,"bg_image":0}})";
  // Gives the background a value of its own, so that the 0 in the reply has something to replace.
  UserDataManager::SetBgImage(1);
  wire.Answer(reply);
  wire.Answer(reply);
  // Both of these fetch masters. Their replies renew the token but leave the player's id alone, so
  // P1 has to survive while T9 arrives.
  C::ConnectGetMaster(C::MASTER_ID::EVENT);
  C::ConnectGetValidGachaHousing();
  Drain();
  EXPECT_EQ(UserDataManager::GetUUID(), "P1");
  EXPECT_EQ(UserDataManager::GetToken(), "T9");

  wire.Answer(reply);
  C::ConnectGetUserInfo();
  Drain();
  using U = UserDataManager;
  // Joins six fields into one text: P9, N, H, C, L and D, each from a different key of the reply.
  EXPECT_EQ(U::GetUUID() + U::GetPlayerName() + U::GetHeroName() + U::GetPlayerMessage() + U::GetLastLoginDate() +
                U::GetCreateDate(),
            "P9NHCLD");
  // Three of these are not plain copies. The exp must come through exactly, the free amount is 70
  // - 30 = 40, and a background of 0 reads back as 130000 instead of the 1 set before.
  EXPECT_THAT((std::vector<std::int64_t>{U::GetPlayerExp(), U::GetStamina(), U::GetStaminaRecoveryTime(),
                                         U::GetDoller(), U::GetPlayerSWL(), U::GetPlayerFreeSWL(), U::GetPartnerRank(),
                                         U::GetPlayerChangeTime(), U::GetBgImage()}),
              ElementsAre(9007199254740993, 4, 55, 6, 30, 40, 1, 8, 130000));
  // Only the low 32 bits of 4294967301 remain, which leaves 5.
  EXPECT_EQ(U::GetPartnerID(), Unit(5));
  EXPECT_EQ(U::GetSupporterID(), Unit(12));
}

TEST_F(OperationsTest, DefaultHandlersStoreUnitsAndItems) {
  C::UpdateUnits({{.id = 71, .unit_id = 5}});
  // Fetched once and read after each reply, so storing units has to update this row in place. A
  // handler that replaced the row would leave the pointer dangling.
  const UserCharacterData* unit = UserDataManager::GetCharacterData(5);
  // The flags tell whether the default handler of a call stores the units and the items of its
  // reply. The last case passes its own callback, which takes the place of the default handler, so
  // nothing is stored.
  const struct {
    void (*send)();
    bool stores_units;
    bool stores_items;
  } cases[] = {
      {[] { C::ConnectCreatePlayer("", ""); }, true, false},
      {[] { C::ConnectLogin(); }, false, true},
      {[] { C::ConnectGetUnits(); }, true, false},
      {[] { C::ConnectUnitExpUp({71}, {{1}}, {{1}}); }, true, true},
      {[] { C::ConnectUnitSkillLevelup(Unit(5), 1, 0, 0); }, true, true},
      {[] { C::ConnectUnitPromote(Unit(5)); }, true, true},
      {[] { C::ConnectUnitLimitBreak(Unit(5), 1, 1); }, true, true},
      {[] { C::ConnectPresent(Unit(5), 1, 1); }, true, true},
      {[] { C::ConnectPresent2(std::vector{5}, 1, 0, 0, 0); }, true, true},
      {[] { C::ConnectSetCharacterFavorite({}, {}); }, true, false},
      {[] { C::ConnectUpdateInventoryInfo(); }, false, true},
      {[] { C::ConnectItemUse(1, 1, ApiItemUse::Mode::GET_ITEM); }, true, true},
      {[] { C::ConnectNominationTicket(1, 1, 5); }, true, true},
      {[] { C::ConnectExcuteGacha("", 1, 1); }, false, true},
      {[] { C::DebugConnectGetIndividualItem(1, 1); }, false, true},
      {[] { C::DebugConnectGetUnit(5); }, true, false},
      {[] { C::ConnectBattleEnd(1, 30, 1); }, false, false},
      {[] { C::ConnectGetUnits(Ignore); }, false, false},
  };
  int mark = 0;
  for (const auto& [send, stores_units, stores_items] : cases) {
    // The increment is more than a label for failures: the new mark also becomes the exp and the
    // quantity in this case's reply.
    SCOPED_TRACE(++mark);
    // The doubled braces are literal ones for fmt, and {0} puts the mark in twice. As each reply
    // carries a new number, a value left by an earlier case cannot pass for one stored now.
    wire.Answer(fmt::format(
        R"({{"ret":{{"units":[{{"id":71,"unit_id":5,"exp":{0}}}],"items":[{{"item_id":10,"qty":{0}}}]}}}})", mark));
    send();
    Drain();
    // Compares both ways: the mark must have arrived where the table says so, and must not have
    // arrived elsewhere.
    EXPECT_EQ(unit->Exp == mark, stores_units);
    EXPECT_EQ(UserDataManager::GetInventoryNum(10) == mark, stores_items);
  }
}

TEST_F(OperationsTest, RowsAreReadForgivingly) {
  // The replies are used up in the order of the calls: this one for creating the player, the next
  // for the quests and the last for the user check.
  wire.Answer(R"({"ret":{"new":1,"units":[
      {"id":71,"unit_id":5,"like":2,"exp":3,"bonds":4,"promotion_num":1,"limit_break_num":6,"skill_levels":"3,2","favorite":1},
      {"unit_id":12,"skill_levels":"1,x,3,4"}],
    "parties":[{"number":1,"name":"A","unit_list":"12,5"},{"number":2,"name":"B","unit_list":"1,,2"},{"number":3,"name":"C","unit_list":""}]}})");
  wire.Answer(R"({"ret":{"quests":[{"chapter_id":7,"status":5}]}})");
  wire.Answer(R"({"ret":{"uuid":"P2"}})");
  C::ConnectCreatePlayer("", "");
  C::ConnectUpdateQuestInfo();
  C::ConnectUserCheck("");
  Drain();

  // The two skill levels given are filled up to three with a 0, and the favorite flag 1 becomes
  // true.
  EXPECT_EQ(
      ToJsonText(*UserDataManager::GetCharacterData(5)),
      R"({"Id":71,"unitId":5,"Exp":3,"Like":2,"PromotionNum":1,"LimitBreakNum":6,"SkillLevels":[3,2,0],"SelectSkillIndex":0,"Bonds":4,"favorite":true})");
  // From "1,x,3,4" the unreadable x counts as 0 without shifting the 3, and the fourth value is
  // dropped.
  EXPECT_THAT(UserDataManager::GetCharacterData(12)->SkillLevels, ElementsAre(1, 0, 3));
  EXPECT_THAT(UserDataManager::GetParty(1), ElementsAre(Unit(12), Unit(5)));
  // The gap in "1,,2" makes the whole party invalid, so not even its name is stored. An empty
  // list, as in party 3, is valid.
  EXPECT_EQ(UserDataManager::GetPartyName(2), "");
  EXPECT_EQ(UserDataManager::GetPartyName(3), "C");
  // A status of 5, above three stars, is read as STAR3.
  EXPECT_EQ(UserDataManager::GetStageStatus(7), UserStoryData::StageStatus::STAR3);
  EXPECT_EQ(UserDataManager::GetUUID(), "P2");
}

TEST_F(OperationsTest, ALogInKeepsItsBonusesAndTheServersTime) {
  // The server's time is in milliseconds and does not fit into 32 bits.
  wire.Answer(R"({"status":{"servertime":4000000000000},"ret":{"acquired_login_bonus":[{"master_login_bonus_id":1}],
      "login_sheets":[{},{}],"subscription_swl":3,"distribution_doller":4}})");
  C::ConnectLogin();
  Drain();
  EXPECT_EQ(UserDataManager::GetAcquiredLoginBonusData().size(), 1u);
  // Empty sheets count as well, since the two here have no fields at all.
  EXPECT_EQ(UserDataManager::GetLoginBonusData().size(), 2u);
  EXPECT_EQ(UserDataManager::GetSubscriptionLoginBonusSwl(), 3);
  EXPECT_EQ(UserDataManager::GetDistributionLoginBonusDoller(), 4);
  EXPECT_EQ(ToUnixMilliseconds(CommonScene::Instance()->login_time), 4000000000000);
}

}  // namespace
}  // namespace hexwatch

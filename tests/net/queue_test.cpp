// The queue, the clock and the screening.
#include "engine/scene/world.h"
#include "framework/scene/scene_manager.h"
#include "net/net_test.h"

namespace hexwatch {
namespace {

using C = ConnectManager;
using QueueTest = NetTest;

TEST_F(QueueTest, CallsGoOneAtATimeAndDuplicatesAreDropped) {
  C::ConnectGetMaster(C::MASTER_ID::EVENT, Counter());
  // Dropped as a duplicate of the call before it although it asks for another group, so only one
  // of the two calls back.
  C::ConnectGetMaster(C::MASTER_ID::PRODUCT, Counter());
  C::ConnectGetMail({this, [this](ApiConnect& call) {
                       // The call is still in the queue while its callback runs, and a call added
                       // from there is placed behind it.
                       EXPECT_TRUE(C::IsApiConnecting());
                       EXPECT_NE(call.GetResponse<ApiResponseMailBase>(), nullptr);
                       // Asking for a response type other than that of the call gives null instead
                       // of a wrong cast.
                       EXPECT_EQ(call.GetResponse<ApiResponseFriendBase>(), nullptr);
                       C::ConnectGetFriend(Counter());
                     }});
  EXPECT_TRUE(FindShown("Connecting"));

  // Each takes a step to start, one to end and one to leave the queue.
  std::string sent;
  for (int step = 0; step < 9; ++step) {
    Step();
    sent += std::to_string(wire.TakeRequests().size());
  }
  // Three calls of three steps each: masters, mail and the friend call added by the mail's
  // callback. Each request reaches the server on the second of its steps.
  EXPECT_EQ(sent, "010010010");
  EXPECT_EQ(callbacks, 2);
  EXPECT_FALSE(C::IsApiConnecting());
  EXPECT_FALSE(FindShown("Connecting"));
}

TEST_F(QueueTest, ClearingItCancelsTheCallInTransfer) {
  C::ConnectGetMail(Counter());
  // One step starts the transfer but does not yet bring the request to the server, so cancelling
  // here leaves no trace there.
  Step();
  C::ClearApiConnectList();
  Step(5);
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(wire.TakeRequests().empty());
}

TEST_F(QueueTest, TheClockFollowsSuccessfulRepliesAndThenTheDevice) {
  wire.Answer(R"({"status":{"servertime":1000000}})");
  // Error E-3002 is let through for a friend search, but the reply is still a 404, so its time of
  // 5 must not set the clock.
  wire.Answer(R"({"status":{"servertime":5,"apierr":"E-3002"}})", 404);
  C::ConnectGetMail();
  C::ConnectFriendSearch("");
  // The first reply arrives on step 2, and the other 60 steps make up one second, which gives
  // 1000000 + 1000.
  Step(62);
  EXPECT_NEAR(C::GetServerTimeAtMilliseconds(), 1001000, 1);
}

TEST_F(QueueTest, SendingsAreRememberedByPathAndGroups) {
  C::ConnectGetMaster({C::MASTER_ID::SHOP_RECOMMEND, C::MASTER_ID::PRODUCT});
  Step(60);
  // Still just under a second since the sending, so the answer is no. The groups were sent as
  // 7001, 6001, so their order makes no difference, whereas 6001 alone counts as never sent.
  EXPECT_FALSE(C::CheckLastApiCallUtcTime(1, "master/bundle", {6001, 7001}));
  EXPECT_TRUE(C::CheckLastApiCallUtcTime(1, "master/bundle", {6001}));
  Step(2);
  EXPECT_TRUE(C::CheckLastApiCallUtcTime(1, "master/bundle", {6001, 7001}));
  C::ClearLastApiCallUtcTime();
  // With the record gone even a wait of 600 seconds counts as over.
  EXPECT_TRUE(C::CheckLastApiCallUtcTime(600, "master/bundle", {6001, 7001}));
}

TEST_F(QueueTest, EachReplyIsScreened) {
  using Send = void (*)(ApiConnectCallback);
  // The wrappers below give each call the same signature, with a callback as the only argument, so
  // one table can hold them all.
  const Send mail = C::ConnectGetMail;
  const Send start = [](ApiConnectCallback callback) { C::ConnectBattleStart(1, 1, "", 0, false, callback); };
  const Send search = [](ApiConnectCallback callback) { C::ConnectFriendSearch("", callback); };
  const Send follow = [](ApiConnectCallback callback) { C::ConnectPostFriend({}, {}, {}, callback); };
  const Send check = [](ApiConnectCallback callback) { C::ConnectUserCheck("", callback); };
  const Send create = [](ApiConnectCallback callback) { C::ConnectCreatePlayer("", "", callback); };
  const Send account = [](ApiConnectCallback callback) { C::ConnectLauncherLogin("", "", callback); };
  constexpr int kNoReply = 0;
  constexpr int kPasses = 0;
  // Maintenance outranks an error code and a barred player in the same reply. Which codes pass
  // depends on the call: E-5000 passes for a battle start but not for the mail, and E-3001 the
  // other way round for a battle start and a friend update. A request to uninstall counts only
  // beside a version. The user check and the creation of a player have their own message for bad
  // replies, and the account service is judged only on whether it replies.
  const struct {
    Send send;
    int status;
    const char* body;
    int message;
  } cases[] = {
      {mail, 200, R"({"status":{"versions":{"App":")" HEXWATCH_VERSION R"("}}})", kPasses},
      {mail, 200, R"({"status":{"request_uninstall":true}})", kPasses},
      {mail, 200, R"({"status":{"maintenance":1,"apierr":"E-0001-03"},"player":{"uuid":"P2","invalid":1}})", 100000002},
      {mail, 503, R"({"status":{"maintenance":1}})", 100000002},
      {mail, 200, R"({"status":{"versions":{"App":"0.1"}}})", 100000008},
      {mail, 200, R"({"status":{"versions":{"App":")" HEXWATCH_VERSION R"("},"request_uninstall":true}})", 100000011},
      {mail, 401, R"({"status":{"apierr":"E-0001-03"}})", 100000006},
      {mail, 200, R"({"status":{"apierr":"E-0001-80"}})", 100000010},
      {mail, 400, R"({"status":{"apierr":"E-5000"}})", 100000003},
      {mail, 400, "{}", 100000003},
      {mail, 200, "<html>", 100000003},
      {mail, 200, "", 100000003},
      {mail, kNoReply, "", 100000007},
      {start, 400, R"({"status":{"apierr":"E-5000"}})", kPasses},
      {start, 400, R"({"status":{"apierr":"E-3001"}})", 100000003},
      {search, 400, R"({"status":{"apierr":"E-3002"}})", kPasses},
      {follow, 400, R"({"status":{"apierr":"E-3001"}})", kPasses},
      {check, 503, R"({"status":{"maintenance":1}})", 200010001},
      {create, 500, "", 200010001},
      {create, kNoReply, "", 100000007},
      {account, 401, R"({"error":"no"})", kPasses},
      {account, 200, R"({"status":{"maintenance":1}})", kPasses},
      {account, 200, "<html>", kPasses},
      {account, kNoReply, "", 100000007},
  };
  for (const auto& [send, status, body, message] : cases) {
    SCOPED_TRACE(testing::Message() << status << " " << body);
    status == kNoReply ? wire.HangUp() : wire.Answer(body, status);
    callbacks = 0;
    send(Counter());
    Drain();
    // The bool compares as 1 or 0: exactly one callback for a reply that passes, none for one that
    // is stopped.
    EXPECT_EQ(callbacks, message == kPasses);
    EXPECT_EQ(C::IsFatalError(), message != kPasses);
    EXPECT_EQ(DialogText(), message == kPasses ? "(not shown)" : ErrorText(message));
    // The maintenance reply names the player P2, so this shows that a stopped reply is not stored.
    EXPECT_EQ(UserDataManager::GetUUID(), "P1");
    // A fatal error would keep the next case from sending and its dialog would stay in view, so
    // both are reset.
    C::SetFatalError(false);
    CommonScene::HideFatalErrorDialog();
  }
}

TEST_F(QueueTest, TheHeartbeatIsNeverScreened) {
  // The same broken connection is a fatal error for the mail.
  wire.HangUp();
  C::ConnectHeartBeat();
  Drain();
  EXPECT_FALSE(C::IsFatalError());
}

TEST_F(QueueTest, ANewContentVersionWipesTheCache) {
  const auto reply_with = [&](const std::string& version) {
    wire.Answer(R"({"status":{"versions":{"addressables":{"version":")" + version + R"("}}}})");
    C::ConnectGetMail();
    Drain();
  };
  reply_with("a");
  reply_with("a");
  // Leaves a record in the cache for the new version to wipe. The two replies before it show that
  // a first version and a repeated one are no change.
  C::LoadFileSize("some address");
  Settle();
  EXPECT_FALSE(C::IsFatalError());

  reply_with("b");
  EXPECT_EQ(DialogText(), ErrorText(100000009));
  EXPECT_EQ(UserDataManager::GetAssetLoadVersion(), "b");
  EXPECT_FALSE(HasRecord("some address"));
}

TEST_F(QueueTest, AfterAFatalErrorOnlyQueuedCallsGoOutAndOkEndsTheGame) {
  C::ConnectGetMail(Counter());
  Shared<HttpClient>().SetOffline(true);
  // Fails at once, without a step, and is never queued. The mail queued before it is not lost.
  C::ConnectGetFriend(Counter());
  EXPECT_EQ(DialogText(), ErrorText(100000007));
  Shared<HttpClient>().SetOffline(false);
  // Refused although the network is back, because the fatal error still stands. The only callback
  // is that of the mail.
  C::ConnectGetParty(Counter());
  Drain();
  EXPECT_EQ(callbacks, 1);

  EXPECT_FALSE(Device::IsQuitting());
  Click("Dialog/PositiveButton");
  EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(QueueTest, ABarredPlayerSeesTheContactPageBeforeTheGameEnds) {
  // The contact page opens in a scene of this name, so the test has to supply a layout for it.
  AddLayout("scenes/WebView", "{name: WebView, TemplateScene: {}}");
  UserDataManager::GetSettingData().language = UserSettingData::Language::CN;
  wire.Answer(R"({"player":{"invalid":1,"msg":"Barred"}})");
  C::ConnectGetMail(Counter());
  Drain();
  // The dialog shows the server's own message and not one of the numbered texts.
  EXPECT_EQ(DialogText(), "Barred");

  Click("Dialog/PositiveButton");
  Step(30);
  ASSERT_NE(SceneManager::GetSceneBase("WebView"), nullptr);
  EXPECT_EQ(SceneManager::GetSceneBase("WebView")->recv_param.Get("URL"), wire.Url() + "site/zh/contact/");
  // Not quitting yet: for a barred player the button opens the page in the player's language, and
  // the game ends only after that scene has ended.
  EXPECT_FALSE(Device::IsQuitting());

  SceneManager::EndScene("WebView");
  EXPECT_TRUE(StepUntil(Device::IsQuitting));
  EXPECT_EQ(callbacks, 0);
}

TEST_F(QueueTest, ThePasswordIsGoneOnceItIsSent) {
  wire.Answer(R"({"token":"acct"})");
  C::ConnectLauncherLogin("a@b", "pw", {this, [this](ApiConnect& call) {
                                          // The password has been sent by the time the callback
                                          // runs and is blank in the kept parameters, while the
                                          // address stays.
                                          EXPECT_EQ(call.api_class->GetParamAtJsonString(),
                                                    R"({"email":"a@b","password":""})");
                                          EXPECT_EQ(call.GetResponse<ApiResponseLauncherLoginBase>()->token, "acct");
                                          ++callbacks;
                                        }});
  Drain();
  // Also proves that the checks inside the callback were reached.
  EXPECT_EQ(callbacks, 1);
}

TEST(ServerSettingsTest, ReadsTheDocumentedFileAndRefusesUnsafeAddresses) {
  const std::string example = ReadFile(TestFile("../docs/settings.example.json")).value_or("");
  const Result<ServerSettings> settings = ServerSettings::Parse(example);
  ASSERT_TRUE(settings) << settings.error();
  EXPECT_EQ(settings->TermsUrl(UserSettingData::Language::JP), "https://www.example.org/terms/");
  // Without a language the English page is used, whereas the Japanese pages above have no language
  // part in their path.
  EXPECT_EQ(settings->ContactUrl(UserSettingData::Language::None), "https://www.example.org/en/contact/");

  // If the example no longer contained the replaced text, it would parse and this check would
  // fail, so the replacements cannot silently go stale.
  EXPECT_FALSE(ServerSettings::Parse(ReplaceAll(example, "https://pay.", "http://pay.")));
  EXPECT_FALSE(ServerSettings::Parse(ReplaceAll(example, "payment_app_id", "app_id")));
  EXPECT_FALSE(ServerSettings::ForServer("http://example.org"));
  // Plain http is accepted for localhost only, and the payment address is derived from the root by
  // adding "pay/".
  EXPECT_EQ(ServerSettings::ForServer("http://localhost:8600")->payment_servers[2], "http://localhost:8600/pay/");
}

}  // namespace
}  // namespace hexwatch

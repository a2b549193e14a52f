// The game's calls to the real server through a proxy on loopback that makes the line fail: a server that is slow,
// says nothing, hangs up, cuts its replies short or sends values of the wrong types. Each call ends in the game's
// dialog for it, or goes on as if nothing had happened; none crashes or leaves the game waiting.
#include <httplib.h>

#include <atomic>
#include <thread>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/io/http.h"
#include "faults/fault_support.h"
#include "net/api_request.h"
#include "net/connect_manager.h"
#include "server/local_server.h"
#include "support/common_test.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;
using C = ConnectManager;

enum class Fault { None, Slow, Silent, Broken, Cut, Retype };

// Every value of one JSON type in a reply turned into another type.
enum class Retyping { NumbersToTexts, TextsToNumbers, ListsToRecords, RecordsToLists, Nulls };

Json Retyped(const Json& value, Retyping how) {
  if (value.IsArray()) {
    if (how == Retyping::ListsToRecords) return Json::Object();
    Json copy = Json::Array();
    for (const Json& item : value.items()) copy.Append(Retyped(item, how));
    return copy;
  }
  if (value.IsObject()) {
    if (how == Retyping::RecordsToLists) return Json::Array();
    Json copy = Json::Object();
    for (const auto& [key, member] : value.members()) copy.Set(key, Retyped(member, how));
    return copy;
  }
  if (how == Retyping::Nulls) return Json();
  if (how == Retyping::NumbersToTexts && value.IsNumber()) return Json(value.Dump());
  if (how == Retyping::TextsToNumbers && value.IsString()) return Json(7);
  return value;
}

// Passes requests on to the server, and spoils the replies as it is told.
class FaultProxy {
 public:
  explicit FaultProxy(int upstream_port) : upstream_port_(upstream_port) {
    const auto forward = [this](const httplib::Request& request, httplib::Response& response) {
      Forward(request, response);
    };
    server_.Get(".*", forward);
    server_.Post(".*", forward);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~FaultProxy() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  std::atomic<Fault> fault = Fault::None;
  std::atomic<Retyping> retyping = Retyping::NumbersToTexts;

 private:
  void Forward(const httplib::Request& request, httplib::Response& response) {
    if (fault == Fault::Broken) {
      // A status line, and then the connection is gone.
      response.set_content_provider(1, "application/json",
                                    [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return;
    }
    httplib::Client upstream("127.0.0.1", upstream_port_);
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
      if (name == "API-TOKEN") headers.emplace(name, value);
    }
    const httplib::Result reply =
        request.method == "GET" ? upstream.Get(request.target.c_str(), headers)
                                : upstream.Post(request.target.c_str(), headers, request.body, "application/json");
    if (!reply) {
      response.status = 502;
      return;
    }
    std::string body = reply->body;
    response.status = reply->status;
    switch (fault.load()) {
      case Fault::Slow:
        std::this_thread::sleep_for(1500ms);
        break;
      case Fault::Silent:
        while (!stopping_) std::this_thread::sleep_for(10ms);
        return;
      case Fault::Cut:
        // Promises the whole body and sends half of it.
        response.set_content_provider(body.size(), "application/json",
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                        sink.write(body.data(), body.size() / 2);
                                        return false;
                                      });
        return;
      case Fault::Retype:
        if (const Result<Json> json = Json::Parse(body)) body = Retyped(*json, retyping).Dump();
        break;
      default:
        break;
    }
    response.set_content(body, "application/json");
  }

  int upstream_port_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
};

class NetworkFaultTest : public CommonTest {
 protected:
  NetworkFaultTest() {
    EXPECT_TRUE(client.CreatePlayer(*server->IssueLocalToken()));
    ServerSettings& settings = Shared<ServerSettings>();
    settings.game_servers.fill(proxy.Url());
    Boot();
    UserDataManager::UpdateUUID(client.uuid);
    UserDataManager::SetToken(client.token);
    ApiRequest::Instance()->timeout_seconds = 4;
  }

  // Steps until the call has ended, in real time, since the line is real.
  bool Drain() {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (C::IsApiConnecting()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  static std::string DialogText() { return TextOf("Dialog/InfoText"); }
  static std::string ErrorText(int number) {
    return ReplaceAll(MasterDataManager::GetLocalizeText(EnumLocalize::Category::ERROR, number), "<br>", "\n");
  }

  TemporaryFolder folder;
  std::unique_ptr<LocalServer> server = std::move(*LocalServer::Start({.data_folder = folder.path()}));
  FaultProxy proxy{server->Port()};
  ServerClient client{server->Url()};
};

constexpr int kPasses = 0;
constexpr int kNoNetwork = 100000007;
constexpr int kFailed = 100000003;

TEST_F(NetworkFaultTest, EachFaultEndsInItsDialogOrPlayGoesOn) {
  const struct {
    Fault fault;
    int message;
  } cases[] = {
      {Fault::None, kPasses},   {Fault::Slow, kPasses}, {Fault::Silent, kNoNetwork},
      {Fault::Broken, kFailed}, {Fault::Cut, kFailed},
  };
  for (const auto& [fault, message] : cases) {
    SCOPED_TRACE(static_cast<int>(fault));
    proxy.fault = fault;
    int callbacks = 0;
    C::ConnectGetUserInfo({this, [&](ApiConnect&) { ++callbacks; }});
    ASSERT_TRUE(Drain()) << "the call never ended";
    EXPECT_EQ(callbacks, message == kPasses);
    EXPECT_EQ(C::IsFatalError(), message != kPasses);
    EXPECT_EQ(DialogText(), message == kPasses ? "(not shown)" : ErrorText(message));
    C::SetFatalError(false);
    CommonScene::HideFatalErrorDialog();
  }
}

// A download from a server that has stopped sending ends long before its time is up.
TEST_F(NetworkFaultTest, ATransferThatReceivesNothingEnds) {
  proxy.fault = Fault::Silent;
  HttpClient& client = Shared<HttpClient>();
  const auto started = std::chrono::steady_clock::now();
  const std::shared_ptr<HttpTransfer> transfer =
      client.Send({.url = proxy.Url() + "content/catalog.json", .timeout_seconds = 300, .stall_seconds = 1});
  while (!transfer->IsDone() && std::chrono::steady_clock::now() - started < 20s) client.Poll();
  ASSERT_TRUE(transfer->IsDone());
  EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

// Whatever types the reply holds, the game takes what it can read or ends in a dialog, and stays whole. A reply that
// passes may leave nonsense in the player's data, such as a token that the server then refuses; the dialog ends the
// game, and the next start begins again from what the server holds.
TEST_F(NetworkFaultTest, RepliesOfTheWrongTypesNeverBreakTheGame) {
  void (*const calls[])(){[] { C::ConnectLogin(); },           [] { C::ConnectGetUserInfo(); },
                          [] { C::ConnectGetUnits(); },        [] { C::ConnectGetParty(); },
                          [] { C::ConnectUpdateQuestInfo(); }, [] { C::ConnectGetMail(); },
                          [] { C::ConnectGetFriend(); },       [] { C::ConnectUpdateInventoryInfo(); }};
  proxy.fault = Fault::Retype;
  int dialogs = 0;
  for (const Retyping how : {Retyping::NumbersToTexts, Retyping::TextsToNumbers, Retyping::ListsToRecords,
                             Retyping::RecordsToLists, Retyping::Nulls}) {
    proxy.retyping = how;
    for (const auto call : calls) {
      call();
      ASSERT_TRUE(Drain());
      if (C::IsFatalError()) {
        ++dialogs;
        EXPECT_NE(DialogText(), "(not shown)");
      }
      C::SetFatalError(false);
      CommonScene::HideFatalErrorDialog();
    }
  }
  EXPECT_GT(dialogs, 0);
  // The game still talks to a server that behaves.
  proxy.fault = Fault::None;
  UserDataManager::UpdateUUID(client.uuid);
  UserDataManager::SetToken(client.token);
  int callbacks = 0;
  C::ConnectGetUserInfo({this, [&](ApiConnect&) { ++callbacks; }});
  ASSERT_TRUE(Drain());
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace hexwatch::faults

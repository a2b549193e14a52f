// Requests to the server as anyone on the network could send them, after the HTTP library has read them: each on a
// fresh in-memory database, where one player has been made and holds a token. The server must answer every request
// with a reply of its own, and never let one break the next.
//
//   debug                                   optional first line: the developer routes are open
//   POST ~/unit/favorite                    "~" is api/player/ID of the player
//   api-token: $TOKEN                       headers replace the default one, "api-token: $TOKEN"
//
//   {"data":[1]}                            the body. Here and in the path and the headers, $UUID is the
//                                           player's id, and $TOKEN and $ACCOUNT are the two tokens
//   ===
//   GET api/player/~?lang=en                the next request
#include "engine/core/codec.h"
#include "engine/core/string_utils.h"
#include "fuzz/targets.h"
#include "server/refusal.h"
#include "server/service.h"
#include "server/small_world.h"
#include "server/state/store.h"
#include "support/yaml.h"

namespace hexwatch::fuzz {
namespace {

using server::Masters, server::Service, server::ServerRequest, server::ServerReply;

constexpr int kMostRequests = 8;

std::shared_ptr<const Masters> SmallWorld() {
  static const std::shared_ptr<const Masters> masters = [] {
    JsonReader reader;
    return server::ReadSmallWorld(Yaml(ReadFile(Path(HEXWATCH_SOURCE_DIR) / "tests/server/masters.yaml").value()),
                                  reader);
  }();
  return masters;
}

struct Player {
  std::string uuid;
  std::string token;
  std::string account_token;
};

std::string Substitute(std::string text, const Player& player) {
  text = ReplaceAll(ReplaceAll(text, "$TOKEN", player.token), "$ACCOUNT", player.account_token);
  return ReplaceAll(text, "$UUID", player.uuid);
}

// One request of the input, whose body points into `body`.
ServerRequest ReadRequest(std::string_view text, const Player& player, std::string& body) {
  const size_t head_end = text.find("\n\n");
  std::vector<std::string> lines = Split(text.substr(0, head_end), '\n');
  body =
      head_end == std::string_view::npos ? std::string() : Substitute(std::string(text.substr(head_end + 2)), player);

  ServerRequest request;
  const std::string& first = lines.front();
  request.is_post = first.starts_with("POST ");
  const size_t space = first.find(' ');
  std::string target = space == std::string::npos ? std::string() : Substitute(first.substr(space + 1), player);
  if (target.starts_with('~')) target.replace(0, 1, "api/player/" + player.uuid);
  const size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) {
    for (const std::string& pair : Split(std::string_view(target).substr(question + 1), '&')) {
      const size_t equals = pair.find('=');
      request.query[pair.substr(0, equals)] = equals == std::string::npos ? "" : pair.substr(equals + 1);
    }
  }
  request.headers["api-token"] = player.token;
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    if (colon == std::string::npos) continue;
    request.headers[ToLower(Trim(std::string_view(lines[i]).substr(0, colon)))] =
        Substitute(std::string(Trim(std::string_view(lines[i]).substr(colon + 1))), player);
  }
  request.body = body;
  return request;
}

std::vector<std::string_view> Requests(std::string_view input) {
  static constexpr std::string_view kEnd = "\n===\n";
  std::vector<std::string_view> requests;
  for (size_t at; requests.size() < kMostRequests && (at = input.find(kEnd)) != std::string_view::npos;
       input.remove_prefix(at + kEnd.size())) {
    requests.push_back(input.substr(0, at));
  }
  if (requests.size() < kMostRequests) requests.push_back(input);
  return requests;
}

Player MakePlayer(Service& service) {
  Player player;
  service.Administer([&](server::Call& call) {
    player.account_token = call.store.IssueToken(server::TokenKind::Account, call.store.LocalAccount());
  });
  const std::string body = R"({"name":"Mira","tolvar_token":")" + player.account_token + "\"}";
  const ServerReply created = service.AnswerAndWait({.is_post = true, .path = "api/player/create", .body = body});
  const Result<Json> json = Json::Parse(created.body);
  Require(created.status == ServerReply::kOk && json, "the player is made");
  player.uuid = (*json)["player"]["uuid"].AsString();
  player.token = (*json)["player"]["token"].AsString();
  return player;
}

}  // namespace

void ServerRequests(std::string_view input) {
  const Run run;
  const bool debug = input.starts_with("debug\n");
  if (debug) input.remove_prefix(6);

  Service service(
      SmallWorld(), server::Store::kInMemory, "http://127.0.0.1:1/",
      [] {
        return MakeDateTime({2026, 4, 1, 12});
      },
      1);
  service.ChangeSwitches([&](ServerSwitches& switches) { switches.debug_routes = debug; });
  const Player player = MakePlayer(service);

  for (const std::string_view text : Requests(input)) {
    std::string body;
    const ServerReply reply = service.AnswerAndWait(ReadRequest(text, player, body));
    // A failure inside the server, not a refusal of what was asked.
    Require(reply.status != static_cast<int>(server::Refusal::Status::ServerError), "the server does not fail");
    if (std::string_view(reply.content_type) == ServerReply::kJson) {
      Require(static_cast<bool>(Json::Parse(reply.body)), "a JSON reply is JSON");
    }
  }
  // Whatever the requests left in the database, the server can still read it.
  const ServerReply after =
      service.AnswerAndWait({.path = "api/player/" + player.uuid + "/unit", .headers = {{"api-token", player.token}}});
  Require(after.status != static_cast<int>(server::Refusal::Status::ServerError), "the player still reads");
}

}  // namespace hexwatch::fuzz

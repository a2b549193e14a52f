// Bad and unauthorised requests change nothing, and the site serves nothing but what it lists.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "engine/core/string_utils.h"
#include "engine/io/catalog.h"
#include "server/content/masters.h"
#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using RefusalTest = ServerTest;

TEST_F(RefusalTest, BadRequestsGetAnEnvelopeAndChangeNothing) {
  Join();
  // Stocks the player so that the cases below fail for the reason each is about, and not for a
  // missing item.
  for (const int item : {40000, 30000, 60001, 20031, 20010}) Give(item, 20);
  const std::string unit = "~/unit/" + RecordOf(3001);
  const auto feed = [&](const std::string& items) {
    return R"({"data":[{"id":)" + RecordOf(3001) + R"(,"use_items":[)" + items + "]}]}";
  };
  // Starts from one complete profile and swaps a single piece of text, so just one field is wrong
  // at a time. If `from` does not match the text exactly, nothing is replaced and the case no
  // longer tests what it says.
  const auto profile = [](const std::string& from, const std::string& to) {
    return ReplaceAll(
        R"({"name":"M","hero_name":"H","partner_id":1,"partner_rank":0,"supporter_id":1,"players_comment":"","bg_image":130000})",
        from, to);
  };
  // In this table 400 marks a body that is malformed or asks for something that makes no sense,
  // 401 an unproven identity, 404 something that does not exist or that the player does not have,
  // and 409 a sensible request that the present state forbids, such as too few items.
  const struct {
    int status;
    // The same path can be a different route depending on the body: with an empty one,
    // ~/unit/exp_up is not found at all.
    std::string path;
    // Some bodies aim at a particular slip. 4294967297 is 2^32 + 1 and would turn into 1 if cut to
    // 32 bits. The 100,000 brackets would exhaust the stack of a parser that recurses without a
    // limit. Quantities 2 and -1 add up to a plausible 1, so each has to be checked alone. Lists
    // with one good and one bad entry must be refused whole, without keeping the good half.
    std::string body;
  } cases[] = {
      {404, "no/such/route", ""},
      {404, "~/unit/exp_up", ""},
      {400, "~/item/use", "{"},
      {400, "~/item/use", "[]"},
      {400, "~/item/use", std::string(100'000, '[')},
      {400, "~/item/use", R"({"data":{"item_id":10}})"},
      {400, "~/item/use", R"({"data":{"item_id":"10","qty":1}})"},
      {400, "~/item/use", R"({"data":{"item_id":10,"qty":-1}})"},
      {400, "~/item/use", R"({"data":{"item_id":10,"qty":4294967297}})"},
      {400, "~/item/use", R"({"data":{"item_id":10,"qty":2147483647}})"},
      {409, "~/item/use", R"({"data":{"item_id":10,"qty":4}})"},
      {404, "~/item/use", R"({"data":{"item_id":77,"qty":1}})"},
      {400, "~/item/use", R"({"data":{"item_id":40000,"qty":10}})"},
      {400, "~/item/use_char_exchange", R"({"data":{"item_id":10,"qty":1}})"},
      {404, "~/item/use_char_select", R"({"data":{"item_id":20031,"qty":1,"selected":3002}})"},
      {409, "~/stamina_recover", R"({"qty":6})"},
      {400, "~/stamina_recover", R"({"qty":0})"},
      // The items are there, but the coins are not.
      {409, "~/unit/exp_up", feed(R"({"item_id":40000,"qty":20})")},
      {400, "~/unit/exp_up", feed(R"({"item_id":40000,"qty":2},{"item_id":40000,"qty":-1})")},
      {400, "~/unit/exp_up", feed(R"({"item_id":30000,"qty":1})")},
      {404, "~/unit/3001/promote", R"({"promote":[0]})"},
      {400, "~/unit/x/promote", R"({"promote":[0]})"},
      {400, unit + "/enhance_skill", R"({"enhance_skill_levels":[-1,0,0]})"},
      {409, unit + "/enhance_skill", R"({"enhance_skill_levels":[1,0,0]})"},
      {400, unit + "/break_limit", R"({"data":{"use_items":[{"item_id":10,"qty":1}]}})"},
      {400, "~/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":1,"like":101}],"use_items":[{"item_id":30000,"qty":1}],"add_items":[]}})"},
      {404, "~/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":3002,"like":1}],"use_items":[],"add_items":[]}})"},
      {400, "~/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":1,"like":0}],"use_items":[],"add_items":[{"item_id":1,"qty":1}]}})"},
      // Affection comes from presents, or from the best of the unit's group: not from the game's say-so.
      {409, "~/unit/enhance_likability2",
       R"({"data":{"chars":[{"unit_id":1,"like":100}],"use_items":[],"add_items":[]}})"},
      {404, "~/unit/set_favorite", R"({"data":{"chars":[{"unit_id":1,"favorite":1},{"unit_id":3002,"favorite":1}]}})"},
      {404, "~", profile(R"("partner_id":1)", R"("partner_id":3002)")},
      {400, "~", profile(R"("partner_rank":0)", R"("partner_rank":1)")},
      {409, "~", profile("130000", "130001")},
      {400, "~/lang", R"({"lang":"xx"})"},
      {400, "~/party", R"({"parties":[{"number":5,"name":"","unit_list":"1"}]})"},
      {400, "~/party", R"({"parties":[{"number":1,"name":"","unit_list":"1,1"}]})"},
      {404, "~/party", R"({"parties":[{"number":1,"name":"","unit_list":"1,,3001"}]})"},
      {404, "~/quest/start",
       R"({"data":{"chapter_id":5,"party_num":1,"supporter_player_uuid":"","supporter_unit_id":0,"star4_challenge":0}})"},
      {409, "~/quest/finish",
       R"({"data":{"chapter_id":1001001,"win_flag":1,"damage_flag":0,"dead_flag":0,"party_num":0,"item_id":0}})"},
      {409, "~/exchange/do", R"({"data":{"event_id":1,"sort":1,"count":3}})"},
      {400, "~/exchange/do", R"({"data":{"event_id":1,"sort":2,"count":-5}})"},
      {400, "~/wgacha/execute", R"({"data":{"housing_id":"one","cost_item_no":2,"cost_qty":10}})"},
      {400, "~/wgacha/execute", R"({"data":{"housing_id":"ten","cost_item_no":2,"cost_qty":9}})"},
      {400, "~/wgacha/execute", R"({"data":{"housing_id":"one","cost_item_no":1,"cost_qty":5}})"},
      {400, "~/wgacha/execute", R"({"data":{"housing_id":"one","cost_item_no":9,"cost_qty":1}})"},
      {409, "~/wgacha/execute", R"({"data":{"housing_id":"ten","cost_item_no":1,"cost_qty":40}})"},
      {409, "~/wgacha/execute", R"({"data":{"housing_id":"over","cost_item_no":1,"cost_qty":4}})"},
      {404, "~/friend/find", R"({"target_uuid":"' OR '1'='1"})"},
      {404, "~/friend/update_status", R"({"others":[{"uuid":"7","status":1},{"uuid":")" + uuid + R"(","status":1}]})"},
      {404, "~/mail/recieve", R"({"ids":[1,99]})"},
      {409, "~/mail/delete", R"({"ids":[1]})"},
      {404, "master/bundle", R"({"groups":[1]})"},
      {401, "api/player/create", R"({"name":"X","tolvar_token":"made up"})"},
      {409, "api/player/create", R"({"name":"X","tolvar_token":")" + account_token + "\"}"},
      {400, "account/api/login", R"({"email":"","password":"x"})"},
  };
  // Taken after the setup above, so that any later difference comes from one of the cases.
  const std::string before = DumpDatabase();
  for (const auto& [status, path, body] : cases) {
    // Names the failing case, and cuts the body so that the very long one does not flood the
    // output.
    SCOPED_TRACE(path + " " + body.substr(0, 200));
    const Reply reply = Send(path, body);
    EXPECT_EQ(reply.status, status) << reply.body;
    // This is noon UTC on 1 April 2026 in milliseconds. Error replies carry the server's time too.
    EXPECT_EQ(reply.At("status.servertime"), "1775044800000");
    EXPECT_THAT(reply.At("status.apierr"), testing::StartsWith("E-"));
    // Stops at the first change, because every later comparison with `before` would fail too and
    // hide which request caused it.
    ASSERT_EQ(DumpDatabase(), before);
  }
}

TEST_F(RefusalTest, EveryPlayerRouteWantsThatPlayersToken) {
  // The list below includes a debug route, which is switched on so that it is the token check that
  // answers.
  server->ChangeSwitches([](ServerSwitches& switches) { switches.debug_routes = true; });
  // A valid token of a real player, just not of the one whose routes are called.
  const std::string others_token =
      Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + LogIn("ann@example.org") + "\"}")
          .At("player.token");
  // These two name the player themselves, one in the body and one in the path, and are held to the
  // same check.
  std::vector<std::pair<std::string, std::string>> requests = {
      {"api/join", R"({"uuid":")" + uuid + R"(","lang":"en"})"}, {"debug/player/" + uuid + "/clear_login_sheets", ""}};
  for (const char* path :
       {"~", "~/loginbonus", "~/drevlin_token", "~/starwell_list", "~/quest", "~/unit", "~/unit/exstills", "~/party",
        "~/item", "~/exchange", "~/wgacha", "~/product", "~/friend", "~/supporter/recommendation", "~/mail/list"}) {
    requests.emplace_back(path, "");
  }
  // The empty object lacks the fields these routes need. Getting 401 and not 400 shows that the
  // token is checked before the body. For the same reason it does not matter whether the player
  // has a record 101.
  for (const char* path : {"~",
                           "~/lang",
                           "~/unit/exp_up",
                           "~/unit/101/enhance_skill",
                           "~/unit/101/promote",
                           "~/unit/101/break_limit",
                           "~/unit/101/enhance_likability",
                           "~/unit/enhance_likability2",
                           "~/unit/set_favorite",
                           "~/party",
                           "~/quest/start",
                           "~/quest/finish",
                           "~/item/use",
                           "~/item/use_char_exchange",
                           "~/item/use_char_select",
                           "~/stamina_recover",
                           "~/exchange/do",
                           "~/wgacha/execute",
                           "~/friend/find",
                           "~/friend/update_status",
                           "~/mail/recieve",
                           "~/mail/delete"}) {
    requests.emplace_back(path, "{}");
  }

  const std::string before = DumpDatabase();
  for (const auto& [path, body] : requests) {
    // Three ways to fail: no token, another player's token, and the player's own account token,
    // which does not stand in for the game token.
    for (const Headers& headers :
         {Headers{}, Headers{{"API-TOKEN", others_token}}, Headers{{"API-TOKEN", account_token}}}) {
      const Reply reply = Send(path, body, headers);
      EXPECT_EQ(reply.status, 401) << path;
      EXPECT_EQ(reply.At("status.apierr"), "E-0001-03") << path;
      // The refusal must not carry the player's data along.
      EXPECT_EQ(reply.At("player"), "null") << path;
    }
  }
  // Compared once for the whole list, since no request may have written anything.
  EXPECT_EQ(DumpDatabase(), before);
}

TEST_F(RefusalTest, TheSiteServesOnlyWhatIsListed) {
  // The file's path is derived from the hash of its contents, so the text written below has to be
  // the same "bytes".
  const std::string file = CatalogFilePath(ContentHash("bytes"));
  ASSERT_TRUE(WriteFile(folder.path() / file, "bytes"));
  // The catalogue is served from the fixture's own folder and lists just one file in it. It is
  // filled in before the restart, so that the server comes up with it.
  masters->catalogue_folder = folder.path();
  masters->catalogue_text = "{}";
  masters->catalogue_files = {file};
  Restart();

  EXPECT_EQ(Call("content/catalog.json").body, "{}");
  EXPECT_EQ(Call("content/" + file).body, "bytes");
  // The page's text arrives set into the common frame, in Japanese without a language in the path
  // and in English under en/.
  EXPECT_EQ(Call("pages/terms/").body, R"(<body class="page">規約</body>)");
  EXPECT_EQ(Call("pages/en/terms/").body, R"(<body class="page">Terms</body>)");
  Call("download/addressable/index.html");
  // Tries a neighbour of the listed file by name, by .. and by .. in percent encoding, then a path
  // out of the pages folder. The frame template and an unknown rate page are refused alike.
  for (const char* path :
       {"content/server.sqlite", "content/files/../server.sqlite", "content/files/%2e%2e%2fserver.sqlite",
        "pages/../../etc/passwd", "pages/frame.html", "pages/en/payment/done/", "rates/none"}) {
    EXPECT_EQ(Send(path).status, 404) << path;
  }
}

TEST_F(RefusalTest, TheBundleHoldsOnlyItsGroupsAndCompletesOwnAddresses) {
  // The language given on joining comes back in the rate page's address below as lang=zh.
  Join("zh");
  const Reply reply = Call("master/bundle", R"({"groups":[100,8001]})");
  // An address on the server itself is completed with its base URL, while the one on another host
  // is passed on unchanged.
  EXPECT_EQ(reply.At("ret.master_announcements.0.url_ja"), server->Url() + "pages/news/");
  EXPECT_EQ(reply.At("ret.master_announcements.0.url_en"), "https://example.org/news");
  EXPECT_EQ(reply.At("ret.master_world_gacha_housings.0.ratio_url"), server->Url() + "rates/pool?lang=zh");
  // A table outside the requested groups is still present, but empty.
  EXPECT_EQ(reply.At("ret.master_items"), "[]");
}

// Sends `request` as it stands on a socket of its own and answers the reply's status line.
std::string StatusLineOf(int port, const std::string& request) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  // Limits each wait for data to five seconds, so a server that neither answers nor closes makes
  // the test fail instead of hang.
  const timeval wait{.tv_sec = 5};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string reply;
  // The server may close early on a head it refuses. MSG_NOSIGNAL turns that into an error return,
  // where SIGPIPE would kill the whole test program. An incomplete send counts as a failure and
  // leaves the reply empty.
  if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
      send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
    std::array<char, 4096> chunk{};
    // Reads until the server closes, a wait runs out or about 1 MiB has arrived. The size is
    // tested before each read, so the last chunk may go a little beyond it.
    for (ssize_t got = 0; reply.size() < (1 << 20) && (got = recv(socket, chunk.data(), chunk.size(), 0)) > 0;)
      reply.append(chunk.data(), static_cast<std::size_t>(got));
  }
  close(socket);
  // Without a line end `find` gives npos and the whole reply is returned. After a failed
  // connection that is an empty string, which matches no expected status.
  return reply.substr(0, reply.find("\r\n"));
}

// What one reader could take for a body, or for no body, and another otherwise, is refused, as is a head too large.
TEST_F(RefusalTest, TheSocketRefusesRequestsThatCanBeReadTwoWays) {
  // A request that is read at all gets the envelope of a route that is not there.
  const std::string route = "POST /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  // The first row is the control: a correct head with the true length 2 of "{}" gets through to
  // routing and its 404. The others spoil the head: a space or tab in a field name, two lengths, a
  // sign before the digits, a length beyond 64 bits, or 20,000 bytes of filler.
  const struct {
    std::string head;
    const char* status;
  } cases[] = {
      {"Content-Length: 2\r\n", "HTTP/1.1 404 Not Found"},
      {"Content-Length : 2\r\n", "HTTP/1.1 400 Bad Request"},
      {"Transfer-Encoding : chunked\r\nContent-Length: 2\r\n", "HTTP/1.1 400 Bad Request"},
      {"Content-Length: 2\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 501 Not Implemented"},
      {"Content-Length: 2\r\nContent-Length: 3\r\n", "HTTP/1.1 400 Bad Request"},
      {"Content-Length: -2\r\n", "HTTP/1.1 400 Bad Request"},
      {"Content-Length: +2\r\n", "HTTP/1.1 400 Bad Request"},
      {"Content-Length: 99999999999999999999999\r\n", "HTTP/1.1 413 Content Too Large"},
      {"Content-Length: 2\r\nX-Filler: " + std::string(20'000, 'x') + "\r\n",
       "HTTP/1.1 431 Request Header Fields Too Large"},
      {"Content-Length: 2\r\nX\tFiller: x\r\n", "HTTP/1.1 400 Bad Request"},
  };
  for (const auto& [head, status] : cases) {
    // Each head ends its own last line, so the extra line break here closes the head, and the two
    // bytes of the body follow.
    EXPECT_EQ(StatusLineOf(server->Port(), route + head + "\r\n{}"), status) << head.substr(0, 60);
  }
}

TEST_F(RefusalTest, ASecondServerCannotShareThePort) {
  // The port is held by the fixture's running server. If both could listen on it, connections
  // might reach either one.
  EXPECT_FALSE(LocalServer::Start({.data_folder = folder.path(), .port = server->Port(), .masters = masters}));
}

}  // namespace
}  // namespace hexwatch::server

// Requests whose framing a client could read one way and the server another, sent as raw bytes to the real server.
// Each is refused with a reason, or served as the one request that it plainly is; none is ever read so that a header
// or a body that the sender hid behind it takes effect.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/core/string_utils.h"
#include "faults/fault_support.h"
#include "net/server_settings.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;

class FramingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new TemporaryFolder;
    auto started = ServerProcess::Start(folder->path(), {}, ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = started->release();
    player = new ServerClient(*server);
    ASSERT_TRUE(player->CreatePlayer(server->AccountToken()));
  }
  static void TearDownTestSuite() {
    delete player;
    delete server;
    delete folder;
  }

  // Fills in $UUID, $TOKEN, $OWNER, $ACCOUNT and $LENGTH (of what follows the head), and turns "|" into CR LF.
  static std::string Fill(std::string text) {
    text = ReplaceAll(std::move(text), "|", "\r\n");
    text = ReplaceAll(std::move(text), "$UUID", player->uuid);
    text = ReplaceAll(std::move(text), "$TOKEN", player->token);
    text = ReplaceAll(std::move(text), "$OWNER", server->OwnerSecret());
    text = ReplaceAll(std::move(text), "$ACCOUNT", server->AccountToken());
    const std::size_t head_end = text.find("\r\n\r\n");
    const std::size_t body = head_end == std::string::npos ? text.size() : text.size() - head_end - 4;
    return ReplaceAll(std::move(text), "$LENGTH", std::to_string(body));
  }

  static RawConnection::Reply Exchange(const std::string& request, std::chrono::milliseconds time = 3s) {
    const RawConnection connection(PortOf(server->Url()));
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_TRUE(connection.Send(Fill(request)));
    return connection.Read(time * kSanitizerSlowdown);
  }

  static inline TemporaryFolder* folder = nullptr;
  static inline ServerProcess* server = nullptr;
  static inline ServerClient* player = nullptr;
};

// What a client library that asks properly gets, so that the refusals below are of the framing and of nothing else.
TEST_F(FramingTest, TheseRequestsWellFramedAreServed) {
  EXPECT_EQ(player->Send("~").status, 200);
  const ServerClient tokenless(*server);
  EXPECT_EQ(tokenless.Send("apiext/check_exist_user", Fill("{\"tolvar_token\":\"$ACCOUNT\"}")).status, 200);
}

TEST_F(FramingTest, AmbiguousFramingIsRefusedWithAReasonAndNotExecuted) {
  constexpr std::string_view kCheck =
      "POST /apiext/check_exist_user HTTP/1.1|Host: x|X-Hexwatch-Owner: $OWNER|Content-Type: application/json|";
  constexpr std::string_view kBody = "{\"tolvar_token\":\"$ACCOUNT\"}";
  const struct {
    const char* what;
    std::string request;
  } cases[] = {
      {"an empty Transfer-Encoding beside a Content-Length",
       fmt::format("{}Transfer-Encoding: |Content-Length: $LENGTH||{}", kCheck, kBody)},
      {"an empty Transfer-Encoding and then chunked, beside a Content-Length",
       fmt::format("{}Transfer-Encoding: |Transfer-Encoding: chunked|Content-Length: $LENGTH||{}", kCheck, kBody)},
      {"chunked after an empty Transfer-Encoding, without a length",
       fmt::format("{}Transfer-Encoding: |Transfer-Encoding: chunked||1a\r\n{}\r\n0\r\n\r\n", kCheck, kBody)},
      {"two Content-Lengths that differ",
       fmt::format("{}Content-Length: $LENGTH|Content-Length: 2||{}", kCheck, kBody)},
      {"HTTP/1.1 without Host",
       fmt::format("POST /apiext/check_exist_user HTTP/1.1|X-Hexwatch-Owner: $OWNER|Content-Type: application/json|"
                   "Content-Length: $LENGTH||{}",
                   kBody)},
      {"two Hosts", fmt::format("{}Host: y|Content-Length: $LENGTH||{}", kCheck, kBody)},
      {"a bare CR inside a header's value", fmt::format("{}X-Note: a\rb|Content-Length: $LENGTH||{}", kCheck, kBody)},
  };
  // The same request without what each case adds is served, so that each refusal is of what it adds.
  ASSERT_EQ(Exchange(fmt::format("{}Content-Length: $LENGTH||{}", kCheck, kBody)).status, 200);
  for (const auto& bad : cases) {
    const RawConnection::Reply reply = Exchange(bad.request);
    SCOPED_TRACE(bad.what);
    EXPECT_TRUE(reply.status >= 400 && reply.status < 500) << bad.what << ": " << reply.head;
    EXPECT_FALSE(reply.body.empty()) << bad.what << ": a refusal says why";
  }
}

// LF LF ends a head or is refused; a header behind it never counts. Here the token is the hidden header.
TEST_F(FramingTest, AHeaderBehindAnInnerBlankLineIsNeverUsed) {
  for (const char* blank : {"\n\n", "\r\n\n", "\n\r\n"}) {
    const RawConnection::Reply reply = Exchange(
        fmt::format("GET /api/player/$UUID HTTP/1.1|Host: x|X-Hexwatch-Owner: $OWNER|{}API-TOKEN: $TOKEN||", blank));
    EXPECT_NE(reply.status, 200) << "behind " << ReplaceAll(ReplaceAll(blank, "\r", "CR "), "\n", "LF ");
    EXPECT_NE(reply.status, 0) << "unanswered";
  }
}

// A recipient may take a bare LF for the end of a line; a head of such lines is answered at once, never left to time
// out unanswered.
TEST_F(FramingTest, AHeadOfBareLineFeedsIsAnsweredAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  const RawConnection::Reply reply =
      Exchange("GET /api/player/$UUID HTTP/1.1\nHost: x\nAPI-TOKEN: $TOKEN\nX-Hexwatch-Owner: $OWNER\n\n");
  EXPECT_NE(reply.status, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s * kSanitizerSlowdown);
}

// A higher minor version of HTTP/1 is served as the highest one the server speaks, as the protocol asks.
TEST_F(FramingTest, HigherMinorVersionsAreServedAsOneOne) {
  const RawConnection::Reply reply =
      Exchange("GET /api/player/$UUID HTTP/1.9|Host: x|API-TOKEN: $TOKEN|X-Hexwatch-Owner: $OWNER||");
  EXPECT_EQ(reply.status, 200);
  EXPECT_TRUE(reply.head.starts_with("HTTP/1.1 ")) << reply.head;
}

TEST_F(FramingTest, AnHttpOneZeroClientIsNeverToldToContinue) {
  const RawConnection connection(PortOf(server->Url()));
  const std::string body = Fill("{\"tolvar_token\":\"$ACCOUNT\"}");
  ASSERT_TRUE(connection.Send(Fill(fmt::format(
      "POST /apiext/check_exist_user HTTP/1.0|Host: x|X-Hexwatch-Owner: $OWNER|Content-Type: application/json|"
      "Expect: 100-continue|Content-Length: {}||",
      body.size()))));
  const std::string early = connection.Peek(500ms * kSanitizerSlowdown);
  EXPECT_FALSE(Contains(early, "100 Continue")) << early;
  // Whatever came early, the body goes, and the answer is the check's: one that came before it is no answer to it.
  const bool sent = connection.Send(body);
  const RawConnection::Reply reply = connection.Read(3s * kSanitizerSlowdown, early);
  EXPECT_EQ(reply.status, 200) << (sent ? "" : "the server closed before the body: ") << reply.head;
}

}  // namespace
}  // namespace hexwatch::faults

/*
 * Sends requests from an HTTP client to a local wire server that gives prepared answers in order,
 * and checks how each transfer ends. In lockstep a transfer finishes within one poll, which the
 * fixture relies on. The last test covers the URL helpers on their own.
 */
#include "engine/io/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/url.h"
#include "support/wire_server.h"

namespace hexwatch {
namespace {

class HttpTest : public testing::Test {
 protected:
  HttpTest() { client.SetLockstep(true); }

  // A transfer must not be done before the first poll, even when the request is refused, so that
  // callers meet one order of events.
  std::shared_ptr<HttpTransfer> Run(HttpRequest request) {
    auto transfer = client.Send(std::move(request));
    EXPECT_FALSE(transfer->IsDone());
    client.Poll();
    EXPECT_TRUE(transfer->IsDone());
    return transfer;
  }

  WireServer server;
  HttpClient client;
};

TEST_F(HttpTest, TellsTheThreeResultsApart) {
  server.Answer("fine");
  server.Answer("sorry", 503);
  // Promises 100 bytes and delivers four. The server did answer, so this is a protocol error, and
  // the part that came stays in the body.
  server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");
  // Closing without any reply counts as a connection error.
  server.HangUp();
  const std::pair<HttpResult, std::string> expected[] = {{HttpResult::Success, "fine"},
                                                         {HttpResult::ProtocolError, "sorry"},
                                                         {HttpResult::ProtocolError, "half"},
                                                         {HttpResult::ConnectionError, ""}};
  for (const auto& [result, body] : expected) {
    const auto transfer = Run({.url = server.Url()});
    EXPECT_EQ(transfer->Result(), result) << body;
    EXPECT_EQ(transfer->Body(), body);
  }

  // Eight bytes against a limit of four.
  server.Answer("too long");
  EXPECT_EQ(Run({.url = server.Url(), .max_reply_bytes = 4})->Result(), HttpResult::ProtocolError);
}

TEST_F(HttpTest, RunsTransfersSideBySideAndCancelsThoseThatAreDropped) {
  client.SetLockstep(false);
  const auto first = client.Get(server.Url() + "a");
  const auto second = client.Get(server.Url() + "b");
  const auto cancelled = client.Get(server.Url() + "c");
  // The returned pointer is discarded at once, and a transfer that nobody holds is cancelled.
  client.Get(server.Url() + "dropped");
  cancelled->Cancel();
  while (!first->IsDone() || !second->IsDone()) client.Poll();

  EXPECT_EQ(second->Result(), HttpResult::Success);
  EXPECT_EQ(cancelled->Result(), HttpResult::ConnectionError);
  // Only the first two requests arrived: the other two ended before the first poll.
  EXPECT_EQ(server.TakeRequests().size(), 2u);
}

TEST_F(HttpTest, RefusesWhatWouldLeakOrForge) {
  // Plain http to a remote host, a host name that merely begins with the loopback address, the
  // loopback address as a user name before the real host, a scheme other than http, and a header
  // value whose line break would start a second header.
  const HttpRequest requests[] = {
      {.url = "http://192.0.2.1/"},
      {.url = "http://127.0.0.1.example.org/"},
      {.url = "http://127.0.0.1@example.org/"},
      {.url = "file:///etc/passwd"},
      {.url = server.Url(), .headers = {{"API-TOKEN", "a\r\nAdmin: 1"}}},
  };
  for (const HttpRequest& request : requests) {
    const auto transfer = Run(request);
    EXPECT_EQ(transfer->Result(), HttpResult::ConnectionError);
    EXPECT_THAT(transfer->Error(), testing::ContainsRegex("plain http|not an http|line break")) << request.url;
  }
  EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(HttpTest, OnlyARequestWithoutSecretsFollowsARedirect) {
  server.Answer("", 302, "Location: /moved");
  server.Answer("there");
  const auto followed = Run({.url = server.Url()});
  EXPECT_EQ(followed->Body(), "there");
  EXPECT_EQ(followed->FinalUrl(), server.Url() + "moved");

  // The target of a redirect has to pass the same check as the first URL.
  server.Answer("", 302, "Location: http://192.0.2.1/");
  EXPECT_THAT(Run({.url = server.Url()})->Error(), testing::HasSubstr("plain http"));

  // Empties the list, so that the count below covers only the last request.
  server.TakeRequests();
  server.Answer("", 307, "Location: /moved");
  // With a header of its own the request is not repeated elsewhere: the 307 itself is the result.
  EXPECT_EQ(Run({.url = server.Url(), .headers = {{"API-TOKEN", "secret"}}})->Status(), 307);
  EXPECT_EQ(server.TakeRequests().size(), 1u);
}

TEST(UrlTest, EncodesAndResolves) {
  EXPECT_EQ(PercentEncode("a-Z_0.~ /?#%é"), "a-Z_0.~%20%2F%3F%23%25%C3%A9");
  // Dots stay as they are inside a name, but a segment of two dots would mean the parent folder,
  // so it is encoded.
  EXPECT_EQ(PercentEncode(".."), "%2E%2E");
  // The relative path replaces the last segment, "checkout", and the old query goes with it.
  EXPECT_EQ(ResolveWebUrl("https://a.example/pay/checkout?x=1", "confirm?y=2"), "https://a.example/pay/confirm?y=2");
  EXPECT_EQ(ResolveWebUrl("https://a.example/", "file:///etc/passwd"), std::nullopt);
  EXPECT_EQ(WithoutQuery("https://a.example/p?token=1"), "https://a.example/p");
}

}  // namespace
}  // namespace hexwatch

// The base of tests that load masters: the content server also stands in for the game server.
#pragma once

#include "engine/io/http.h"
#include "net/api_request.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"
#include "support/asset_test.h"

namespace hexwatch {

class MasterTest : public AssetTest {
 protected:
  MasterTest();

  // Has the server answer with this payload, runs `request`, and steps until the request queue is empty.
  void Fetch(const std::function<void()>& request, const std::string& payload,
             const std::string& path = "master/bundle");
};

inline MasterTest::MasterTest() {
  Shared<HttpClient>().SetLockstep(true);
  Shared<ServerSettings>().game_servers.fill(server.RootUrl());
  GameObject& connection = GameObject::Create("Connection");
  connection.AddComponent<ApiRequest>();
  connection.AddComponent<ConnectManager>();
  Step();
}

inline void MasterTest::Fetch(const std::function<void()>& request, const std::string& payload,
                              const std::string& path) {
  const std::string now = std::to_string(ToUnixMilliseconds(WallClock::UtcNow()));
  server.Answer(path, R"({"status": {"status": 200, "servertime": )" + now + R"(}, "ret": )" + payload + "}");
  request();
  ASSERT_TRUE(StepUntil([] { return !ConnectManager::IsApiConnecting(); }));
}

}  // namespace hexwatch

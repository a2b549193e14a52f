// The base of the connections' tests: the real common scene, talking to a server that shows the wire. The game server
// is below "game/", the account service below "account/" and the payment server below "pay/". The player's id is "P1".
#pragma once

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/device.h"
#include "net/connect_manager.h"
#include "net/payment_connect_manager.h"
#include "support/common_test.h"
#include "support/wire_server.h"

namespace hexwatch {

class NetTest : public CommonTest {
 protected:
  NetTest() {
    ServerSettings& settings = Shared<ServerSettings>();
    settings.game_servers.fill(wire.Url() + "game/");
    settings.account_servers.fill(wire.Url() + "account/");
    settings.payment_servers.fill(wire.Url() + "pay/");
    settings.site_url = wire.Url() + "site/";
    Boot();
    UserDataManager::UpdateUUID("P1");
    UserDataManager::SetToken("T1");
  }

  // Steps until the queue is empty.
  void Drain() {
    ASSERT_TRUE(StepUntil([] { return !ConnectManager::IsApiConnecting(); }));
  }

  // A callback that counts its calls in `callbacks`.
  template <class Call = ApiConnect>
  Delegate<void(Call&)> Counter() {
    return {this, [this](Call&) { ++callbacks; }};
  }

  static std::string ErrorText(int number) {
    return ReplaceAll(MasterDataManager::GetLocalizeText(EnumLocalize::Category::ERROR, number), "<br>", "\n");
  }
  static std::string DialogText() { return TextOf("Dialog/InfoText"); }

  WireServer wire;
  int callbacks = 0;
};

}  // namespace hexwatch

// Logging in to the game, and the language that it is played in.
#include "net/api/requests.h"
#include "server/routes/login_bonus.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

void SetLanguage(Call& call, const ApiLang::SendParamater& body) {
  if (body.lang.empty()) return;
  RequireValid(body.lang == "ja" || body.lang == "en" || body.lang == "zh", "no such language");
  // The request that made the player named no language, so only now can the parties get their proper names; and the
  // parties that still have a default name take that of the new language.
  call.player->lang = body.lang;
  call.player->NameParties();
}

ApiResponseLogin Join(Call& call, const ApiLogin::SendParamater& body) {
  call.IdentifyByApiToken(body.uuid);
  SetLanguage(call, {body.lang});
  call.player->last_login = FormatDate(call.Now());
  return GrantLoginBonuses(*call.player, call.masters);
}

ApiResponseLoginBonus GetLoginBonuses(Call& call) { return DescribeLoginBonuses(*call.player, call.masters); }

}  // namespace

void AddLoginRoutes(Router& router) {
  router.Begin(Access::Open);
  router.Post<ApiLogin>(Join);

  router.Begin(Access::Player);
  router.Post<ApiLang>(SetLanguage);
  router.Get<ApiLoginBonus>(GetLoginBonuses);
}

}  // namespace hexwatch::server

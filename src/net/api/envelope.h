// What every reply of the game server, the account service and the payment server is wrapped in: a status block, the
// player's state after the call, and the operation's own payload under "ret". Field names are the JSON keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/player/rows.h"
#include "engine/core/fields.h"

namespace hexwatch {

// Values of ApiResponseStatus::apierr that the client tells apart.
namespace api_error {
inline constexpr std::string_view kBadToken = "E-0001-03";
inline constexpr std::string_view kMailAddressChanged = "E-0001-80";
inline constexpr std::string_view kFollowRefused = "E-3001";
inline constexpr std::string_view kPlayerNotFound = "E-3002";
inline constexpr std::string_view kQuestRefused = "E-5000";
}  // namespace api_error

struct ApiResponseAssetVersion {
  std::string target;
  std::string version;  // Of the content catalogue. A change wipes the download cache.
  FIELDS(target, version)
};

struct ApiResponseVersion {
  std::string App;  // The version that the server requires; empty for any.
  std::optional<ApiResponseAssetVersion> addressables;
  FIELDS(App, addressables)
};

struct ApiResponseStatus {
  static constexpr int kOk = 200;

  int status = 0;
  std::string error;
  std::int64_t servertime = 0;  // Milliseconds since 1970, UTC.
  int maintenance = 0;
  ApiResponseVersion versions;
  std::string apierr;
  bool request_uninstall = false;
  FIELDS(status, error, servertime, maintenance, versions, apierr, request_uninstall)
};

struct ApiResponsePlayer {
  std::string uuid;
  std::string token;
  std::string name;
  std::string hero_name;
  int level = 0;
  std::int64_t exp = 0;
  int stamina = 0;
  std::int64_t recovery_time = 0;  // The server time from which stamina recovery is counted.
  int doller = 0;                  // Soft currency.
  std::int64_t swl = 0;            // Premium currency, paid and free together.
  std::int64_t swl_payment = 0;    // Its paid part.
  std::uint64_t partner_id = 0;
  int partner_rank = 0;
  std::uint64_t supporter_id = 0;
  std::string players_comment;
  std::string last_login;
  int invalid = 0;  // Not 0: the account is barred, and `msg` says why.
  std::string msg;
  std::string created_at;
  int debug_time_shift_sec = 0;
  int bg_image = 0;  // 0 for the default background.
  FIELDS(uuid, token, name, hero_name, level, exp, stamina, recovery_time, doller, swl, swl_payment, partner_id,
         partner_rank, supporter_id, players_comment, last_login, invalid, msg, created_at, debug_time_shift_sec,
         bg_image)
};

struct ApiResponseBase : IApiResponse {
  virtual ~ApiResponseBase() = default;

  // Empty and 0 for a reply without a status block.
  std::string_view ApiError() const { return status ? std::string_view(status->apierr) : std::string_view(); }
  int StatusCode() const { return status ? status->status : 0; }

  std::optional<ApiResponseStatus> status;
  std::optional<ApiResponsePlayer> player;
  std::string ret;
  FIELDS(status, player, ret)
};

// An envelope whose "ret" is a record in place of the plain envelope's text.
template <class Payload>
struct ApiEnvelope : ApiResponseBase {
  std::optional<Payload> ret;
  FIELDS(status, player, ret)
};

}  // namespace hexwatch

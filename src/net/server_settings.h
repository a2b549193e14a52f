// Where the game's servers and web pages are. The app fills Shared<ServerSettings>() before the first scene loads, from
// a file that docs/settings.md describes or from the address of one hexwatch-server.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/player/records.h"
#include "engine/core/fields.h"
#include "engine/core/result.h"

namespace hexwatch {

// Where hexwatch-server offers each service, below its root. The game server is at the root itself.
namespace service_path {
inline constexpr std::string_view kAccount = "account/";
inline constexpr std::string_view kPayment = "pay/";
inline constexpr std::string_view kContent = "content/";
inline constexpr std::string_view kPages = "pages/";
}  // namespace service_path

// The header with which the game shows the server that it started for itself the secret that the two share.
inline constexpr std::string_view kOwnerHeader = "X-Hexwatch-Owner";

// "ja", "en" or "zh", as the servers name languages; empty while none is chosen.
std::string LanguageCode(UserSettingData::Language language);

struct ServerSettings {
  using Language = UserSettingData::Language;

  static constexpr std::string_view kDefaultAppId = "hexwatch";

  // Every service on one hexwatch-server.
  static Result<ServerSettings> ForServer(std::string_view url);
  // Fails on an unknown key, and on an address that is missing or that the game would refuse to call.
  static Result<ServerSettings> Parse(std::string_view json_text);

  std::string TermsUrl(Language language) const;
  std::string PrivacyUrl(Language language) const;
  std::string LegalUrl(Language language) const;
  std::string ContactUrl(Language language) const;

  // Base addresses by environment: develop, staging, release and, but for payments, a second develop.
  std::array<std::string, 4> game_servers;
  std::array<std::string, 4> account_servers;
  std::array<std::string, 3> payment_servers;
  std::string payment_app_id{kDefaultAppId};
  std::string catalogue_url;
  std::string site_url;
  // "{lang}" in these stands for the language's folder: nothing for Japanese, "zh/" or "en/".
  std::string terms_url;
  std::string privacy_url;
  std::string legal_url;
  // For the developers' tools only: the spreadsheet service that authoring sheets are read from, and the file that the
  // skill table is dumped into (by default "tango.txt" in the data folder).
  std::string sheet_service_url;
  std::string skill_dump_file;
  // Of the server that the game started for itself, sent with each call to it. Never in a file.
  std::string owner_secret;
  FIELDS(game_servers, account_servers, payment_servers, payment_app_id, catalogue_url, site_url, terms_url,
         privacy_url, legal_url, sheet_service_url, skill_dump_file)
};

}  // namespace hexwatch

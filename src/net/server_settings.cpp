/*
 * Builds ServerSettings from one server's root address or from JSON, and makes the localized
 * addresses of the web pages. ForServer and Parse both end in Checked, so settings with an
 * unusable release address come back as a Failure that names the first problem found.
 */
#include "net/server_settings.h"

#include "engine/core/codec.h"
#include "engine/io/url.h"

namespace hexwatch {
namespace {

// Index of the release entry in the address arrays, the one entry of each that FindProblem
// examines.
constexpr std::size_t kRelease = 2;

std::string InLanguage(std::string_view url, UserSettingData::Language language) {
  using enum UserSettingData::Language;
  // "{lang}terms/" becomes "terms/" for JP and "zh/terms/" for CN. Any other value, an unchosen
  // language included, gets "en/", whereas LanguageCode answers an empty string for that.
  return ReplaceAll(url, "{lang}", language == JP ? "" : language == CN ? "zh/" : "en/");
}

// Why the game cannot run on these settings; empty when it can.
std::string FindProblem(const ServerSettings& settings) {
  const std::string_view bases[] = {settings.game_servers[kRelease], settings.account_servers[kRelease],
                                    settings.payment_servers[kRelease], settings.site_url};
  const auto problem_of = [](std::string_view address) -> std::string {
    const std::optional<Url> url = ParseWebUrl(address);
    if (url && url->IsSafeToCall()) return {};
    return "\"" + std::string(address) + "\" is neither an https address nor an http address on this machine";
  };
  for (const std::string_view base : bases) {
    if (std::string problem = problem_of(base); !problem.empty()) return problem;
    // Paths are appended without a separator, so "pages" and "contact/" would run together as
    // "pagescontact/".
    if (!base.ends_with('/')) return "\"" + std::string(base) + "\" must end with a slash";
  }
  // The catalogue is a file and not a base address, so no closing slash is asked for.
  return problem_of(settings.catalogue_url);
}

Result<ServerSettings> Checked(ServerSettings settings) {
  if (std::string problem = FindProblem(settings); !problem.empty()) return Failure{std::move(problem)};
  return settings;
}

}  // namespace

std::string LanguageCode(UserSettingData::Language language) {
  using enum UserSettingData::Language;
  return language == JP ? "ja" : language == EN ? "en" : language == CN ? "zh" : "";
}

Result<ServerSettings> ServerSettings::ForServer(std::string_view url) {
  // Accepts the root with or without its closing slash; the service paths bring none in front.
  const std::string root = std::string(url) + (url.ends_with('/') ? "" : "/");
  const auto below = [&](std::string_view path) { return root + std::string(path); };
  ServerSettings settings;
  settings.game_servers.fill(root);
  settings.account_servers.fill(below(service_path::kAccount));
  settings.payment_servers.fill(below(service_path::kPayment));
  settings.catalogue_url = below(service_path::kContent) + "catalog.json";
  settings.site_url = below(service_path::kPages);
  settings.terms_url = settings.site_url + "{lang}terms/";
  settings.privacy_url = settings.site_url + "{lang}privacy/";
  settings.legal_url = settings.site_url + "{lang}legal/";
  return Checked(std::move(settings));
}

Result<ServerSettings> ServerSettings::Parse(std::string_view json_text) {
  const Result<Json> json = Json::Parse(json_text);
  if (!json) return Failure{json.error()};
  ServerSettings settings;
  StrictReader reader;
  FromJson(*json, settings, reader);
  // Several problems may have been collected, but the first alone is reported.
  if (!reader.problems.empty()) return Failure{reader.problems.front()};
  return Checked(std::move(settings));
}

std::string ServerSettings::TermsUrl(Language language) const { return InLanguage(terms_url, language); }
std::string ServerSettings::PrivacyUrl(Language language) const { return InLanguage(privacy_url, language); }
std::string ServerSettings::LegalUrl(Language language) const { return InLanguage(legal_url, language); }
std::string ServerSettings::ContactUrl(Language language) const {
  return site_url + InLanguage("{lang}contact/", language);
}

}  // namespace hexwatch

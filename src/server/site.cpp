/*
 * Answers GET requests that need no player, straight from the masters loaded at start. ServeSite
 * strips a known prefix off the path and hands the rest to one of three helpers: content files,
 * web pages or draw rates. Each helper looks its name up in the masters and returns none for an
 * unknown one, so that Service goes on to its routes. Nothing here changes state or takes a lock,
 * which lets Service call it before its mutex.
 */
#include "server/site.h"

#include <fmt/core.h>

#include "engine/core/format.h"
#include "engine/core/string_utils.h"
#include "engine/io/catalog.h"
#include "net/api/requests.h"
#include "net/server_settings.h"
#include "server/content/gacha_odds.h"
#include "server/content/pages.h"
#include "server/find.h"

namespace hexwatch::server {
namespace {

// Pages below this folder have places to fill, and are shown only by the routes that fill them.
constexpr std::string_view kPaymentPages = "payment/";
constexpr std::string_view kRatePage = "rates";
constexpr int kUnitsPerRow = 3;
constexpr double kPercent = 100;

// Changes `text` only when the prefix matches, so calls can be chained: after a miss the next test
// still sees the whole path.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<ServerReply> AsHtml(std::optional<std::string> page) {
  if (!page) return std::nullopt;
  return ServerReply{std::move(*page), ServerReply::kHtml};
}

// Files go out from disk, and what the masters hold from there, so that replies that their clients are slow to take
// hold no copies of them.
ServerReply FromDisk(const Path& file, const char* content_type) {
  return {.content_type = content_type, .file = file.string()};
}

// The reply only points at `bytes`, so they must outlive it. Pass text that the masters own, never
// a local string.
ServerReply FromMasters(std::string_view bytes, const char* content_type) {
  return {.content_type = content_type, .lasting_body = bytes};
}

std::optional<ServerReply> ServeContent(std::string_view path, const Masters& masters) {
  if (path == kCatalogFileName) return FromMasters(masters.catalogue_text, ServerReply::kJson);
  const auto listed = masters.catalogue_files.find(path);
  if (listed == masters.catalogue_files.end()) return std::nullopt;
  return FromDisk(masters.catalogue_folder / *listed, "application/octet-stream");
}

// "terms/" is the Japanese page, "en/terms/" and "zh/terms/" are the others.
std::optional<ServerReply> ServePage(std::string_view path, const Masters& masters) {
  // Pictures are looked up before the language prefix is cut, so their key is the whole path, with
  // any "en/" in it.
  if (path.ends_with(".png")) {
    const auto picture = masters.pages.find(path);
    if (picture == masters.pages.end()) return std::nullopt;
    return FromMasters(picture->second, "image/png");
  }
  // At most one prefix is cut: "en/terms/" gives "en" and, without its last slash, "terms".
  const std::string_view lang = TakePrefix(path, "en/") ? "en" : TakePrefix(path, "zh/") ? "zh" : "ja";
  if (path.ends_with('/')) path.remove_suffix(1);
  if (path.starts_with(kPaymentPages) || path == kRatePage) return std::nullopt;
  return AsHtml(RenderPage(masters, path, lang));
}

// `chance` is a fraction: 0.03 is shown as 3 percent.
std::string Percent(double chance, std::string_view format) { return FormatNumber(chance * kPercent, format) + "%"; }

std::string Stars(int rarity) {
  std::string stars;
  for (int i = 0; i < rarity; ++i) stars += "★";
  return stars;
}

// Builds the table of one rarity, three units to a row, with the tier's summed chance in its
// heading.
std::string TierTable(const std::vector<UnitOdds>& odds, int rarity, std::string_view lang, const Masters& masters) {
  double total = 0;
  int count = 0;
  std::string cells;
  for (const UnitOdds& unit : odds) {
    if (unit.rarity != rarity) continue;
    // Closes the row before it, which for the first unit is the heading's. The last row is closed
    // by the final format string.
    if (count++ % kUnitsPerRow == 0) cells += "</tr><tr>";
    total += unit.chance;
    const std::string name = EscapeHtml(masters.Name(EnumLocalize::Category::CHARACTER, unit.unit_id, lang));
    cells += fmt::format(R"(<td class="unit{0}">{1}</td><td class="rate{0}">{2}</td>)",
                         unit.featured ? " featured" : "", name, Percent(unit.chance, "F3"));
  }
  // Fills up the last row: with 4 units, `count` goes from 4 to 6 and two empty pairs of cells are
  // added.
  for (; count % kUnitsPerRow != 0; ++count) cells += R"(<td class="unit"></td><td class="rate"></td>)";
  return fmt::format(R"(<table class="rates"><tr><th colspan="{}">{} &nbsp; {}</th>{}</tr></table>)", 2 * kUnitsPerRow,
                     Stars(rarity), Percent(total, "F2"), cells);
}

std::optional<ServerReply> ServeRates(std::string_view pool_name, std::string lang, const Masters& masters) {
  const GachaPool* pool = FindBy(masters.gacha_pools, &GachaPool::name, pool_name);
  if (!pool) return std::nullopt;
  // Any other language, or none, becomes English here, whereas ServePage falls back to Japanese.
  if (lang != "ja" && lang != "zh") lang = "en";
  const std::vector<UnitOdds> odds = OddsOf(*pool, masters);
  std::string tables;
  for (std::size_t i = 0; i < odds.size(); ++i) {
    // Starts a table where the rarity changes. TierTable gathers its tier from the whole list, so
    // units of one rarity must stand together, or their table would come twice.
    if (i == 0 || odds[i].rarity != odds[i - 1].rarity) tables += TierTable(odds, odds[i].rarity, lang, masters);
  }
  return AsHtml(
      RenderPage(masters, kRatePage, lang, {{"title", EscapeHtml(pool->title.In(lang))}, {"tables", tables}}));
}

}  // namespace

std::optional<ServerReply> ServeSite(const ServerRequest& request, const Masters& masters) {
  if (request.is_post) return std::nullopt;
  std::string_view path = request.path;
  if (path == ApiHeartBeat::URL) return ServerReply{"", ServerReply::kHtml};
  if (TakePrefix(path, service_path::kContent)) return ServeContent(path, masters);
  if (TakePrefix(path, service_path::kPages)) return ServePage(path, masters);
  if (TakePrefix(path, kRatePagePath)) return ServeRates(path, request.Query("lang"), masters);
  return std::nullopt;
}

}  // namespace hexwatch::server

/*
 * Loads the built content into a Masters and answers lookups on it. Loader gathers problems in a
 * list rather than stopping, and Load fails with the first of them. The order of the steps
 * matters: assets are found through the catalogue's hashes, and the page check follows links in
 * the bundle, so both must be read before. The lookups at the end give null, Plain or an empty
 * string for what they do not find.
 */
#include "server/content/masters.h"

#include <fmt/core.h>

#include "data/master/master_constants.h"
#include "data/util/record_util.h"
#include "engine/core/codec.h"
#include "engine/io/catalog.h"
#include "server/find.h"

namespace hexwatch::server {
namespace {

struct TableLanguage {
  const char* code;
  const char* in_address;
};
// Asset addresses spell a language differently from the code that `names` is keyed by: Chinese is
// "CN" in an address but "zh" in a lookup.
constexpr TableLanguage kLanguages[] = {{"ja", "JP"}, {"en", "EN"}, {"zh", "CN"}};

// The pages that the server fills in or the game links to. Those that the masters link to are needed as well.
constexpr const char* kNeededPages[] = {
    "frame", "rates", "payment/checkout", "payment/done", "payment/closed", "terms", "privacy", "legal", "contact"};

// "terms" of "pages/en/terms/".
std::string PageOfAddress(std::string_view address) {
  // The caller has checked that the address starts with "pages/"; a shorter one could not be cut
  // like this.
  address.remove_prefix(std::string_view("pages/").size());
  for (const std::string_view language : {"en/", "zh/"}) {
    if (address.starts_with(language)) address.remove_prefix(language.size());
  }
  if (address.ends_with('/')) address.remove_suffix(1);
  return std::string(address);
}

class Loader {
 public:
  Loader(Masters& masters, Path folder) : masters_(masters), folder_(std::move(folder)) {}

  // Each field of the record is a file of its own.
  template <class Record>
  void ReadTables(Record& record) {
    record.VisitFields(
        [&](std::string_view name, auto& table) { Read(folder_ / "masters" / (std::string(name) + ".json"), table); });
  }

  void ReadCatalogue() {
    masters_.catalogue_folder = folder_ / "catalogue";
    masters_.catalogue_text = ReadFile(masters_.catalogue_folder / kCatalogFileName).value_or("");
    const Result<Catalog> catalogue = FromJsonText<Catalog>(masters_.catalogue_text);
    if (!catalogue) return problems.push_back("no content catalogue in " + masters_.catalogue_folder.string());
    for (const CatalogEntry& entry : catalogue->entries) {
      // An entry skipped here does not reach catalogue_hashes, so a ReadAsset for its address
      // reports it as not listed.
      if (!IsContentHash(entry.hash)) continue;
      const std::string file = CatalogFilePath(entry.hash);
      if (!std::filesystem::is_regular_file(masters_.catalogue_folder / file)) {
        problems.push_back(fmt::format("{} is missing, which the catalogue lists for {}",
                                       (masters_.catalogue_folder / file).string(), entry.address));
      }
      masters_.catalogue_hashes[entry.address] = entry.hash;
      // Entries with the same hash share one file, which the set holds once.
      masters_.catalogue_files.insert(file);
    }
  }

  template <class Asset>
  void ReadAsset(std::string_view address, Asset& asset) {
    const auto found = masters_.catalogue_hashes.find(address);
    if (found == masters_.catalogue_hashes.end()) {
      problems.push_back(
          fmt::format("the content catalogue in {} lists no {}", masters_.catalogue_folder.string(), address));
    } else {
      Read(masters_.catalogue_folder / CatalogFilePath(found->second), asset);
    }
  }

  void ReadNames(std::string_view address_pattern) {
    for (const TableLanguage& language : kLanguages) {
      LocalizeMaster table;
      ReadAsset(ReplaceAll(address_pattern, "{0}", language.in_address), table);
      // Load calls this once for characters and once for items, and both are merged into the one
      // table of each language.
      masters_.names[language.code].MargeData(&table);
    }
  }

  void ReadPages() {
    const Path root = folder_ / "pages";
    std::error_code no_pages;
    // Given an error code, the iterator starts out empty for a missing folder instead of throwing,
    // and each needed page is then reported as missing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, no_pages)) {
      if (entry.is_regular_file()) masters_.pages[entry.path().lexically_relative(root)] = ReadFile(entry).value_or("");
    }
    std::set<std::string> needed(std::begin(kNeededPages), std::end(kNeededPages));
    // A link such as "pages/en/terms/" in a string of the bundle makes "terms" a needed page, so
    // terms.html must exist. Links to the same page in several languages come down to one name in
    // the set.
    auto linked = [&]<class Leaf>(std::string_view, const Leaf& value) {
      if constexpr (std::is_same_v<Leaf, std::string>) {
        if (value.starts_with("pages/")) needed.insert(PageOfAddress(value));
      }
    };
    VisitLeaves("", masters_.bundle, linked);
    for (const std::string& page : needed) {
      if (!masters_.pages.contains(page + ".html"))
        problems.push_back((root / (page + ".html")).string() + " is missing");
    }
    // A picture that a page shows is served from the same folder.
    constexpr std::string_view kPicturePrefix = "/pages/", kPictureEnd = ".png";
    std::set<std::string> pictures;
    for (const auto& [name, text] : masters_.pages) {
      if (!name.ends_with(".html")) continue;
      for (std::size_t at = text.find(kPicturePrefix); at != std::string::npos;
           at = text.find(kPicturePrefix, at + 1)) {
        const std::size_t begin = at + kPicturePrefix.size();
        // The address ends at the quote, bracket or blank after it: "/pages/img/a.png" in quotes
        // gives "img/a.png", the form in which `pages` is keyed. If none follows, `end` is npos
        // and the substr below stops at the end of the text.
        const std::size_t end = text.find_first_of("\"') \n", begin);
        const std::string_view address = std::string_view(text).substr(begin, end - begin);
        if (address.ends_with(kPictureEnd)) pictures.emplace(address);
      }
    }
    for (const std::string& picture : pictures) {
      if (!masters_.pages.contains(picture)) problems.push_back((root / picture).string() + " is missing");
    }
  }

  std::vector<std::string> problems;

 private:
  template <class Value>
  void Read(const Path& file, Value& value) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return problems.push_back(file.string() + " is missing");
    const Result<Json> json = Json::Parse(*text);
    StrictReader reader;
    if (json) {
      FromJson(*json, value, reader);
    } else {
      // Text that does not parse joins the list of fields that do not fit, so that both are
      // reported with the file's name in front.
      reader.problems.push_back(json.error());
    }
    for (const std::string& problem : reader.problems) problems.push_back(file.string() + ": " + problem);
  }

  Masters& masters_;
  Path folder_;
};

}  // namespace

bool IsInPeriod(DateTime now, const std::string& start, const std::string& end) {
  return RecordUtil::CheckBetweenTime(now, start, end);
}

Result<Masters> Masters::Load(const Path& folder) {
  Masters masters;
  Loader loader(masters, folder);
  loader.ReadCatalogue();
  loader.ReadTables(masters.bundle);
  // Naming ServerTables takes Masters as its base, so only the base's fields are looked for as
  // files; the other members are filled by the steps around this one.
  loader.ReadTables<ServerTables>(masters);
  loader.ReadAsset(MasterConstants::USER_EXP_STAMINA_MASTER_ASSET_PATH, masters.levels);
  loader.ReadAsset(MasterConstants::STORY_CHAPTER_MASTER_ASSET_PATH, masters.chapters);
  loader.ReadAsset(MasterConstants::BATTLE_REWARD_MASTER_ASSET_PATH, masters.rewards);
  loader.ReadNames(MasterConstants::LOCALIZE_CHARACTER_LC_MASTER_ASSET_PATH);
  loader.ReadNames(MasterConstants::LOCALIZE_ITEM_LC_MASTER_ASSET_PATH);
  loader.ReadPages();
  if (!loader.problems.empty()) return Failure{loader.problems.front()};
  // Built from the bundle, so it waits until everything has been read without a problem.
  masters.units.Fill(masters.bundle);
  return masters;
}

const ApiResponseMasterItemData* Masters::FindItem(int item_id) const {
  return FindBy(bundle.master_items, &ApiResponseMasterItemData::id, item_id);
}

ItemKind Masters::KindOfItem(int item_id) const {
  const ApiResponseMasterItemData* item = FindItem(item_id);
  return item ? KindOf(*item) : ItemKind::Plain;
}

const CharacterData* Masters::FindOwnableUnit(int unit_id) const {
  // Ids from Special_Add upwards give null without a lookup. OddsOfTier asks here too, which keeps
  // such units out of every draw.
  return unit_id < static_cast<int>(UnitID::Special_Add) ? units.GetCharacterData(unit_id) : nullptr;
}

std::string Masters::Name(EnumLocalize::Category category, int id, std::string_view lang) const {
  const auto table = names.find(lang);
  if (table == names.end()) return {};
  const LocalizeData* entry = table->second.GetData(static_cast<int>(category), EnumLocalize::Number(id, 0));
  return entry ? entry->text : std::string();
}

}  // namespace hexwatch::server

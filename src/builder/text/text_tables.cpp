/*
 * Gathers numbered texts by category, checks that their three languages agree, and writes each
 * category out as one JSON table per language. ReadTexts takes the category from a file's folder
 * and passes each entry through ReadTranslations to TextTables::Add; Publish then walks kTables.
 * Texts added after Publish has run are left out, so it must come after the steps that add them.
 * Publish and ReferToText both name a text by KindOf and its number, which is how a reference
 * meets its declaration.
 */
#include "builder/text/text_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "builder/pipeline/build.h"
#include "data/master/master_constants.h"
#include "engine/core/codec.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;
using Addresses = MasterConstants;

// One row ties a category to its folder below text/ and to an address in which {0} stands for the
// language code. A category without a row can be neither added nor referred to, as KindOf throws.
struct Table {
  Category category;
  std::string_view folder;
  std::string_view address;
};

constexpr Table kTables[] = {
    {Category::UI, "ui", Addresses::LOCALIZE_UI_LC_MASTER_ASSET_PATH},
    {Category::ITEM, "item", Addresses::LOCALIZE_ITEM_LC_MASTER_ASSET_PATH},
    {Category::CHARACTER, "character", Addresses::LOCALIZE_CHARACTER_LC_MASTER_ASSET_PATH},
    {Category::SKILL, "skill", Addresses::LOCALIZE_SKILL_LC_MASTER_ASSET_PATH},
    {Category::CHARACTERISTIC, "characteristic", Addresses::LOCALIZE_CHARACTERISTIC_LC_MASTER_ASSET_PATH},
    {Category::QUALITY, "quality", Addresses::LOCALIZE_QUALITY_LC_MASTER_ASSET_PATH},
    {Category::STORY, "story", Addresses::LOCALIZE_STORY_LC_MASTER_ASSET_PATH},
    {Category::STORY_FIELD, "story_field", Addresses::LOCALIZE_STORY_FIELD_LC_MASTER_ASSET_PATH},
    {Category::STORY_CHAPTER, "story_chapter", Addresses::LOCALIZE_STORY_CHAPTER_LC_MASTER_ASSET_PATH},
    {Category::ERROR, "error", Addresses::LOCALIZE_ERROR_LC_MASTER_ASSET_PATH},
    {Category::EDGAR, "edgar", Addresses::LOCALIZE_EDGAR_LC_MASTER_ASSET_PATH},
    {Category::CLASS, "class", Addresses::LOCALIZE_CLASS_LC_MASTER_ASSET_PATH},
    {Category::REGION, "region", Addresses::LOCALIZE_REGION_LC_MASTER_ASSET_PATH},
};

// The codes of the addresses differ from the keys of the sources: zh is published as CN.
constexpr std::pair<std::string_view, std::string Translations::*> kLanguages[] = {
    {"JP", &Translations::ja}, {"EN", &Translations::en}, {"CN", &Translations::zh}};

// Such as "ui text".
std::string KindOf(Category category, const Where& where) {
  const Table* table = std::ranges::find(kTables, category, &Table::category);
  if (table == std::end(kTables)) throw ContentError(where, "this category has no table");
  return std::string(table->folder) + " text";
}

Category CategoryOf(const std::string& file) {
  // For text/ui/menu.yaml the first part below text is "ui", which gives Category::UI; deeper
  // folders do not matter.
  const std::string folder = Split(NameBelow("text", file), '/').front();
  const Table* table = std::ranges::find(kTables, folder, &Table::folder);
  if (table == std::end(kTables)) throw ContentError({file}, "there is no category " + folder);
  return table->category;
}

// The first digits of {0}, {1:00} and so on.
std::set<char> BlanksIn(const std::string& text) {
  std::set<char> blanks;
  for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    // If { is the last character, text[at + 1] is the string's closing zero and no digit. Only one
    // digit is kept, so {1:00} and {12} both count as 1.
    if (text[at + 1] >= '0' && text[at + 1] <= '9') blanks.insert(text[at + 1]);
  }
  return blanks;
}

void CheckAlike(const Translations& text, const Where& where) {
  // A text empty in all three languages passes; one empty in some of them does not.
  if (text.ja.empty() != text.en.empty() || text.ja.empty() != text.zh.empty()) {
    throw ContentError(where, "the text is missing in a language");
  }
  // Sets are compared, so order and repeats are free: "{0}/{1}" agrees with "{1} of {0}", but not
  // with "{0}".
  if (BlanksIn(text.ja) != BlanksIn(text.en) || BlanksIn(text.ja) != BlanksIn(text.zh)) {
    throw ContentError(where, "the languages do not have the same {0} blanks");
  }
}

void ReadEntry(Build& build, Category category, const SourceNode& entry) {
  // Items of a list, such as table rows, have no key and give their number in a field; members of
  // a map have the number as their key.
  const bool is_row = entry.key.empty();
  const std::optional<int> number = is_row ? entry["number"].Int() : ParseInt(entry.key);
  if (!number) entry.Fail("expected a text number");
  // The number is taken out of a row first, since ReadTranslations refuses any key but the three
  // languages.
  build.Texts().Add(category, *number, ReadTranslations(is_row ? entry.Without({"number"}) : entry), entry.where);
}

}  // namespace

Translations ReadTranslations(const SourceNode& node) {
  if (!node.IsMap()) return {node.Text(), node.Text(), node.Text()};
  node.AllowOnly({"ja", "en", "zh"});
  return {node["ja"].Text(), node["en"].Text(), node["zh"].Text()};
}

void TextTables::Add(Category category, int number, Translations text, const Where& where) {
  // Both checks come before the lock and the insertion, so a text that fails them leaves no trace
  // in the tables.
  CheckAlike(text, where);
  const std::string kind = KindOf(category, where);
  const std::scoped_lock lock(mutex_);
  // try_emplace keeps the entry that came first; the error is placed at the later one and quotes
  // where the first stands.
  const auto [first, added] = tables_[category].try_emplace(number, Entry{std::move(text), where});
  if (!added) {
    throw ContentError(where, fmt::format("{} {} is also in {}", kind, number, first->second.where.ToString()));
  }
}

std::optional<Translations> TextTables::Find(Category category, int number) const {
  const std::scoped_lock lock(mutex_);
  const auto table = tables_.find(category);
  if (table == tables_.end() || !table->second.contains(number)) return std::nullopt;
  // Returns a copy, as a reference into the table would be used after the lock is gone.
  return table->second.at(number).text;
}

void TextTables::Publish(Build& build) const {
  // Held for the whole walk. The mutex is not recursive, so nothing called from here may enter Add
  // or Find on this thread.
  const std::scoped_lock lock(mutex_);
  // Stands in for a category that has no texts, for which at() would throw.
  const std::map<int, Entry> none;
  for (const auto& [category, folder, address] : kTables) {
    const auto& entries = tables_.contains(category) ? tables_.at(category) : none;
    const std::string kind = KindOf(category, {});
    // Declared once per number, outside the language loop, since a reference names no language.
    for (const auto& [number, entry] : entries) build.Declare(kind, number, entry.where);
    for (const auto& [code, language] : kLanguages) {
      auto texts = std::make_shared<LocalizeMaster::Texts>();
      for (const auto& [number, entry] : entries) (*texts)[number] = {number, entry.text.*language};
      LocalizeMaster master;
      master.data[static_cast<int>(category)] = std::move(texts);
      const auto destination = Destination::Address(ReplaceAll(address, "{0}", code));
      const Where where{"text/" + std::string(folder)};
      // The task works on its own master and takes nothing from tables_, so it needs no lock.
      build.Spawn(where, [=, &build] { build.Publish(destination, ToJson(master), where); });
    }
  }
}

void ReferToText(Build& build, Category category, int number, const Where& where) {
  // The text need not have been added yet; only a category without a table fails at once.
  build.Refer(KindOf(category, where), number, where);
}

void ReadTexts(Build& build) {
  for (const std::string& file : build.Sources().Find("text", "")) {
    build.Errors().Guard({file}, [&] {
      const Category category = CategoryOf(file);
      const SourceNode document = build.Sources().Load(file);
      for (const SourceNode& entry : document.IsList() ? document.Items() : document.Members()) {
        // Each entry has a guard of its own inside the file's, so that one bad entry does not keep
        // the rest of the file from being read.
        build.Errors().Guard(entry.where, [&] { ReadEntry(build, category, entry); });
      }
    });
  }
}

}  // namespace hexwatch

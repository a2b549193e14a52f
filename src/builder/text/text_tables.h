// The localisation tables, gathered from content/text and from any step that makes texts of its
// own. A number may be given once, and always in all three languages. Safe to use from any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "builder/pipeline/problems.h"
#include "data/master/localize.h"

namespace hexwatch {

class Build;
struct SourceNode;

struct Translations {
  std::string ja;
  std::string en;
  std::string zh;
};

// Reads {ja: ..., en: ..., zh: ...}, or a single scalar that serves all three.
Translations ReadTranslations(const SourceNode& node);

class TextTables {
 public:
  using Category = EnumLocalize::Category;

  // Throws if the number is taken, or if a language is missing or has other {0} blanks.
  void Add(Category category, int number, Translations text, const Where& where);
  std::optional<Translations> Find(Category category, int number) const;

  // Publishes one table for each category and language, also the empty ones.
  void Publish(Build& build) const;

 private:
  struct Entry {
    Translations text;
    Where where;
  };

  mutable std::mutex mutex_;
  std::map<Category, std::map<int, Entry>> tables_;
};

// Has the build check in the end that this text exists.
void ReferToText(Build& build, EnumLocalize::Category category, int number, const Where& where);

// The step that reads content/text/<category>/*.yaml and *.csv.
void ReadTexts(Build& build);

}  // namespace hexwatch

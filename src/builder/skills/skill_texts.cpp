/*
 * Writes a skill's description for one level in all three languages by filling the blanks of its
 * texts with numbers from its rows. DescribeSkill makes a Describer for each language. Describe
 * collects the sentences, Fill finds the blanks, and Blank turns each into a number or a phrase.
 * Phrases from the vocabulary go through Fill again where they can hold blanks of their own, and a
 * gift leads back to Describe for the given skill.
 */
#include "builder/skills/skill_texts.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

// Writes in one language.
class Describer {
 public:
  // The pointer to a member picks the language from every triple, so no other code here depends on
  // it. Book and entry are kept by reference and must outlive the describer.
  Describer(const SkillBook& book, std::string Translations::*language, const SourceNode& entry)
      : book_(book), language_(language), entry_(entry) {}

  std::string Describe(const std::vector<DescribedRow>& rows, bool active) const {
    std::vector<std::string> sentences;
    for (const DescribedRow& row : rows) {
      // Each text is filled from the row it belongs to, so the same blank can give different
      // numbers in two rows.
      for (const Translations& text : row.texts) sentences.push_back(Fill(text.*language_, row.numbers));
    }
    const SkillMasterRow& first = rows.front().numbers;
    // Whether the skill starts by itself is read from the first row alone.
    if (active) sentences.push_back(Fill(Word(first.auto_active != 0 ? "automatic" : "by_hand"), first));
    return Join(sentences, Word("between_texts"));
  }

 private:
  std::string Word(std::string_view key) const { return Phrase(book_.vocabulary[key]); }
  std::string Phrase(const SourceNode& triple) const { return ReadTriple(triple).*language_; }

  std::string Fill(std::string_view pattern, const SkillMasterRow& row) const {
    std::string text;
    // The pattern shrinks from the front. "Heals {sp1} HP" first adds "Heals ", then the value,
    // and leaves " HP", which holds no blank and is added after the loop.
    for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
      const size_t close = pattern.find('}', open);
      if (close == pattern.npos) entry_.Fail("a blank in the text is not closed");
      text += pattern.substr(0, open);
      text += Blank(pattern.substr(open + 1, close - open - 1), row);
      pattern.remove_prefix(close + 1);
    }
    return text += pattern;
  }

  std::string Blank(std::string_view name, const SkillMasterRow& row) const {
    if (name == "bonuses") return Bonuses(row);
    // A lasting effect has no span to tell, so the blank becomes empty. Otherwise the phrase is
    // filled from the same row.
    if (name == "span") return row.time < kPermanentSkillTime ? Fill(Word("span"), row) : "";
    if (name == "gift") return Gift(row);
    if (name == "area") {
      // The vocabulary lists areas by number as text; a range_type that is not listed gives an
      // empty blank.
      const SourceNode* area = book_.vocabulary["areas"].Find(std::to_string(row.range_type));
      return area ? Phrase(*area) : "";
    }
    // Shares are stored as fractions: "{factor_speed%}" with 0.25 writes "25%".
    if (name.ends_with('%')) return Number(ValueOf(name.substr(0, name.size() - 1), row) * 100) + "%";
    // The suffix is part of the blank and not of the field's name: "{sp1/2}" with sp1 = 30 writes
    // "15".
    if (name.ends_with("/2")) return Number(ValueOf(name.substr(0, name.size() - 2), row) / 2);
    return Number(ValueOf(name, row));
  }

  std::string Bonuses(const SkillMasterRow& row) const {
    std::vector<std::string> bonuses;
    for (const SourceNode& bonus : book_.vocabulary["bonuses"].Members()) {
      // Keys of `bonuses` must be names of fields. Only fields that are not 0 are told, in the
      // vocabulary's order.
      if (ValueOf(bonus.key, row) != 0) bonuses.push_back(Fill(Phrase(bonus), row));
    }
    return Join(bonuses, Word("between_bonuses"));
  }

  std::string Gift(const SkillMasterRow& row) const {
    const auto gift = book_.skills.find(SkillID{row.given_skill});
    // Fail throws, so `gift` is followed below only when it was found.
    if (row.given_skill == 0 || gift == book_.skills.end()) entry_.Fail("{gift} needs a given_skill that has rows");
    // The given skill is described at the giver's level, or at its own highest if it has fewer. It
    // is never described as active, so no second sentence on how it starts appears.
    return Describe(gift->second.RowsAt(row.level), false);
  }

  // The row is taken by value because FindField gives access for writing, which a const row would
  // not allow.
  float ValueOf(std::string_view name, SkillMasterRow row) const {
    const FieldRef field = FindField(row, name);
    if (!field) entry_.Fail(fmt::format("the text has a blank for '{}', which is no field", name));
    return field.As<int>() ? static_cast<float>(*field.As<int>()) : *field.As<float>();
  }

  // The text itself says whether a number adds or takes away.
  static std::string Number(float value) { return fmt::format("{:.4g}", std::abs(value)); }

  const SkillBook& book_;
  std::string Translations::*language_;
  const SourceNode& entry_;
};

}  // namespace

Translations DescribeSkill(const SkillBook& book, const SkillSource& skill, int level, bool active) {
  Translations text;
  // All three languages use the same rows, so their numbers cannot differ.
  for (auto language : {&Translations::ja, &Translations::en, &Translations::zh}) {
    text.*language = Describer(book, language, skill.entry).Describe(skill.RowsAt(level), active);
  }
  // An English text may begin with a bonus, and those are written for the middle of a sentence.
  if (!text.en.empty()) text.en[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text.en[0])));
  return text;
}

}  // namespace hexwatch

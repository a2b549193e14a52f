/*
 * Runs the skill part of the build: reads the book, checks it, and publishes the table, texts and
 * icons. Every skill goes into the table, but texts and icons are made only for skills that some
 * unit carries. The same id can serve as trait and active skill and then gets both kinds of text.
 */
#include "builder/skills/skill_step.h"

#include <algorithm>

#include "builder/pictures/skill_icons.h"
#include "builder/pipeline/build.h"
#include "builder/skills/skill_checks.h"
#include "builder/skills/skill_texts.h"
#include "data/battle/unit_char_def.h"
#include "data/character_data.h"
#include "engine/core/codec.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;

// `place` selects the field of the unit to compare, so one function serves both traits and active
// skills. None never counts, even when a unit holds it.
bool SomeUnitHas(SkillID UnitChar::*place, SkillID id) {
  return id != SkillID::None && std::ranges::count(UnitCharDef::Rows(), id, place) > 0;
}

// The name, and after it a description for each level.
void PublishTexts(Build& build, const SkillBook& book, const SkillSource& skill, Category category, int levels) {
  const int id = skill.FirstRow().id;
  // Number 0 holds the name, which is why the levels below start at 1.
  build.Texts().Add(category, EnumLocalize::Number(id, 0), ReadTriple(skill.entry["name"]), skill.entry.where);
  for (int level = 1; level <= levels; ++level) {
    // The last argument is true only for SKILL texts and adds the sentence on how the skill is set
    // off.
    build.Texts().Add(category, EnumLocalize::Number(id, level),
                      DescribeSkill(book, skill, level, category == Category::SKILL), skill.entry.where);
  }
}

void PublishIcon(Build& build, const SkillSource& skill) {
  const SourceNode& icon = skill.entry["icon"];
  // Both elements are read by index in the next statement, so the count has to be checked first.
  if (icon.Items().size() != 2) icon.Fail("an icon is [glyph, tone]");
  PublishSkillIcon(build, skill.FirstRow().id, icon.Items()[0].Text(), icon.Items()[1].Text(), icon.where);
}

}  // namespace

void BuildSkills(Build& build) {
  const SkillBook book = ReadSkillBook(build);
  CheckSkillBook(build, book);

  std::vector<SkillMasterRow> table;
  for (const auto& [id, skill] : book.skills) {
    for (const std::vector<DescribedRow>& rows : skill.levels) {
      // Each level adds all its rows: a skill with 7 levels and one `also` node puts 14 rows into
      // the table.
      for (const DescribedRow& row : rows) table.push_back(row.numbers);
    }
    build.Errors().Guard(skill.entry.where, [&, id = id, &skill = skill] {
      // A trait is described once, at level 1, and gets no icon here.
      if (SomeUnitHas(&UnitChar::dbgCh1, id)) PublishTexts(build, book, skill, Category::QUALITY, 1);
      if (SomeUnitHas(&UnitChar::dbgSkill, id)) {
        // A skill with fewer stored levels still gets a text for each level, because RowsAt
        // repeats the highest.
        PublishTexts(build, book, skill, Category::SKILL, CharacterData::kMaxSkillLevel);
        PublishIcon(build, skill);
      }
    });
  }
  build.Publish(Destination::Master("master_skill_paramaters"), ToJson(table), {"skills"});
}

}  // namespace hexwatch

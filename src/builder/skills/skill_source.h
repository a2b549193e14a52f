// Skills and traits as they are written in content/skills: one entry for each id, whose rows are worked out for every
// level from the entry's own fields and the effects of the vocabulary.
#pragma once

#include <map>
#include <vector>

#include "builder/pipeline/source_node.h"
#include "builder/text/text_tables.h"
#include "data/master/unit_rows.h"
#include "data/skill_id.h"

namespace hexwatch {

using SkillMasterRow = ApiResponseMasterSkillParamaterData;

// The battle counts no time down from here on.
inline constexpr float kPermanentSkillTime = 3600;

struct DescribedRow {
  SkillMasterRow numbers;
  std::vector<Translations> texts;  // Their blanks are still open.
};

struct SkillSource {
  // A level that the skill does not have reads as its highest.
  const std::vector<DescribedRow>& RowsAt(int level) const;
  const SkillMasterRow& FirstRow() const { return levels.front().front().numbers; }

  SourceNode entry;
  std::vector<std::vector<DescribedRow>> levels;
};

struct SkillBook {
  SourceNode vocabulary;
  std::map<SkillID, SkillSource> skills;
};

SkillBook ReadSkillBook(Build& build);

// Reads [Japanese, English, Chinese].
Translations ReadTriple(const SourceNode& node);

}  // namespace hexwatch

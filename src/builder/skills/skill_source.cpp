/*
 * Works out the rows of every skill from its YAML entry. ReadSkillBook loads the vocabulary, then
 * reads each entry in a guard of its own. ReadSkill decides how many levels are needed and has a
 * RowReader make one row for each node and level. A row starts from defaults, takes the fields of
 * its named effect and then those of the node, so the more specific value wins.
 */
#include "builder/skills/skill_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "builder/pipeline/build.h"
#include "data/character_data.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr int kLevels = CharacterData::kMaxSkillLevel;
// Above kPermanentSkillTime, so a row that sets no time lasts for good.
constexpr float kDefaultTime = 9999;
// Apply does not look these up as fields, and Grows passes over them, so the lists under `text` or
// `icon` do not give a skill more levels.
constexpr std::string_view kNotNumbers[] = {"name", "icon", "is", "text", "also", "step"};

// The include turns each SKILL line of the list into a pair of name and number, so a name added
// there can be used in content without a change here.
constexpr std::pair<std::string_view, int> kSkillNames[] = {
#define SKILL(name, id) {#name, (id)},
#include "data/skill_ids.inc"
#undef SKILL
};

std::optional<int> SkillNamed(std::string_view name) {
  const auto* found = std::ranges::find(kSkillNames, name, &std::pair<std::string_view, int>::first);
  return found != std::end(kSkillNames) ? std::optional(found->second) : std::nullopt;
}

// The grid that keeps a value between two levels readable in a text.
float UsualStep(float value) {
  // The size decides, not the sign: -0.25 and 0.25 both get steps of 0.01, 3 gets 0.05 and 40 gets
  // 1.
  const float size = std::abs(value);
  return size < 0.1f ? 0.001f : size < 1 ? 0.01f : size < 5 ? 0.05f : 1;
}

class RowReader {
 public:
  RowReader(const SourceNode& vocabulary, int id, int level) : vocabulary_(vocabulary), id_(id), level_(level) {}

  DescribedRow Read(const SourceNode& node) const {
    // skill_type starts as the skill's own id and stays so unless the effect or the node sets that
    // field.
    DescribedRow row{.numbers = {.id = id_, .level = level_, .skill_type = id_, .time = kDefaultTime}};
    if (const SourceNode* effect = node.Find("is")) {
      const SourceNode* known = vocabulary_["effects"].Find(effect->Text());
      if (!known) effect->Fail(fmt::format("there is no effect '{}'", effect->Text()));
      // The effect must be applied before the node, because later values overwrite earlier ones.
      // Texts are added and not replaced, so the effect's text comes first.
      Apply(*known, row);
    }
    Apply(node, row);
    return row;
  }

 private:
  void Apply(const SourceNode& node, DescribedRow& row) const {
    if (const SourceNode* text = node.Find("text")) row.texts.push_back(ReadTriple(*text));
    for (const SourceNode& member : node.Members()) {
      if (std::ranges::count(kNotNumbers, member.key) > 0) continue;
      // The field points into row.numbers, so writing through it below fills the row.
      const FieldRef field = FindField(row.numbers, member.key);
      if (!field) member.Fail(fmt::format("a skill has no field '{}'", member.key));
      // `step` spaces a row's count of things, never its costs or shares.
      const bool counts = member.key == "counter" || member.key == "sp1" || member.key == "sp2";
      // A step of 0 tells ValueOf to choose the usual grid for the value's size.
      const float value = ValueOf(member, counts ? node.FloatOr("step", 0) : 0);
      if (int* whole = field.As<int>()) {
        *whole = RoundToInt(value);
      } else {
        *field.As<float>() = value;
      }
    }
  }

  // A number, a word that stands for one, or [at the first level, at the last].
  float ValueOf(const SourceNode& value, float step) const {
    if (value.IsList()) {
      if (value.Items().size() != 2) value.Fail("a value that grows is [at level 1, at level 7]");
      // Level 4 lies halfway between 1 and 7, so [10, 25] gives 17.5, which the grid of 1 below
      // makes 18.
      const float exact =
          Lerp(value.Items()[0].Float(), value.Items()[1].Float(), InverseLerp(1, kLevels, static_cast<float>(level_)));
      const double grid = step > 0 ? step : UsualStep(exact);
      constexpr double kThousandths = 1000;
      // The second rounding clears what the float step leaves behind: 61 steps of 0.05 come to
      // slightly more than 3.05 and are brought back to it. The ends are put on the grid too, so a
      // written 12.4 becomes 12 at level 1.
      return static_cast<float>(std::round(std::round(exact / grid) * grid * kThousandths) / kThousandths);
    }
    // Skill names are tried first, then constants, and what is left must be a number. A skill's
    // name therefore wins over a constant of the same name.
    if (const std::optional<int> skill = SkillNamed(value.Text())) return static_cast<float>(*skill);
    const SourceNode* constant = vocabulary_["constants"].Find(value.Text());
    return (constant ? *constant : value).Float();
  }

  const SourceNode& vocabulary_;
  int id_;
  int level_;
};

std::vector<const SourceNode*> RowNodesOf(const SourceNode& entry) {
  // The entry itself is the first row and the nodes under `also` follow in order. The pointers
  // lead into the entry, which must outlive them.
  std::vector<const SourceNode*> nodes{&entry};
  if (const SourceNode* also = entry.Find("also")) {
    for (const SourceNode& node : also->Items()) nodes.push_back(&node);
  }
  return nodes;
}

bool Grows(const SourceNode* row) {
  return std::ranges::any_of(row->Members(), [](const SourceNode& member) {
    return member.IsList() && std::ranges::count(kNotNumbers, member.key) == 0;
  });
}

SkillSource ReadSkill(const SourceNode& vocabulary, int id, const SourceNode& entry) {
  const std::vector<const SourceNode*> nodes = RowNodesOf(entry);
  // One growing value in any row gives every row all the levels, so the rows of a level always
  // belong together.
  const int levels = std::ranges::any_of(nodes, Grows) ? kLevels : 1;
  // The entry is copied, because the loaded file it came from is gone before the book is used.
  SkillSource skill{.entry = entry};
  for (int level = 1; level <= levels; ++level) {
    std::vector<DescribedRow>& rows = skill.levels.emplace_back();
    for (const SourceNode* node : nodes) rows.push_back(RowReader(vocabulary, id, level).Read(*node));
  }
  return skill;
}

}  // namespace

const std::vector<DescribedRow>& SkillSource::RowsAt(int level) const {
  // Levels count from 1, so 0 is not allowed. With 7 stored, level 5 reads index 4; with 1 stored
  // it reads index 0.
  return levels[std::min(static_cast<size_t>(level), levels.size()) - 1];
}

Translations ReadTriple(const SourceNode& node) {
  const std::vector<SourceNode>& texts = node.Items();
  if (texts.size() != 3) node.Fail("a text is [Japanese, English, Chinese]");
  return {texts[0].Text(), texts[1].Text(), texts[2].Text()};
}

SkillBook ReadSkillBook(Build& build) {
  // Loaded outside any guard: if it cannot be read, the exception leaves this function before any
  // entry is tried.
  SkillBook book{.vocabulary = build.Sources().Load("skills/vocabulary.yaml")};
  for (const char* folder : {"skills/active", "skills/traits"}) {
    for (const std::string& file : build.Sources().Find(folder, ".yaml")) {
      const SourceNode entries = build.Sources().Load(file);
      for (const SourceNode& entry : entries.Members()) {
        build.Errors().Guard(entry.where, [&] {
          const std::optional<int> id = SkillNamed(entry.key);
          if (!id) entry.Fail(fmt::format("there is no skill id '{}'", entry.key));
          build.Declare("skill", *id, entry.where);
          // emplace keeps the row set already stored for an id, so a second entry never replaces
          // the first.
          book.skills.emplace(SkillID{*id}, ReadSkill(book.vocabulary, *id, entry));
        });
      }
    }
  }
  return book;
}

}  // namespace hexwatch

/*
 * Registers what each unit is called, says and does in battle, and builds the table of greetings
 * and reactions. PublishCastTexts drives it: each member's voice entry gives the spoken lines, its
 * behaviour gives the characteristic, and a member that leads an ownable group also gets a
 * reaction row. Texts go straight into the build's text tables, while the rows are collected and
 * published together after the last member.
 */
#include "builder/cast/cast_texts.h"

#include <fmt/core.h>

#include <set>

#include "builder/pipeline/build.h"
#include "data/master/master_constants.h"
#include "data/master/reaction_masters.h"
#include "engine/core/codec.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;
using TextKind = EnumLocalize::CharacterType;

constexpr int kStillsPerGroup = 6;

// Each text is filed under a number made of the unit's id and the kind of line. The lambda is
// generic because the kinds come from two enums.
void AddLines(Build& build, const CastMember& member, const SourceNode& voice) {
  const auto add = [&](auto kind, Translations text) {  // NOLINT(performance-unnecessary-value-param)
    build.Texts().Add(Category::CHARACTER, EnumLocalize::Number(member.id, kind), std::move(text), member.row.where);
  };
  add(TextKind::NAME, ColumnTexts(member.row, "name"));
  add(TextKind::TITLE_NAME, ColumnTexts(member.row, "title"));
  add(TextKind::RESULT_VICTORY, ReadTranslations(voice["victory"]));
  add(TextKind::RESULT_DEFEAT, ReadTranslations(voice["defeat"]));
  add(TextKind::USE_SKILL_TALK, ReadTranslations(voice["skill"]));
  add(ExtraLine::Appear, ReadTranslations(voice["appear"]));
  // Order in the list decides the promotion, so both entries must be there.
  add(ExtraLine::FirstPromotion, ReadTranslations(voice["promotion"].Items().at(0)));
  add(ExtraLine::SecondPromotion, ReadTranslations(voice["promotion"].Items().at(1)));
}

void AddCharacteristic(Build& build, const UnitChar& behaviour, const SourceNode& lines) {
  const int id = CharacteristicId(behaviour);
  // The first unit with a given action and target writes the text; later ones find it and leave.
  if (build.Texts().Find(Category::CHARACTERISTIC, id)) return;
  const Translations acts = ReadTranslations(lines["actions"][std::to_string(static_cast<int>(behaviour.typeAction))]);
  Translations aims;
  // DoNothing aims at nobody, so its text is the action alone.
  if (behaviour.typeAction != ACTION_TYPE::DoNothing) {
    aims = ReadTranslations(lines["targets"][std::to_string(static_cast<int>(behaviour.typeTarget))]);
  }
  // The halves are joined without a separator, so a space between them has to come from the source
  // lines.
  build.Texts().Add(Category::CHARACTERISTIC, id, {acts.ja + aims.ja, acts.en + aims.en, acts.zh + aims.zh},
                    lines.where);
}

// The variations of one kind of line, as the parallel lists that the record keeps.
struct Variations {
  // Each line adds one entry to every list, so one index gives its texts, speaker and face. The
  // face sits beside the translations in the source and is taken out before they are read.
  Variations(Build& build, const SourceNode& lines, const std::string& speaker) {
    for (const SourceNode& line : lines.Items()) {
      const Translations text = ReadTranslations(line.Without({"face"}));
      ja.push_back(text.ja);
      en.push_back(text.en);
      zh.push_back(text.zh);
      speakers.push_back(speaker);
      faces.push_back(line["face"].Text());
      build.Refer("expression", faces.back(), line.where);
    }
    if (faces.empty()) lines.Fail("needs at least one line");
  }

  std::vector<std::string> ja, en, zh, speakers, faces;
};

FavReactionData Reactions(Build& build, const CastMember& leader, const SourceNode& voice) {
  const Variations enter(build, voice["enter"], leader.key);
  const Variations reaction(build, voice["reaction"], leader.key);
  FavReactionData row{
      .CharacterID = leader.id,
      .EnterMessage_ja = enter.ja,
      .EnterMessage_en = enter.en,
      .EnterMessage_zntw = enter.zh,
      .EnterCharName = enter.speakers,
      .EnterPattern = enter.faces,
      .EnterVariationNum = static_cast<int>(enter.faces.size()),
      .ReactionMessage_ja = reaction.ja,
      .ReactionMessage_en = reaction.en,
      .ReactionMessage_zntw = reaction.zh,
      .ReactionCharName = reaction.speakers,
      .ReactionPattern = reaction.faces,
      .ReactionVariationNum = static_cast<int>(reaction.faces.size()),
      .FavSharedCharacterID = leader.id,
      .CanGetFav100Item = true,
      .Still5CharacterID = leader.id,
      .Still6CharacterID = leader.id,
  };
  // Stills count from 1 but lines from 0: leader 101 with two greetings needs Enter_101_0 and
  // Enter_101_1, and Still_101_1 to Still_101_6.
  for (int still = 1; still <= kStillsPerGroup; ++still)
    row.Stills.push_back(fmt::format("Still_{}_{}", leader.id, still));
  // The interaction scene jumps to a label of its own for every line, and to every still.
  for (int n = 0; n < row.EnterVariationNum; ++n)
    build.Refer("scenario label", fmt::format("Enter_{}_{}", leader.id, n), leader.row.where);
  for (int n = 0; n < row.ReactionVariationNum; ++n)
    build.Refer("scenario label", fmt::format("Reaction_{}_{}", leader.id, n), leader.row.where);
  for (const std::string& still : row.Stills) build.Refer("scenario label", still, leader.row.where);
  return row;
}

}  // namespace

// The target counts even for DoNothing, although the text then leaves it out.
int CharacteristicId(const UnitChar& behaviour) {
  return EnumLocalize::Number(static_cast<int>(behaviour.typeAction), behaviour.typeTarget);
}

Translations ColumnTexts(const SourceNode& row, const std::string& column) {
  return {row[column + "_ja"].Text(), row[column + "_en"].Text(), row[column + "_zh"].Text()};
}

void PublishCastTexts(Build& build, std::span<const CastMember> cast) {
  const SourceNode voices = build.Sources().Load("cast/voices.yaml");
  const SourceNode characteristics = build.Sources().Load("cast/characteristics.yaml");
  // Gathered in a pass of its own, because a leader may come earlier in the cast than the member
  // that makes its group ownable.
  std::set<int> owned_groups;
  for (const CastMember& member : cast) {
    if (member.IsOwnable()) owned_groups.insert(member.group_id);
  }

  FavReactionMaster reactions;
  for (const CastMember& member : cast) {
    build.Errors().Guard(member.row.where, [&] {
      const SourceNode& voice = EntryFor(member.row["voice"], voices);
      AddLines(build, member, voice);
      AddCharacteristic(build, *member.behaviour, characteristics);
      // A group's id is its leader's unit id, so this picks the leaders and passes over the other
      // members.
      if (owned_groups.contains(member.id)) reactions.FavReactionDict[member.id] = Reactions(build, member, voice);
    });
  }
  build.Publish(Destination::Address(MasterConstants::FAV_REACTION_MASTER_ASSET_PATH), ToJson(reactions), voices.where);
}

}  // namespace hexwatch

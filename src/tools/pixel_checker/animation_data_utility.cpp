/*
 * Turns a list of sprite names into per-action frame tables and logs what is wrong with them. Run
 * first gives each action 32 empty slots, then CheckName writes sprite indices into the slots, and
 * CheckActions reports the gaps and trims the tables. The counters and the pieces of the current
 * report line are members shared by these steps, so the order matters. The tables hold positions
 * in the name list, not sprites, and are only meaningful next to a sprite list in the same order.
 */
#include "tools/pixel_checker/animation_data_utility.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/string_utils.h"
#include "engine/render/sprite.h"

namespace hexwatch {
namespace {

// These only open a colour; the message that uses one closes it with its own </color>.
constexpr std::string_view RED = "<color=\"red\">";
constexpr std::string_view ORANGE = "<color=\"orange\">";

// When one of these has no frames it counts as a warning, while other actions count as an error.
bool IsOptional(AnimAction action) {
  using enum AnimAction;
  return action == MELEE_ATK || action == RANGED_ATK || action == SKILL_ATK || action == WEAPON;
}

std::string_view ShortName(AnimAction action) { return CHAR_ANIM_DEFINES::ActionName(action); }

}  // namespace

AnimationNameCheck::AnimationNameCheck(std::vector<std::string> names) : names_(std::move(names)) {}

void AnimationNameCheck::Report(std::string_view line) { LOG_DEBUG("{}", line); }

// The word may stand anywhere within the part, and the lowest-numbered action wins when several
// match.
AnimAction AnimationNameCheck::getAction(std::string_view part) {
  const std::string lower = ToLower(part);
  for (int action = 0; action < CHAR_ANIM_DEFINES::ACTION_NUM; ++action) {
    if (Contains(lower, ShortName(static_cast<AnimAction>(action)))) return static_cast<AnimAction>(action);
  }
  return AnimAction::NONE;
}

std::string AnimationNameCheck::Run(CharacterAnimationData& animationData) {
  animationData.characterScale = 4.5f;
  for (int action = 0; action < CHAR_ANIM_DEFINES::ACTION_NUM; ++action) {
    ActionAnim anim;
    anim.InitDefault(static_cast<AnimAction>(action));
    // -1 marks a slot without a sprite; CheckActions relies on it to find gaps.
    anim.AnimID.assign(MAX_ANM_NUM, -1);
    animationData.DictActionAnim[action] = std::move(anim);
  }
  ErrorNum = WarningNum = spriteID = 0;

  Report("ファイル名チェック：");
  if (names_.empty()) {
    Report(fmt::format("    {}スプライトがありません</color>", RED));  // no sprites at all
    ++ErrorNum;
  }
  // The first name sets the character that the others are compared with: "mira_idle_0" gives
  // "mira". A name without "_" is taken whole.
  std::string character = names_.empty() ? "" : names_.front().substr(0, names_.front().find('_'));
  Report("    キャラクター名：" + character);
  for (const std::string& name : names_) {
    CheckName(name, character, animationData);
    // Counts rejected names too, so that it stays the sprite's index in names_.
    ++spriteID;
  }
  CheckActions(animationData);
  WriteSummary();
  return character;
}

// Reads one name from left to right, switching between action words and frame numbers. An error
// ends this name at once, but frames stored from its earlier groups stay in the table.
void AnimationNameCheck::CheckName(const std::string& name, const std::string& character,
                                   CharacterAnimationData& table) {
  debugLogHead = "    " + name + ": ";
  const std::vector<std::string> parts = Split(name, '_');
  if (parts[0] != character) {
    Report(fmt::format("{}<indent=50%>{}キャラクター名が異常です</color></indent>\n", debugLogHead, RED));
    ++ErrorNum;
    return;
  }
  currentAction = AnimAction::NONE;
  debugLogActions.clear();
  actionNum = animIdNum = action_lines_ = 0;
  bool reading_ids = false;
  for (size_t i = 1; i < parts.size(); ++i) {
    if (reading_ids) {
      // Right after an action word the next part must be a frame, so "move" in "mira_idle_move_1"
      // is reported as a bad frame. Once a frame has been read, a part that is no number falls
      // through and is tried as an action. In "mira_idle_0_1_move_3", "move" gets there after two
      // frames.
      if (ParseFloat(parts[i]) || animIdNum == 0) {
        if (checkActionIdIsError(parts[i], table)) {
          Report(fmt::format("{}<indent=50%>{}アクションIDが異常です</color></indent>\n", debugLogHead, RED));
          ++ErrorNum;
          return;
        }
        continue;
      }
      // Not a frame number, so the next action's word.
    }
    if (checkActionNameIsError(parts[i])) {
      Report(fmt::format("{}<indent=50%>{}アクション名が異常です</color></indent>\n", debugLogHead, RED));
      ++ErrorNum;
      return;
    }
    reading_ids = true;
  }
  // Only a name without any "_" arrives here with no action, since a bad action word has already
  // returned.
  if (actionNum == 0) {
    Report(debugLogHead + "</indent>");
  } else {
    WriteActionLine();
  }
}

bool AnimationNameCheck::checkActionNameIsError(std::string_view part) {
  const AnimAction action = getAction(part);
  if (action == AnimAction::NONE) return true;
  // The line of the previous action is written when the next one starts; CheckName writes the last
  // one.
  if (actionNum > 0) WriteActionLine();
  currentAction = action;
  debugLogActions = fmt::format("<indent=50%>{}</indent>", ShortName(action));
  ++actionNum;
  animIdNum = 0;
  return false;
}

// Needs a current action and a filled table entry, which Run and checkActionNameIsError provide.
// Parsing as a float lets "1.5" be caught as a bad frame instead of being tried as an action word.
// Whole numbers from 0 to 31 pass.
bool AnimationNameCheck::checkActionIdIsError(std::string_view part, CharacterAnimationData& table) {
  const std::optional<float> number = ParseFloat(part);
  // A frame past the table has nowhere to go, so it is as wrong as a negative one.
  if (!number || *number < 0 || std::floor(*number) != *number || *number >= MAX_ANM_NUM) return true;
  const int id = static_cast<int>(*number);
  if (animIdNum == 0) debugLogActions += "<indent=60%>  ID: ";
  debugLogActions += fmt::format("{}, ", id);
  ++animIdNum;
  // When two sprites name the same action and frame, the later one stays.
  table.DictActionAnim[static_cast<int>(currentAction)]->AnimID[id] = spriteID;
  return false;
}

void AnimationNameCheck::WriteActionLine() {
  // Only the first action line of a file carries the file's name.
  Report((action_lines_++ == 0 ? debugLogHead : "") + debugLogActions + "</indent>");
}

void AnimationNameCheck::CheckActions(CharacterAnimationData& table) {
  Report("");
  Report("アクション チェック：");
  for (int index = 0; index < CHAR_ANIM_DEFINES::ACTION_NUM; ++index) {
    const auto action = static_cast<AnimAction>(index);
    Report(fmt::format("    {}：", ShortName(action)));
    std::vector<int>& frames = table.DictActionAnim[index]->AnimID;
    // Finds the last used slot, so unused slots after it are not reported as gaps. With frames 0
    // and 2 filled it is 2, and frame 1 is reported.
    int highest = static_cast<int>(frames.size()) - 1;
    while (highest >= 0 && frames[highest] == -1) --highest;
    if (highest < 0) {
      if (IsOptional(action)) {
        Report(fmt::format("{}        確認: {}が存在しません</color>", ORANGE, ShortName(action)));
        ++WarningNum;
      } else {
        Report(fmt::format("{}        {}が存在しません</color>", RED, ShortName(action)));
        ++ErrorNum;
      }
      // This ends the life of the vector that frames refers to, so nothing below may touch it for
      // this action.
      table.DictActionAnim[index].reset();
      continue;
    }
    for (int frame = 0; frame <= highest; ++frame) {
      if (frames[frame] == -1) {
        Report(fmt::format("{}        ActionID:{:02}が存在しません</color>", RED, frame));
        ++ErrorNum;
      } else {
        Report(fmt::format("        {}  ： {}", frame, names_[frames[frame]]));
      }
    }
    // Numbering from 1 is allowed: then frame 1 becomes the first.
    const int first = frames[0] == -1 ? 1 : 0;
    // With slots 1 to 3 filled, first is 1 and highest is 3, which leaves three entries. A gap in
    // between keeps its -1, so later frames don't move up.
    frames = std::vector<int>(frames.begin() + first, frames.begin() + highest + 1);
  }
}

void AnimationNameCheck::WriteSummary() const {
  // Warnings alone still count as a completed check; only errors change the heading.
  if (ErrorNum == 0) {
    Report("\n<size=150%>チェック完了</size>");
    if (WarningNum > 0) Report(fmt::format("    {}件の確認項目があります。念の為ご確認ください。", WarningNum));
    return;
  }
  Report("");
  Report(fmt::format("{}<size=150%>エラーが<size=200%>{}<size=150%>件あります</color>", RED, ErrorNum));
  Report(fmt::format("{}上記エラーを修正してください</color></size>", RED));
  if (WarningNum > 0) Report(fmt::format("<size=100%>    {}件の確認項目があります。ご確認ください。", WarningNum));
}

std::string AnimationDataUtility::SetupCharacterAnimationData(CharacterAnimationData& animationData,
                                                              const std::vector<std::shared_ptr<Sprite>>& spriteArray) {
  return AnimationNameCheck(getFileNameList(spriteArray)).Run(animationData);
}

std::vector<std::string> AnimationDataUtility::getFileNameList(
    const std::vector<std::shared_ptr<Sprite>>& spriteArray) {
  std::vector<std::string> names;
  names.reserve(spriteArray.size());
  // A null sprite gets an empty name instead of being skipped, which keeps the name positions
  // equal to the sprite positions.
  for (const auto& sprite : spriteArray) names.push_back(sprite ? sprite->name : "");
  return names;
}

bool AnimationDataUtility::isNumber(std::string_view text) { return ParseInt(text).has_value(); }

int AnimationDataUtility::getActionID(std::string_view text) {
  const std::optional<int> id = ParseInt(text);
  // "12" gives 12, while "-3" and "x" give -1.
  return id && *id >= 0 ? *id : -1;
}

}  // namespace hexwatch

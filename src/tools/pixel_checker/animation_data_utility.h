// Builds one unit's sprite animations from the names of its loose sprite files, and writes a check report to the
// debug log on the way: a name is the character, then groups of an action word and its frame numbers, all joined by
// "_" ("mira_idle_0_1_move_3" is frames 0 and 1 of idle and frame 3 of move). Malformed names and missing actions or
// frames are errors, missing optional actions warnings. A bad name never stops the run: the data keeps what could be
// read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/battle/character_animation_data.h"
#include "engine/core/log.h"

namespace hexwatch {

struct Sprite;

// The state of one run over one set of sprites.
class AnimationNameCheck {
 public:
  static constexpr LogSwitches kLog{.D = true};
  static constexpr int MAX_ANM_NUM = 32;  // frames an action can have

  explicit AnimationNameCheck(std::vector<std::string> names);

  // Fills the data and writes the report; answers the character name.
  std::string Run(CharacterAnimationData& animationData);

  // The first action whose word the part holds, in any case; NONE when it holds none.
  static AnimAction getAction(std::string_view part);
  // True when the part names no action; otherwise it becomes the current action.
  bool checkActionNameIsError(std::string_view part);
  // True when the part is no frame number that fits; otherwise the current sprite becomes that frame.
  bool checkActionIdIsError(std::string_view part, CharacterAnimationData& table);

  int ErrorNum = 0;
  int WarningNum = 0;

 private:
  void CheckName(const std::string& name, const std::string& character, CharacterAnimationData& table);
  void WriteActionLine();
  void CheckActions(CharacterAnimationData& table);
  void WriteSummary() const;
  static void Report(std::string_view line);

  std::vector<std::string> names_;
  AnimAction currentAction = AnimAction::NONE;
  std::string debugLogHead;
  std::string debugLogActions;
  int actionNum = 0;
  int animIdNum = 0;
  int spriteID = 0;
  int action_lines_ = 0;  // of the current file
};

class AnimationDataUtility {
 public:
  static std::string SetupCharacterAnimationData(CharacterAnimationData& animationData,
                                                 const std::vector<std::shared_ptr<Sprite>>& spriteArray);
  static std::vector<std::string> getFileNameList(const std::vector<std::shared_ptr<Sprite>>& spriteArray);
  // A whole number, such as "12" or "-3".
  static bool isNumber(std::string_view text);
  // The frame of a text, or -1 when it is negative or not whole.
  static int getActionID(std::string_view text);
};

}  // namespace hexwatch

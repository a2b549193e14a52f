// A scenario chapter: plain text that a writer edits, read into labelled lists of commands. One command to a line;
// a say, an option or a place is followed by its text in the three languages, indented:
//
//   # a comment
//   param syspHero text ""          declares a named parameter: int, bool, float or text, with its first value
//   *tuto_001                       a label: the commands down to the next label are its scenario
//   bg meadow 0.5                   the background, faded in over the seconds given
//   show Left elaine happy 0.3      a character with an expression on a layer; `picture` for a picture by name
//   hide Left 0.3                   `hide all` clears every layer but the background
//   fade out 0.5                    the screen to black, or back (`fade in`)
//   wait 1                          seconds
//   music STORY_CALM_BGM            `music stop`; likewise `ambience NAME` and `se NAME`
//   say elaine                      a page; `say -` is the narrator, `say {syspHero}` a name from a parameter
//     ja: ……灯が、消えてる。
//     en: ...The beacon is out.
//     zh: ……灯火熄灭了。
//   set sysMenuPos 1                a parameter; `set NAME += 1` adds
//   if met == 1 goto tuto_001_b     also !=, <, <=, >, >=
//   goto tuto_001_c
//   choice                          the options that follow, each leading to a label
//   option tuto_001_a
//     ja: 行こう  ...
//   message InputField syspHero     hands a command to the game, which may keep the scenario waiting
//   pause                           stops; the scenario counts as paused
//   end
//
// In a text, {NAME} stands for a parameter's value, which is shown as it stands and never read as mark-up.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hexwatch {

inline constexpr int kNovelLanguages = 3;  // Japanese, English, Chinese.
using NovelText = std::array<std::string, kNovelLanguages>;

// A parameter's value. Its type is fixed by its declaration.
using NovelValue = std::variant<bool, int, float, std::string>;

struct ScenarioOption {
  std::string label;
  NovelText text;
  int line = 0;
};

struct ScenarioCommand {
  std::string name;
  std::vector<std::string> args;
  NovelText text;                       // Of a say.
  std::vector<ScenarioOption> options;  // Of a choice.
  int line = 0;

  // The argument, or the fallback when there are fewer.
  const std::string& Arg(std::size_t index, const std::string& fallback = kNone) const {
    return index < args.size() ? args[index] : fallback;
  }
  float Seconds(std::size_t index) const;

  static inline const std::string kNone;
};

struct Scenario {
  std::string label;
  std::vector<ScenarioCommand> commands;
  int line = 0;
};

struct ScenarioParameter {
  std::string name;
  NovelValue value;
  int line = 0;
};

// What a scenario needs from outside: a background, character, picture, music, effect or ambience.
struct ScenarioAsset {
  enum class Kind { Background, Character, Picture, Music, Effect, Ambience };
  Kind kind;
  std::string name;
  std::string detail;  // A character's expression.
  int line = 0;
};

struct ScenarioChapter {
  // Null when there is no such label.
  const Scenario* Find(std::string_view label) const;
  std::vector<ScenarioAsset> Assets() const;
  // The labels that commands jump to.
  std::vector<std::pair<std::string, int>> Jumps() const;

  std::string name;
  std::vector<Scenario> scenarios;
  std::vector<ScenarioParameter> parameters;
};

struct ScenarioProblem {
  int line = 0;
  std::string message;
};

struct ParsedChapter {
  ScenarioChapter chapter;
  std::vector<ScenarioProblem> problems;
};

// Reads what it can and lists each problem with its line: an unknown command, a missing argument or language, a
// label given twice, a bad parameter. Labels are checked across chapters by CheckScenarioJumps.
ParsedChapter ParseScenarioChapter(std::string_view text, std::string name);

// Jumps to labels that no chapter has, and `set`, `if` and `message` on parameters that none declares.
std::vector<std::pair<std::string, ScenarioProblem>> CheckScenarioChapters(
    const std::vector<ScenarioChapter>& chapters);

// "text" of the value, as a scenario would write it.
std::string NovelValueText(const NovelValue& value);

}  // namespace hexwatch

/*
 * Reads a chapter's text line by line into labelled lists of commands, then answers questions
 * about the result. ParseScenarioChapter runs a ChapterReader, which looks up each command in a
 * table of rules, checks its arguments and appends it under the latest label; the language lines
 * that follow fill the say or option left open before them. Problems are collected with their
 * line, so reading goes on past them to the end of the text. CheckScenarioChapters comes after
 * parsing, when all chapters are at hand, since a jump may lead into another chapter.
 */
#include "engine/novel/scenario.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

// A key's position is the index of its text in a NovelText: "en" fills element 1.
constexpr std::array<std::string_view, kNovelLanguages> kLanguageKeys = {"ja", "en", "zh"};

// How many arguments each command takes, and whether text follows it.
struct CommandRule {
  std::string_view name;
  // Both bounds are inclusive and count the words after the command's name: `show Left elaine
  // happy 0.3` has 4.
  int min_args;
  int max_args;
  bool has_text = false;
};

// CheckArguments and Assets index args without testing the size, relying on the minimums here:
// `if` takes exactly 5, so args[4], its label, exists. Labels and `param` have no rule because
// ReadCommand handles them before the lookup.
constexpr CommandRule kRules[] = {
    {"bg", 1, 2},     {"show", 3, 4},         {"hide", 1, 2},      {"fade", 1, 2},  {"wait", 1, 1}, {"music", 1, 1},
    {"se", 1, 1},     {"ambience", 1, 1},     {"say", 1, 1, true}, {"set", 2, 3},   {"if", 5, 5},   {"goto", 1, 1},
    {"choice", 0, 0}, {"option", 1, 1, true}, {"message", 1, 8},   {"pause", 0, 0}, {"end", 0, 0},
};

constexpr std::string_view kComparisons[] = {"==", "!=", "<", "<=", ">", ">="};

// Null for an unknown name; otherwise a pointer into the constant table, which stays valid.
const CommandRule* FindRule(std::string_view name) {
  const auto* found = std::ranges::find(kRules, name, &CommandRule::name);
  return found == std::end(kRules) ? nullptr : found;
}

// Words separated by blanks; "a quoted text" is one word, without its quotes.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ' || line[at] == '\t') {
      ++at;
    } else if (line[at] == '"') {
      // Without a closing quote the word runs to the end of the line. A quote counts only where a
      // word starts, and "" gives an empty word, so that `param syspHero text ""` still has its
      // three arguments.
      const std::size_t end = line.find('"', at + 1);
      words.emplace_back(line.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
      at = end == std::string_view::npos ? line.size() : end + 1;
    } else {
      const std::size_t end = line.find_first_of(" \t", at);
      words.emplace_back(line.substr(at, end == std::string_view::npos ? end : end - at));
      at = end == std::string_view::npos ? line.size() : end;
    }
  }
  return words;
}

// Empty when the text does not fit the type or the type is unknown. The declared type decides what
// is held: `text 1` gives a string, `int 1` a number.
std::optional<NovelValue> ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") {
    if (auto number = ParseInt(text)) return NovelValue(*number);
  } else if (type == "float") {
    if (auto number = ParseFloat(text)) return NovelValue(*number);
  } else if (type == "bool") {
    if (text == "true" || text == "false") return NovelValue(text == "true");
  } else if (type == "text") {
    return NovelValue(std::string(text));
  }
  return std::nullopt;
}

class ChapterReader {
 public:
  explicit ChapterReader(std::string name) { parsed_.chapter.name = std::move(name); }

  void Read(std::string_view text) {
    int number = 0;
    for (const std::string& raw : Split(text, '\n')) {
      ++number;
      // Taken from the raw line, since trimming removes the indent. An indented line without a
      // language key is still read as a command.
      const bool indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
      const std::string_view line = Trim(raw);
      // Skipped before CloseText is reached, so blank lines and comments may stand between the
      // texts of one say.
      if (line.empty() || line[0] == '#') continue;
      if (indented && IsLanguageLine(line)) {
        ReadLanguage(line, number);
      } else {
        // Must come before ReadCommand, which may grow the vector that open_text_ points into.
        CloseText();
        ReadCommand(line, number);
      }
    }
    // No command follows the last say or option, so its missing languages are reported here.
    CloseText();
  }

  // Moves the result out, so call it once, after Read.
  ParsedChapter Take() { return std::move(parsed_); }

 private:
  static bool IsLanguageLine(std::string_view line) {
    return std::ranges::any_of(kLanguageKeys, [&](std::string_view key) {
      return line.size() > key.size() && line.starts_with(key) && line[key.size()] == ':';
    });
  }

  void Complain(int line, std::string message) { parsed_.problems.push_back({line, std::move(message)}); }

  void ReadCommand(std::string_view line, int number) {
    if (line[0] == '*') return ReadLabel(line.substr(1), number);
    std::vector<std::string> words = Words(line);
    // A copy, because the erase below shifts the arguments down: `wait 1` leaves the name "wait"
    // and the words {"1"}.
    const std::string name = words.front();
    words.erase(words.begin());
    if (name == "param") return ReadParameter(words, number);
    const CommandRule* rule = FindRule(name);
    if (!rule) return Complain(number, fmt::format("unknown command \"{}\"", name));
    if (std::ssize(words) < rule->min_args || std::ssize(words) > rule->max_args) {
      return Complain(number, fmt::format("\"{}\" takes {} to {} arguments", name, rule->min_args, rule->max_args));
    }
    // Parameters have been dealt with above, so they may be declared before the first label; other
    // commands need a scenario to go into.
    if (parsed_.chapter.scenarios.empty()) return Complain(number, "a command before the first label");
    ScenarioCommand command{.name = name, .args = std::move(words), .line = number};
    if (!CheckArguments(command)) return;
    std::vector<ScenarioCommand>& commands = parsed_.chapter.scenarios.back().commands;
    // An option is stored inside its choice and not as a command, so the choice stays last in the
    // list and the next option finds it there. Any other command in between ends the choice.
    if (name == "option") {
      if (commands.empty() || commands.back().name != "choice") return Complain(number, "an option outside a choice");
      commands.back().options.push_back({.label = command.args[0], .line = number});
      open_text_ = &commands.back().options.back().text;
    } else {
      commands.push_back(std::move(command));
      if (rule->has_text) open_text_ = &commands.back().text;
    }
    open_line_ = number;
  }

  // Expects the number of arguments to have been checked against the rule already.
  bool CheckArguments(const ScenarioCommand& command) {
    const auto fail = [&](std::string message) {
      Complain(command.line, std::move(message));
      return false;
    };
    const std::string& name = command.name;
    const auto seconds_at = [&](std::size_t index) {
      // A duration left out passes. Text that is no number becomes -1 and fails just as a negative
      // number does.
      return index >= command.args.size() || ParseFloat(command.args[index]).value_or(-1) >= 0;
    };
    if ((name == "bg" && !seconds_at(1)) || (name == "show" && !seconds_at(3)) || (name == "hide" && !seconds_at(1)) ||
        (name == "fade" && !seconds_at(1)) || (name == "wait" && !seconds_at(0))) {
      return fail(fmt::format("\"{}\" needs a number of seconds of 0 or more", name));
    }
    if (name == "fade" && command.args[0] != "in" && command.args[0] != "out") {
      return fail("a fade goes \"in\" or \"out\"");
    }
    // `if met == 1 goto tuto_001_b` has the arguments met, ==, 1, goto, tuto_001_b, so the
    // comparison is at 1 and the fixed word at 3.
    if (name == "if" &&
        (std::ranges::find(kComparisons, command.args[1]) == std::end(kComparisons) || command.args[3] != "goto")) {
      return fail("write \"if NAME == VALUE goto LABEL\"");
    }
    // Two arguments assign a value; with three, the middle one has to be the adding sign.
    if (name == "set" && command.args.size() == 3 && command.args[1] != "+=") return fail("write \"set NAME += 1\"");
    return true;
  }

  void ReadLabel(std::string_view label, int number) {
    label = Trim(label);
    if (label.empty() || Contains(label, " ")) return Complain(number, "a label is one word after \"*\"");
    // Looks only at the labels read so far in this chapter.
    if (parsed_.chapter.Find(label)) return Complain(number, fmt::format("the label \"{}\" is given twice", label));
    parsed_.chapter.scenarios.push_back({.label = std::string(label), .line = number});
  }

  void ReadParameter(const std::vector<std::string>& words, int number) {
    if (words.size() != 3) return Complain(number, "write \"param NAME int|bool|float|text VALUE\"");
    const std::optional<NovelValue> value = ParseValue(words[1], words[2]);
    if (!value) return Complain(number, fmt::format("\"{}\" is not a value of type {}", words[2], words[1]));
    parsed_.chapter.parameters.push_back({words[0], *value, number});
  }

  void ReadLanguage(std::string_view line, int number) {
    if (!open_text_) return Complain(number, "a text that follows no say or option");
    // Splits at the first colon, so the text itself may contain more of them.
    const std::size_t colon = line.find(':');
    // The key is certain to be found, because Read passes only lines that IsLanguageLine accepted.
    const auto index = std::ranges::find(kLanguageKeys, line.substr(0, colon)) - kLanguageKeys.begin();
    std::string& text = (*open_text_)[index];
    // A repeated key continues the text on a new line: `ja: a` and then `ja: b` give a and b on
    // two lines.
    if (!text.empty()) text += '\n';
    text += Trim(line.substr(colon + 1));
  }

  void CloseText() {
    if (!open_text_) return;
    // Each missing language is a problem of its own, at the line of the say or option: with `ja:`
    // alone, both en and zh are listed.
    for (int language = 0; language < kNovelLanguages; ++language) {
      if ((*open_text_)[language].empty())
        Complain(open_line_, fmt::format("no text in \"{}\"", kLanguageKeys[language]));
    }
    open_text_ = nullptr;
  }

  ParsedChapter parsed_;
  // Null while no text is expected. It points into parsed_, so it has to be cleared before more
  // commands or options are added.
  NovelText* open_text_ = nullptr;
  int open_line_ = 0;
};

}  // namespace

// An argument that is not a number counts as 0.
float ScenarioCommand::Seconds(std::size_t index) const { return ParseFloat(Arg(index)).value_or(0); }

// The pointer leads into `scenarios` and lasts only while that vector is unchanged.
const Scenario* ScenarioChapter::Find(std::string_view label) const {
  const auto found = std::ranges::find(scenarios, label, &Scenario::label);
  return found == scenarios.end() ? nullptr : &*found;
}

// In the order of the commands, with an asset listed again for each use.
std::vector<ScenarioAsset> ScenarioChapter::Assets() const {
  using Kind = ScenarioAsset::Kind;
  std::vector<ScenarioAsset> assets;
  for (const Scenario& scenario : scenarios) {
    for (const ScenarioCommand& command : scenario.commands) {
      const auto add = [&](Kind kind, const std::string& name, const std::string& detail = {}) {
        // `music stop` and `ambience stop` silence something and need no asset.
        if (name != "stop") assets.push_back({kind, name, detail, command.line});
      };
      if (command.name == "bg") add(Kind::Background, command.args[0]);
      if (command.name == "show") {
        // `show Left elaine happy` asks for the character elaine with the detail happy. In `show
        // Left picture map` the second argument is only a marker, and the name is the third, map.
        add(command.args[1] == "picture" ? Kind::Picture : Kind::Character,
            command.args[1] == "picture" ? command.args[2] : command.args[1], command.args[2]);
      }
      if (command.name == "music") add(Kind::Music, command.args[0]);
      if (command.name == "se") add(Kind::Effect, command.args[0]);
      if (command.name == "ambience") add(Kind::Ambience, command.args[0]);
    }
  }
  return assets;
}

// Each label comes with the line of its goto, if or option, so that a problem can be reported
// there.
std::vector<std::pair<std::string, int>> ScenarioChapter::Jumps() const {
  std::vector<std::pair<std::string, int>> jumps;
  for (const Scenario& scenario : scenarios) {
    for (const ScenarioCommand& command : scenario.commands) {
      if (command.name == "goto") jumps.emplace_back(command.args[0], command.line);
      if (command.name == "if") jumps.emplace_back(command.args[4], command.line);
      for (const ScenarioOption& option : command.options) jumps.emplace_back(option.label, option.line);
    }
  }
  return jumps;
}

ParsedChapter ParseScenarioChapter(std::string_view text, std::string name) {
  ChapterReader reader(std::move(name));
  reader.Read(text);
  return reader.Take();
}

std::vector<std::pair<std::string, ScenarioProblem>> CheckScenarioChapters(
    const std::vector<ScenarioChapter>& chapters) {
  // Names from all chapters are gathered before any is checked; otherwise a jump to a later
  // chapter would be reported as missing.
  std::set<std::string, std::less<>> labels;
  std::set<std::string, std::less<>> parameters;
  for (const ScenarioChapter& chapter : chapters) {
    for (const Scenario& scenario : chapter.scenarios) labels.insert(scenario.label);
    for (const ScenarioParameter& parameter : chapter.parameters) parameters.insert(parameter.name);
  }
  std::vector<std::pair<std::string, ScenarioProblem>> problems;
  for (const ScenarioChapter& chapter : chapters) {
    for (const auto& [label, line] : chapter.Jumps()) {
      if (!labels.contains(label)) problems.push_back({chapter.name, {line, fmt::format("no label \"{}\"", label)}});
    }
    for (const Scenario& scenario : chapter.scenarios) {
      for (const ScenarioCommand& command : scenario.commands) {
        if ((command.name == "set" || command.name == "if") && !parameters.contains(command.args[0])) {
          problems.push_back({chapter.name, {command.line, fmt::format("no parameter \"{}\"", command.args[0])}});
        }
      }
    }
  }
  return problems;
}

std::string NovelValueText(const NovelValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, bool>) {
          // The same words that ParseValue accepts for a bool.
          return held ? "true" : "false";
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

}  // namespace hexwatch

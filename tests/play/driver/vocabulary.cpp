/*
 * Turns the words of a script into actions, tests and texts by looking names up in four maps,
 * which the topics fill while the vocabulary is built. Run acts at once, while ParseCondition only
 * parses and hands back a test that can be asked again and again, reading the game anew each time.
 * Such a test answers an empty string when it holds and a reason when it does not. Expand instead
 * reads its values immediately and puts them into the line as text.
 */
#include "play/driver/vocabulary.h"

#include <compare>

#include "engine/core/string_utils.h"

namespace hexwatch::play {
namespace {

// Numbers compare as numbers, anything else as text.
bool Holds(const std::string& left, const std::string& relation, const std::string& right) {
  // Comes before any number is parsed, so "105" has "5" holds as text.
  if (relation == "has") return Contains(left, right);
  std::partial_ordering order = left <=> right;
  // Whole numbers are tried before floats, so that large ones compare exactly. As text, "10" would
  // come before "9".
  if (const auto a = ParseInt64(left), b = ParseInt64(right); a && b) {
    order = *a <=> *b;
  } else if (const auto x = ParseFloat(left), y = ParseFloat(right); x && y) {
    order = *x <=> *y;
  }
  if (relation == "=") return order == 0;
  if (relation == "!=") return order != 0;
  if (relation == "<") return order < 0;
  if (relation == "<=") return order <= 0;
  if (relation == ">") return order > 0;
  if (relation == ">=") return order >= 0;
  throw ScriptFailure(fmt::format("'{}' is not a comparison", relation));
}

}  // namespace

Vocabulary::Vocabulary(PlayServer& server) {
  AddServerWords(*this, server);
  AddBattleWords(*this);
  AddCharactersWords(*this);
  AddFlowWords(*this);
  AddOutgameWords(*this);
  AddGachaWords(*this);
  AddPartyWords(*this);
  AddPointerWords(*this);
  AddScreenWords(*this);
  AddHomeWords(*this);
  AddMonkeyWords(*this);
  AddStoryWords(*this);
  AddToolWords(*this);
  AddSelectWords(*this);
  AddMemoryWords(*this);
}

void Vocabulary::Run(Playthrough& play, Words& words) const {
  const std::string name = words.Take();
  const auto command = commands.find(name);
  if (command == commands.end()) throw ScriptFailure(fmt::format("there is no command '{}'", name));
  command->second(play, words);
  // Checked last, because only the command knows how many words it takes.
  words.ExpectEnd();
}

Playthrough::Obstacle Vocabulary::ParseCondition(Words& words) const {
  Playthrough::Obstacle first = ParseOneCondition(words);
  if (!words.TakeIf("or")) return first;
  // The rest is parsed now but tested only when the first fails. "a or b or c" nests to the right,
  // as a or (b or c).
  return [first = std::move(first), other = ParseCondition(words)] {
    std::string reason = first();
    if (reason.empty()) return reason;
    const std::string other_reason = other();
    return other_reason.empty() ? other_reason : reason + ", and " + other_reason;
  };
}

Playthrough::Obstacle Vocabulary::ParseOneCondition(Words& words) const {
  // Binds tighter than "or": "not a or b" means (not a) or b.
  if (words.TakeIf("not")) {
    return [inner = ParseOneCondition(words)] { return std::string(inner().empty() ? "that is so" : ""); };
  }
  const std::string name = words.Take();
  if (const auto condition = conditions.find(name); condition != conditions.end()) return condition->second(words);

  const auto value = values.find(name);
  if (value == values.end()) throw ScriptFailure(fmt::format("there is no condition or value '{}'", name));
  // The value must take its own arguments first; the next two words are then the relation and the
  // text.
  const std::function<std::string()> read = value->second(words);
  const std::string relation = words.Take();
  const std::string wanted = words.Take();
  return [=] {
    const std::string found = read();
    return Holds(found, relation, wanted) ? std::string() : fmt::format("it is \"{}\"", found);
  };
}

std::string Vocabulary::Expand(std::string line) const {
  for (std::size_t start = line.find("$("); start != std::string::npos; start = line.find("$(")) {
    const std::size_t end = line.find(')', start);
    if (end == std::string::npos) throw ScriptFailure("a $( is not closed");
    // The innermost first, so that one value can be an argument of another.
    const std::size_t inner = line.rfind("$(", end);
    // In "$(ui 5)" inner is 0 and end is 6, so the four characters "ui 5" are parsed, and all
    // seven are replaced below.
    Words words(std::string_view(line).substr(inner + 2, end - inner - 2));
    const std::string name = words.Take();
    const auto value = values.find(name);
    if (value == values.end()) throw ScriptFailure(fmt::format("there is no value '{}'", name));
    const std::function<std::string()> read = value->second(words);
    words.ExpectEnd();
    line.replace(inner, end + 1 - inner, read());
  }
  return line;
}

std::optional<Vec2> Vocabulary::ParsePlace(const std::string& word) const {
  // Only the first colon splits, so an argument may hold further colons.
  const std::size_t colon = word.find(':');
  const auto place = colon == std::string::npos ? places.end() : places.find(word.substr(0, colon));
  return place == places.end() ? std::nullopt : std::optional(place->second(word.substr(colon + 1)));
}

Vec2 ParsePair(const std::string& text) {
  Words numbers(ReplaceAll(text, ",", " "));
  const float x = numbers.TakeNumber();
  return {x, numbers.TakeNumber()};
}

}  // namespace hexwatch::play

// Everything that a script can say. Each topic adds its words in a file of its own.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/geometry.h"
#include "play/driver/playthrough.h"

namespace hexwatch::play {

struct Vocabulary {
  // Takes its arguments and answers a test, which says what is amiss, or nothing when the condition holds.
  using ConditionParser = std::function<Playthrough::Obstacle(Words&)>;
  // Takes its arguments and answers a way to read the value.
  using ValueParser = std::function<std::function<std::string()>(Words&)>;

  // All topics.
  explicit Vocabulary(PlayServer& server);
  Vocabulary(const Vocabulary&) = delete;

  void Run(Playthrough& play, Words& words) const;
  // "[not] CONDITION ..." or "VALUE ... OPERATOR TEXT", and more of them after "or", of which one must hold.
  Playthrough::Obstacle ParseCondition(Words& words) const;
  // Each "$(VALUE ...)" in the line becomes what that value reads now, so that a line can name a text in the game's
  // language: `expect text Label = "$(ui 97203)"`. One can be the argument of another: `$(ui 27001 "$(unit 3010)")`.
  std::string Expand(std::string line) const;
  // "KIND:ARGUMENT" in screen pixels; nothing when `word` is not of that form, and so names an object.
  std::optional<Vec2> ParsePlace(const std::string& word) const;

  std::map<std::string, std::function<void(Playthrough&, Words&)>> commands;
  std::map<std::string, ConditionParser> conditions;
  std::map<std::string, ValueParser> values;
  std::map<std::string, std::function<Vec2(const std::string& argument)>> places;

 private:
  Playthrough::Obstacle ParseOneCondition(Words& words) const;
};

void AddBattleWords(Vocabulary& vocabulary);
void AddCharactersWords(Vocabulary& vocabulary);
void AddFlowWords(Vocabulary& vocabulary);
void AddOutgameWords(Vocabulary& vocabulary);
void AddGachaWords(Vocabulary& vocabulary);
void AddPartyWords(Vocabulary& vocabulary);
void AddPointerWords(Vocabulary& vocabulary);
void AddScreenWords(Vocabulary& vocabulary);
void AddServerWords(Vocabulary& vocabulary, PlayServer& server);
void AddHomeWords(Vocabulary& vocabulary);
void AddMemoryWords(Vocabulary& vocabulary);
void AddMonkeyWords(Vocabulary& vocabulary);
void AddStoryWords(Vocabulary& vocabulary);
void AddToolWords(Vocabulary& vocabulary);
void AddSelectWords(Vocabulary& vocabulary);

// "X,Y"
Vec2 ParsePair(const std::string& text);

}  // namespace hexwatch::play

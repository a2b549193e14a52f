// How a battle went, and the stars that it earns. The game keeps it for the result screen (HandOver::KeepResultData),
// and the server grades a stage by the same rule.
#pragma once

namespace hexwatch {

struct KeepResultData {
  // From 0 to 4.
  int GetStarNum() const {
    constexpr int kChallengeStars = 4;
    if (IsGameOver) return 0;
    if (Is4StarChallenge) return kChallengeStars;
    return 1 + (IsNoDamage ? 1 : 0) + (IsNoUnitDeath ? 1 : 0);
  }

  bool IsGameOver = false;
  bool Is4StarChallenge = false;
  bool IsNoDamage = false;
  bool IsNoUnitDeath = false;
  bool IsFirstClear = false;
  bool IsFirstStar3Clear = false;
  bool IsFirstStar4Clear = false;
};

}  // namespace hexwatch

// The designers' Japanese labels for unit classes, tags, regions, roles and traits. Screens show localised texts
// instead. "予備" and a number marks a reserved place.
#pragma once

#include <array>
#include <string_view>

namespace hexwatch {

// Four tables of one length, 31 places each. A label is known only by its index, so a new one
// takes over a reserved place and the others must not move. Too many labels fail to compile; too
// few compile and leave empty labels at the end.
struct CharacterMasterDefines {
  using Labels = std::array<std::string_view, 31>;

  // The number in a reserved label is not its index: the reserve starts at index 9 with "予備 2" and
  // ends at index 30 with "予備 23", 7 behind throughout.
  static constexpr Labels CLASS_TEXT = {
      "ヴァンガード", "ファイター", "ガード",  "キャスター", "シューター", "ヒーラー", "サポーター", "ストレンジャー",
      "おまかせ",     "予備 2",     "予備 3",  "予備 4",     "予備 5",     "予備 6",   "予備 7",     "予備 8",
      "予備 9",       "予備 10",    "予備 11", "予備 12",    "予備 13",    "予備 14",  "予備 15",    "予備 16",
      "予備 17",      "予備 18",    "予備 19", "予備 20",    "予備 21",    "予備 22",  "予備 23"};
  static constexpr Labels TAG_TEXT = {
      "主人公",       "騎士団",     "人間",     "ドラゴン", "ドワーフ", "亜人",    "獣人",   "コボルト",
      "ミノタウロス", "ホークマン", "ロボット", "虎人",     "アヌビス", "風神",    "雷神",   "海賊",
      "予備 1",       "予備 2",     "予備 3",   "予備 4",   "予備 5",   "予備 6",  "予備 7", "予備 8",
      "予備 9",       "予備 10",    "予備 11",  "予備 12",  "予備 13",  "予備 14", "予備 15"};
  // Labels count from 1 but indices from 0: "地域 1" is at index 0 and "地域 9" at index 8.
  static constexpr Labels BELONGS_TEXT = {"地域 1",  "地域 2",  "地域 3",  "地域 4",  "地域 5",  "地域 6",  "地域 7",
                                          "地域 8",  "地域 9",  "在野",    "海",      "予備 1",  "予備 2",  "予備 3",
                                          "予備 4",  "予備 5",  "予備 6",  "予備 7",  "予備 8",  "予備 9",  "予備 10",
                                          "予備 11", "予備 12", "予備 13", "予備 14", "予備 15", "予備 16", "予備 17",
                                          "予備 18", "予備 19", "予備 20"};
  // Indices are not shared with TAG_TEXT even for the same word: "ロボット" is 14 here and 10 there.
  static constexpr Labels RECRUITMENT_TEXT = {
      "近距離",   "遠距離",  "支援",    "治療",    "爆発力",  "初期",    "COST回復", "火力",
      "範囲攻撃", "防御",    "減速",    "生存",    "牽制",    "弱化",    "ロボット", "予備 2",
      "予備 3",   "予備 4",  "予備 5",  "予備 6",  "予備 7",  "予備 8",  "予備 9",   "予備 10",
      "予備 11",  "予備 12", "予備 13", "予備 14", "予備 15", "予備 16", "予備 17"};
};

struct UnitDefines {
  // Index 0 holds only a dash, so the described traits start at 1. Blocking runs downwards: index
  // 5 blocks three enemies, index 6 two.
  static constexpr std::array<std::string_view, 9> CHARACTERISTIC = {"-",
                                                                     "最も体力の割合が低い味方を回復する",
                                                                     "最も体力の割合が低い味方３体まで同時に回復する",
                                                                     "空中の敵を優先して攻撃する",
                                                                     "マスにいる全ての敵を同時に攻撃する",
                                                                     "敵を３体までブロックできる",
                                                                     "敵を２体までブロックできる",
                                                                     "敵を倒す度にコスト＋１",
                                                                     "撤退時にコストを返却"};
};

}  // namespace hexwatch

// The tables that only the server reads. Their sources are content/server/*.yaml, where each is explained.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch::server {

// One text in the three languages.
struct Phrase {
  const std::string& In(std::string_view lang) const { return lang == "ja" ? ja : lang == "zh" ? zh : en; }

  std::string ja;
  std::string en;
  std::string zh;
  FIELDS(ja, en, zh)
};

struct Gift {
  int item_id = 0;
  int qty = 0;
  int valid_days = 0;  // 0: it never expires.
  FIELDS(item_id, qty, valid_days)
};

struct NewPlayerTable {
  std::vector<int> units;  // Besides the hero.
  std::vector<std::vector<int>> parties;
  Phrase party_name;  // "{0}" is the party's number.
  std::vector<Gift> gifts;
  FIELDS(units, parties, party_name, gifts)
};

struct ComputerUnit {
  int unit_id = 0;
  int level = 1;
  int promotion_num = 0;
  int limit_break_num = 0;
  int skill_level = 1;
  FIELDS(unit_id, level, promotion_num, limit_break_num, skill_level)
};

struct ComputerPlayerRow {
  std::string uuid;
  Phrase name;
  Phrase comment;
  int level = 1;
  int unit_count = 0;
  int minutes_away = 0;
  std::string created_at;
  bool follows_newcomers = false;
  ComputerUnit partner;
  ComputerUnit supporter;
  FIELDS(uuid, name, comment, level, unit_count, minutes_away, created_at, follows_newcomers, partner, supporter)
};

// Something that every player gets once, on logging in within its period.
struct GiveawayRow {
  int id = 0;
  std::string available_start;
  std::string available_end;
  std::vector<Gift> gifts;
  FIELDS(id, available_start, available_end, gifts)
};

// A giveaway that waits in the mail box.
struct MailRow : GiveawayRow {
  Phrase title;
  Phrase text;
  int keep_days = 0;  // 0: it waits for ever.
  DERIVED_FIELDS(GiveawayRow, title, text, keep_days)
};

struct GachaTier {
  int rarity = 0;
  float percent = 0;
  FIELDS(rarity, percent)
};

// What a draw can give.
struct GachaPool {
  std::string name;  // A banner whose rate page is "rates/NAME" draws from it.
  Phrase title;
  std::vector<int> tickets;  // These items draw from this pool on whatever banner.
  std::vector<GachaTier> tiers;
  std::vector<int> featured;
  float featured_percent = 0;  // Of their tier.
  std::vector<int> excluded;
  FIELDS(name, title, tickets, tiers, featured, featured_percent, excluded)
};

struct ServerTables {
  NewPlayerTable new_player;
  std::vector<ComputerPlayerRow> computer_players;
  std::vector<GiveawayRow> giveaways;
  std::vector<MailRow> mails;
  std::vector<GachaPool> gacha_pools;
  FIELDS(new_player, computer_players, giveaways, mails, gacha_pools)
};

}  // namespace hexwatch::server

// Rows that many of the game server's replies share, and that the player data and the master data keep. Dates are UTC
// texts "yyyy-MM-dd HH:mm:ss", empty when not set.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

// Marks envelopes and their payloads.
struct IApiResponse {};

enum class UnitID : int;

// One unit that the player owns.
struct ApiResponseUnitData {
  UnitID UnitId() const { return static_cast<UnitID>(unit_id); }

  int id = 0;  // The server's record id.
  int unit_id = 0;
  int like = 0;
  int exp = 0;
  int bonds = 0;
  int possession = 0;
  int promotion_num = 0;
  int limit_break_num = 0;
  std::string skill_levels;  // "a,b,c"
  int favorite = 0;
  FIELDS(id, unit_id, like, exp, bonds, possession, promotion_num, limit_break_num, skill_levels, favorite)
};

// One lot of the inventory: all of an item that expires at the same time.
struct ApiResponseItemData {
  int id = 0;
  int item_id = 0;
  std::string expiring;
  int qty = 0;
  FIELDS(id, item_id, expiring, qty)
};

// A lot as mails carry it.
struct ApiResponseAttachedItem {
  int id = 0;
  int item_id = 0;
  int qty = 0;
  std::string expiring;
  FIELDS(id, item_id, qty, expiring)
};

struct ApiResponsePartyData {
  int id = 0;
  std::string name;
  int number = 0;
  std::string unit_list;  // Unit ids joined by ",".
  FIELDS(id, name, number, unit_list)
};

// An amount gained.
struct ApiResponseRewardData {
  int item_id = 0;
  int qty = 0;
  FIELDS(item_id, qty)
};

// Another player's unit.
struct ApiResponseFriendUnit {
  UnitID UnitId() const { return static_cast<UnitID>(unit_id); }

  int id = 0;
  int unit_id = 0;
  int like = 0;
  int exp = 0;
  int bonds = 0;
  int promotion_num = 0;
  int limit_break_num = 0;
  std::string skill_levels;
  int set_skill = 0;  // Counted from 1.
  FIELDS(id, unit_id, like, exp, bonds, promotion_num, limit_break_num, skill_levels, set_skill)
};

// One square of a log-in bonus card.
struct ApiResponseLoginSheetData {
  int id = 0;
  int master_login_bonus_id = 0;
  int stamp_square_num = 0;  // Counted from 1.
  int rewards_pack_rec_id = 0;
  int acquired = 0;
  int acquired_count = 0;
  std::string updated_at;
  FIELDS(id, master_login_bonus_id, stamp_square_num, rewards_pack_rec_id, acquired, acquired_count, updated_at)
};

struct ApiResponseLoginSheets {
  int master_login_bonus_id = 0;
  std::vector<ApiResponseLoginSheetData> login_sheet;
  FIELDS(master_login_bonus_id, login_sheet)
};

// The mail box, which the master data keeps.
struct ApiResponseMailData {
  int id = 0;
  std::string title;
  std::string icon;
  std::string description;
  std::string created_at;
  std::string limit_date;
  std::string received_date;                   // Empty while unread.
  std::vector<ApiResponseAttachedItem> items;  // Amounts to be gained.
  FIELDS(id, title, icon, description, created_at, limit_date, received_date, items)
};

struct ApiResponseMail : IApiResponse {
  std::vector<ApiResponseMailData> mails;
  FIELDS(mails)
};

}  // namespace hexwatch

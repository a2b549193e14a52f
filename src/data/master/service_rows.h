// The rows of the server's masters around the battles: items, gacha, announcements, events, the shop and log-in
// bonuses. Field names are the keys on the wire. Dates read "2026-04-01 04:00:00"; an empty or all-zero one is an open
// bound.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

// One item. What the three params mean depends on its categories.
struct ApiResponseMasterItemData {
  int id = 0;
  int rarity = 0;
  int major_category = 0;
  int middle_category = 0;
  int param = 0;
  int param2 = 0;
  std::string param3;
  std::string available_start;
  std::string available_end;
  FIELDS(id, rarity, major_category, middle_category, param, param2, param3, available_start, available_end)

  // In the player's language; empty when there is no such text.
  std::string Name() const;
  std::string InfoText() const;
  std::string FlavorText() const;
};

// One gacha banner, with up to eight ways to pay for its draws.
struct ApiResponseMasterGachaHousingData {
  std::string housing_id;
  std::string start_date;
  std::string end_date;
  int item_id_1 = 0, item_id_2 = 0, item_id_3 = 0, item_id_4 = 0;
  int item_id_5 = 0, item_id_6 = 0, item_id_7 = 0, item_id_8 = 0;
  int item_cost_1 = 0, item_cost_2 = 0, item_cost_3 = 0, item_cost_4 = 0;
  int item_cost_5 = 0, item_cost_6 = 0, item_cost_7 = 0, item_cost_8 = 0;
  int item_number_1 = 0, item_number_2 = 0, item_number_3 = 0, item_number_4 = 0;
  int item_number_5 = 0, item_number_6 = 0, item_number_7 = 0, item_number_8 = 0;
  int sort_id = 0;
  std::string gacha_type;
  int pull_type = 0;
  std::string ratio_url;  // The page of the draw rates.
  FIELDS(housing_id, start_date, end_date, item_id_1, item_id_2, item_id_3, item_id_4, item_id_5, item_id_6, item_id_7,
         item_id_8, item_cost_1, item_cost_2, item_cost_3, item_cost_4, item_cost_5, item_cost_6, item_cost_7,
         item_cost_8, item_number_1, item_number_2, item_number_3, item_number_4, item_number_5, item_number_6,
         item_number_7, item_number_8, sort_id, gacha_type, pull_type, ratio_url)
};

// One announcement.
struct ApiResponseMasterAnnounce {
  int id = 0;
  std::string update_date;
  int tab = 0;
  int priority = 0;
  std::string valid_period_start;
  std::string valid_period_end;
  std::string title_ja, title_en, title_zh;
  std::string url_ja, url_en, url_zh;
  FIELDS(id, update_date, tab, priority, valid_period_start, valid_period_end, title_ja, title_en, title_zh, url_ja,
         url_en, url_zh)
};

// One banner of the home screen.
struct ApiResponseMasterHomeBanner {
  int id = 0;
  int type = 0;
  int index = 0;      // Display order.
  int boot_type = 0;  // What a tap opens.
  std::string boot_param1, boot_param2, boot_param3;
  std::string img;
  std::string available_start;
  std::string available_end;
  int valid = 0;
  FIELDS(id, type, index, boot_type, boot_param1, boot_param2, boot_param3, img, available_start, available_end, valid)
};

// One event, with the periods of its stages and of its exchange.
struct ApiResponseMasterEvent {
  int id = 0;
  int story_category_id = 0;
  int story_id = 0;
  int token_item_id = 0;
  std::string available_start;
  std::string available_end;
  std::string exchanging_available_start;
  std::string exchanging_available_end;
  std::string exchange_text_ja, exchange_text_en, exchange_text_zh;
  std::string description_text_ja, description_text_en, description_text_zh;
  FIELDS(id, story_category_id, story_id, token_item_id, available_start, available_end, exchanging_available_start,
         exchanging_available_end, exchange_text_ja, exchange_text_en, exchange_text_zh, description_text_ja,
         description_text_en, description_text_zh)
};

// When one stage of an event opens.
struct ApiResponseMasterEventStage {
  int event_id = 0;
  int story_chapter_id = 0;
  std::string stage_available_start;
  FIELDS(event_id, story_chapter_id, stage_available_start)
};

// One offer of an event's exchange.
struct ApiResponseMasterEventExchangeItem {
  int event_id = 0;
  int sort = 0;
  int reward_item_id = 0;
  int reward_item_qty = 0;
  int necessary_item_id = 0;
  int necessary_item_qty = 0;
  int max_exchange_count = 0;
  std::string available_start;
  int display_order = 0;
  FIELDS(event_id, sort, reward_item_id, reward_item_qty, necessary_item_id, necessary_item_qty, max_exchange_count,
         available_start, display_order)
};

// One item that a product grants.
struct ProductItemData {
  int id = 0;
  int group_id = 0;
  int item_id = 0;
  int amount = 0;
  int valid_days = 0;
  bool is_free_stone = false;
  FIELDS(id, group_id, item_id, amount, valid_days, is_free_stone)
};

// One text of a product in one language.
struct ProductLangData {
  std::string lang;
  int resource_type = 0;  // Which text it is.
  std::string resource_text;
  FIELDS(lang, resource_type, resource_text)
};

// One shop product.
struct ApiResponseMasterShopProduct {
  int id = 0;
  int category_id = 0;
  std::string name;
  int platform_type = 0;
  int price = 0;
  std::string explanation;
  std::string image_file;
  int item_group_id = 0;
  int after_purchase_id = 0;
  int product_type = 0;
  bool open = false;
  int layout_order = 0;
  std::string start_time;
  std::string end_time;
  std::vector<ProductItemData> items;
  std::vector<ProductLangData> lang;
  FIELDS(id, category_id, name, platform_type, price, explanation, image_file, item_group_id, after_purchase_id,
         product_type, open, layout_order, start_time, end_time, items, lang)
};

// One recommendation banner of the shop.
struct ApiResponseMasterShopRecommend {
  int id = 0;
  int index = 0;
  std::string banner;
  int product_id = 0;
  FIELDS(id, index, banner, product_id)
};

// The shop host's pictures for the three lines of one situation. These rows are made from ShopReactionMaster.
struct ApiResponseMasterShopReaction {
  int situation_id = 0;
  std::string image_filename1, image_filename2, image_filename3;
  FIELDS(situation_id, image_filename1, image_filename2, image_filename3)
};

// One log-in bonus card.
struct ApiResponseMasterLoginBonus {
  int id = 0;
  int type = 0;
  int priority = 0;
  int product_id = 0;
  int repeat_count = 0;
  int days = 0;
  int emphasis_day1 = 0, emphasis_day2 = 0, emphasis_day3 = 0;
  int rewards_pack_id = 0;
  std::string available_start;
  std::string available_end;
  std::string img_title;
  std::string img_back_ground;
  std::string comment;
  FIELDS(id, type, priority, product_id, repeat_count, days, emphasis_day1, emphasis_day2, emphasis_day3,
         rewards_pack_id, available_start, available_end, img_title, img_back_ground, comment)
};

// The rewards of one square of a log-in bonus card.
struct ApiResponseMasterLoginRewardsPacks {
  int id = 0;
  int pack_id = 0;
  int item_id_1 = 0, qty_1 = 0;
  int item_id_2 = 0, qty_2 = 0;
  int item_id_3 = 0, qty_3 = 0;
  int item_id_4 = 0, qty_4 = 0;
  int item_id_5 = 0, qty_5 = 0;
  int square = 0;
  FIELDS(id, pack_id, item_id_1, qty_1, item_id_2, qty_2, item_id_3, qty_3, item_id_4, qty_4, item_id_5, qty_5, square)
};

}  // namespace hexwatch

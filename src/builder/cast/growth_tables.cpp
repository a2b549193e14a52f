/*
 * Works out the growth tables from one source file and publishes them as master data. The
 * constructor checks the top levels first, since the row counts and several indexes rest on them.
 * Each table is then built as JSON rows with computed field names, passed through its record type
 * and published. Rank-ups and skill levels share one way of pricing, which scales a base price by
 * rarity and picks items by class.
 */
#include "builder/cast/growth_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "builder/pipeline/build.h"
#include "data/master/master_constants.h"
#include "data/master/unit_rows.h"
#include "engine/core/codec.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// `none` comes after the real classes, so its value serves as their number.
constexpr int kClasses = static_cast<int>(UNIT_CLASS::none);
constexpr int kRarities = 8;
constexpr int kGrowthColumns = 8;
constexpr int kFirstRaisedSkillLevel = 2;
constexpr int kLowestTopLevel = 2;
constexpr std::size_t kRanks = 3;

// The records spell their lists out as numbered fields, so the rows are put together by field name.
class GrowthTables {
 public:
  explicit GrowthTables(Build& build) : build_(build), growth_(build.Sources().Load("cast/growth.yaml")) {
    for (const SourceNode& levels : ByRarity("top_levels_by_rarity")) {
      if (levels.Items().empty() || levels.Items().size() > kRanks) levels.Fail("a unit has one to three ranks");
      for (const SourceNode& level : levels.Items()) {
        if (level.Int() < kLowestTopLevel) level.Fail("a top level is at least 2");
        // Ends as the highest level that any rank of any rarity can reach.
        top_level_ = std::max(top_level_, level.Int());
      }
    }
  }

  void Publish() {
    Publish<ApiResponseMasterUnitExpData>("master_unit_exps", Experience());
    Publish<ApiResponseMasterRankupItemData>("master_unit_promotions", RankUps());
    Publish<ApiResponseMasterLimitBreakData>("master_unit_limit_breaks", LimitBreaks());
    Publish<ApiResponseMasterSkillLevelupData>("master_skill_level_up", SkillLevels());
  }

 private:
  template <class Record>
  void Publish(const std::string& name, const Json& rows) {
    std::vector<Record> records;
    // The trip through the record gives the published rows the fields of that type.
    FromJson(rows, records);
    build_.Publish(Destination::Master(name), ToJson(records), growth_.where);
  }

  const std::vector<SourceNode>& ByRarity(std::string_view name) const {
    // Callers index the result by rarity without a check of their own, so the size must be exact.
    if (growth_[name].Items().size() != kRarities) growth_[name].Fail("needs an entry for each rarity from 0 to 7");
    return growth_[name].Items();
  }

  const std::vector<SourceNode>& TopLevels(int rarity) const {
    return ByRarity("top_levels_by_rarity")[rarity].Items();
  }

  int StepFrom(int level, float factor) const {
    const SourceNode& curve = growth_["experience"];
    // The experience from this level to the next. With linear 10, square 2 and factor 1, level 3
    // takes (10 + 2 * 3) * 3 = 48.
    const int step = RoundToInt((curve["linear"].Float() + curve["square"].Float() * level) * level * factor);
    // A step of zero would give two levels the same total.
    if (step <= 0) curve.Fail("every level must take some experience");
    return step;
  }

  int TotalAt(int level, float factor) const {
    int total = 0;
    // Adds up the rounded steps, so totals and steps agree exactly. Level 1 is at 0, and with the
    // numbers above level 3 is at 12 + 28 = 40.
    for (int below = 1; below < level; ++below) total += StepFrom(below, factor);
    return total;
  }

  // Experience is never reset: rank 2 counts on from where that rarity's rank 1 ends.
  Json Experience() const {
    const float factor = growth_["experience"]["rank2_factor"].Float();
    Json rows;
    // Every rarity shares these rows, so they run to the highest top level, past the end of
    // rarities that stop sooner.
    for (int level = 1; level <= top_level_; ++level) {
      Json row = Json::Object({{"level", level},
                               {"rank1_tnl", StepFrom(level, 1)},
                               {"rank1_total", TotalAt(level, 1)},
                               {"rank2_tnl", StepFrom(level, factor)}});
      for (int rarity = 0; rarity < kRarities; ++rarity) {
        // If rank 1 ends at level 3 with 40 and the factor is 1.5, rank 2 starts at 40 and its
        // level 2 is at 40 + 18 = 58. The index 0 relies on the constructor's refusal of empty
        // lists.
        row.Set(fmt::format("rank2_s{}_total", rarity),
                TotalAt(TopLevels(rarity)[0].Int(), 1) + TotalAt(level, factor));
      }
      rows.Append(row);
    }
    return rows;
  }

  // Adds the price to `items`, and writes them all into the row's fields that begin with these words.
  void SetPrice(Json& row, const std::string& id_field, const std::string& count_field, const SourceNode& price,
                int class_id, int rarity, std::vector<ItemCount> items = {}) const {
    for (const SourceNode& entry : price.Items()) {
      if (entry.Items().size() != 2) entry.Fail("a price is a list of [item, count]");
      const SourceNode& item = entry.Items()[0];
      // An item may be the name of a top-level entry in the growth file. That entry holds the id
      // for class 0 and the other classes follow on: 500 becomes 502 for class 2.
      const SourceNode* class_items = growth_.Find(item.Text());
      const float count = entry.Items()[1].Float() * ByRarity("price_by_rarity")[rarity].Float();
      // Rounding could make a cheap price vanish, so at least 1 is asked: 2 at a rarity factor of
      // 0.2 is 0.4, which rounds to 0 and is raised to 1.
      items.push_back({class_items ? class_items->Int() + class_id : item.Int(), std::max(RoundToInt(count), 1)});
    }
    // Items passed in by the caller count towards the limit as well.
    if (items.size() > ItemCosts().size()) price.Fail("a price has at most six kinds of item");
    for (std::size_t place = 0; place < items.size(); ++place) {
      build_.Refer("item", items[place].item_id, price.where);
      // The fields are numbered from 1.
      row.Set(id_field + std::to_string(place + 1), items[place].item_id);
      row.Set(count_field + std::to_string(place + 1), items[place].count);
    }
  }

  Json RankUps() const {
    Json rows;
    for (int class_id = 0; class_id < kClasses; ++class_id) {
      for (int rarity = 0; rarity < kRarities; ++rarity) {
        // Promotion 0 is the rank a unit starts with, so a rarity with a single rank gets no rows.
        for (int promotion = 1; promotion < std::ssize(TopLevels(rarity)); ++promotion) {
          // The top level of the rank being left is the level that the rank-up requires.
          const int level = TopLevels(rarity)[promotion - 1].Int();
          Json row =
              Json::Object({{"id", RankUpSetId(class_id, rarity, promotion)}, {"rare", rarity}, {"level", level}});
          // The level goes in as the first item, with the level itself as its count. As it does
          // not come from the price list, rarity does not scale it.
          SetPrice(row, "item_id_", "need_num_", growth_["rank_ups"].Items().at(promotion - 1), class_id, rarity,
                   {{MasterConstants::ITEM_UNIT_LV_ID, level}});
          rows.Append(row);
        }
      }
    }
    return rows;
  }

  Json LimitBreaks() const {
    const SourceNode& limit_break = growth_["limit_break"];
    Json rows;
    int number = 0;
    for (const SourceNode& step : limit_break["steps"].Items()) {
      Json row = Json::Object({{"limit_break_num", ++number}});
      for (int rarity = 0; rarity < kRarities; ++rarity) {
        row.Set(fmt::format("prob_s{}", rarity), step["chance"].Float());
        // Coins rise with both rarity and step, and rarity 0 pays as rarity 1. At 100 per star,
        // step 3 costs 300 for rarity 0 and 1200 for rarity 4.
        row.Set(fmt::format("doller_s{}", rarity), limit_break["coins_per_star"].Int() * std::max(rarity, 1) * number);
        row.Set(fmt::format("required_s{}", rarity), step["shards"].Int());
      }
      for (int column = 0; column < kGrowthColumns; ++column) {
        row.Set(fmt::format("growth{}", column), step["growth"].Float());
      }
      rows.Append(row);
    }
    if (number == 0) limit_break.Fail("there must be at least one step");
    return rows;
  }

  Json SkillLevels() const {
    Json rows;
    for (int class_id = 0; class_id < kClasses; ++class_id) {
      for (int rarity = 0; rarity < kRarities; ++rarity) {
        // Ids count the rows from 1, so they follow from the loop order: class 2 with rarity 3
        // gets 2 * 8 + 3 + 1 = 20. Reordering the loops would renumber them.
        Json row = Json::Object({{"id", rows.items().size() + 1}, {"class_id", class_id}, {"rarity", rarity}});
        int level = kFirstRaisedSkillLevel;
        for (const SourceNode& price : growth_["skill_levels"].Items()) {
          // The first price is for reaching level 2, so its fields begin with "level2_item_".
          const std::string prefix = fmt::format("level{}_item_", level++);
          SetPrice(row, prefix + "id_", prefix + "num_", price, class_id, rarity);
        }
        rows.Append(row);
      }
    }
    return rows;
  }

  Build& build_;
  SourceNode growth_;
  int top_level_ = 0;
};

}  // namespace

void PublishGrowthTables(Build& build) { GrowthTables(build).Publish(); }

}  // namespace hexwatch

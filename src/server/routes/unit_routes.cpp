// The player's units and their enhancement, at the costs and within the caps that the game's screens preview.
#include "data/enhancement_costs.h"
#include "data/master/master_constants.h"
#include "net/api/requests.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

constexpr int kCoins = MasterConstants::ITEM_DOLLER_ID;
// The one still picture that the server unlocks: it does so once a member of the group has ranked up.
constexpr int kExtraStill = 4;

// Looks for the id of the player's own record, which is not the `unit_id` that FindUnit takes in
// the handlers for affection and favourites.
OwnedUnit& UnitOfRecord(Call& call, int record_id) {
  return RequireFound(FindBy(call.player->units, &OwnedUnit::id, record_id), "unit");
}
// The path's first place, number 0, is the player's; the unit's record stands in the second.
OwnedUnit& UnitInPath(Call& call) { return UnitOfRecord(call, call.PathNumber(1)); }

// Collects what the player object notes as changed, so a handler calls it after its last change.
ApiResponseEnhancement Changes(const Call& call) {
  return {.units = call.player->ChangedUnits(), .items = call.player->ChangedLots()};
}

// Spends items of one kind and answers the sum of what they give. The screens also list items of which none is used.
int Consume(Call& call, const std::vector<ApiItemCount>& items, ItemKind kind) {
  // Summed in 64 bits, since a param times a quantity may not fit an int. The limit is checked
  // after each entry, so the total is bounded before it is narrowed at the end. Three items with a
  // param of 100 add 300.
  std::int64_t total = 0;
  for (const ApiItemCount& used : items) {
    RequireCount(used.qty, 0);
    if (used.qty == 0) continue;
    const ApiResponseMasterItemData& item = RequireFound(call.masters.FindItem(used.item_id), "item");
    // Keeps an item of another kind from being used up here, such as a present given as
    // experience.
    RequireValid(KindOf(item) == kind, "that item is not for this");
    call.player->Spend(item.id, used.qty);
    total += static_cast<std::int64_t>(item.param) * used.qty;
    RequireValid(total <= Player::kMaxHeld, "too many items at once");
  }
  return static_cast<int>(total);
}

ApiResponseUnits GetUnits(Call& call) { return {.units = call.player->UnitRows()}; }

ApiResponseEnhancement GainExp(Call& call, const ApiUnitExpUp::SendParamater& body) {
  for (const ApiUnitExpUp::UnitExpUpData& feed : body.data) {
    OwnedUnit& unit = UnitOfRecord(call, feed.id);
    const CharacterData& master = call.player->MasterOf(unit);
    // The cap is the total experience at the top level of the unit's present rank, so a promotion
    // can raise it.
    const std::int64_t cap =
        call.masters.units.TotalExpOfLevel(master, master.GetMaxLevel(unit.promotion_num), unit.promotion_num);
    // Comes before Consume, so a unit that can gain nothing does not use up items.
    RequireAllowed(unit.exp < cap, "the unit is at its rank's top level");
    const int gained = Consume(call, feed.use_items, ItemKind::ExpItem);
    RequireValid(gained > 0, "no item is used");
    // The coins are for all the experience in the items, even where the cap cuts some off. With
    // 900 of 1000 and items worth 300, the player pays for 300 and the unit ends at 1000.
    call.player->Spend(kCoins, ExpUpCost(gained));
    unit.exp = static_cast<int>(std::min(cap, static_cast<std::int64_t>(unit.exp) + gained));
  }
  return Changes(call);
}

ApiResponseEnhancement RaiseSkills(Call& call, const ApiSkillLevelup::SendParamater& body) {
  OwnedUnit& unit = UnitInPath(call);
  const CharacterData& master = call.player->MasterOf(unit);
  const std::array skill_ids = {master.SkillID1, master.SkillID2, master.SkillID3};
  // The loop indexes the request's list by skill slot, so its length must be settled first.
  RequireValid(body.enhance_skill_levels.size() == skill_ids.size(), "three skills are expected");
  for (std::size_t slot = 0; slot < skill_ids.size(); ++slot) {
    RequireCount(body.enhance_skill_levels[slot], 0);
    // The request gives the number of levels to add and not the level to reach. Each is checked
    // and paid for by itself: 2 on a skill at level 3 pays the cost of level 4 and then that of
    // level 5.
    for (int step = 0; step < body.enhance_skill_levels[slot]; ++step) {
      const int level = ++unit.skill_levels[slot];
      // The top level depends on the unit's rank as well as on the skill.
      RequireAllowed(level <= call.masters.units.GetSkillLevelMax(skill_ids[slot], unit.promotion_num),
                     "the skill is at its top level");
      const auto cost = call.masters.units.GetSkillLevelupNeedItem(level, master.ClassID, master.Rarity);
      // A level with no cost entry, or with an empty one, is refused; otherwise it would be raised
      // for nothing.
      RequireAllowed(cost && !cost->item_ids.empty(), "the skill cannot be raised");
      for (std::size_t i = 0; i < cost->item_ids.size(); ++i) call.player->Spend(cost->item_ids[i], cost->item_nums[i]);
    }
  }
  return Changes(call);
}

ApiResponseEnhancement Promote(Call& call, const ApiPromote::SendParamater&) {
  OwnedUnit& unit = UnitInPath(call);
  const CharacterData& master = call.player->MasterOf(unit);
  const auto needs = call.masters.units.GetRankupItems(master.GetRankUpItemGUID(unit.promotion_num));
  // Also makes sure that the needs were found, since the loop below dereferences them.
  RequireAllowed(unit.promotion_num < master.GetMaxPromotion() && needs, "the unit is at its top rank");
  for (std::size_t i = 0; i < needs->ItemIDs.size(); ++i) {
    // An id of zero or less is an empty slot in the table.
    if (needs->ItemIDs[i] <= 0) continue;
    const ItemKind kind = call.masters.KindOfItem(needs->ItemIDs[i]);
    // Some needs are conditions and not items to hand over. Their number is the affection or level
    // that the unit must have reached, and nothing is spent for them.
    if (IsRankUpCondition(kind)) {
      const int reached =
          kind == ItemKind::Affection ? unit.like : call.masters.units.LevelAt(master, unit.exp, unit.promotion_num);
      RequireAllowed(reached >= needs->ItemNeedNums[i], "the unit's level or affection is too low");
    } else {
      call.player->Spend(needs->ItemIDs[i], needs->ItemNeedNums[i]);
    }
  }
  call.player->SetRank(unit, unit.promotion_num + 1);
  return Changes(call);
}

ApiResponseLimitBreak BreakLimit(Call& call, const ApiLimitBreak::SendParamater& body) {
  OwnedUnit& unit = UnitInPath(call);
  const UnitTables& tables = call.masters.units;
  const int rarity = call.player->MasterOf(unit).Rarity;
  // The tables are asked about the step being tried, which is one above what the unit has.
  const int step = unit.limit_break_num + 1;
  RequireAllowed(step <= tables.GetLimitBreakMaxLevel(), "the unit is at its last limit break");

  const std::vector<ApiItemCount>& offered = body.data.use_items;
  const ApiItemCount needed{ShardItemId(unit.unit_id), tables.GetLimitBreakRequiredNum(step, rarity)};
  // The request must name exactly the one stack that the server works out from its own tables;
  // more, fewer or other items are refused.
  RequireValid(offered.size() == 1 && offered[0].item_id == needed.item_id && offered[0].qty == needed.qty,
               "those are not the shards that this step takes");
  // Shards and coins are spent before the draw, so a failed attempt costs the same as a successful
  // one.
  call.player->Spend(needed.item_id, needed.qty);
  call.player->Spend(kCoins, tables.GetLimitBreakDoller(step, rarity));

  // The comparison is strict: with a probability of 0.3 a draw of 0.25 wins and a draw of 0.3 does
  // not.
  const bool win = call.random.Value() < tables.GetLimitBreakProbability(step, rarity);
  if (win) unit.limit_break_num = step;
  // After a failed draw the changes still matter, as they show what was spent.
  return {Changes(call), win};
}

ApiResponseEnhancement GivePresents(Call& call, const ApiPresent::SendParamater& body) {
  OwnedUnit& unit = UnitInPath(call);
  const int gained = Consume(call, body.data.use_items, ItemKind::Present);
  RequireValid(gained > 0, "no item is used");
  // Affection beyond the full mark is lost, though the presents are used up.
  unit.like = std::min(unit.like + gained, kFullAffection);
  return Changes(call);
}

// The favourite group that shares a unit's affection; a unit outside any group is a group of its own.
int FavoriteGroupOf(const Player& player, const OwnedUnit& unit) {
  const int favorite_id = player.MasterOf(unit).FavoriteID;
  return favorite_id != 0 ? favorite_id : unit.unit_id;
}

// The game works out the new affection of a whole favourite group itself, and also uses this to even a group out. It
// may raise a unit no higher than the best of its group already stands, plus what the presents given add; the presents
// raise one group, so what several groups rise above their best is paid for by them together.
ApiResponseEnhancement SetAffection(Call& call, const ApiPresent2::SendParamater& body) {
  Player& player = *call.player;
  // Nothing gained is fine here, unlike in GivePresents, since evening out a group takes no
  // presents.
  const int gained = Consume(call, body.data.use_items, ItemKind::Present);
  std::map<int, int> best_of_group;
  // The bests are taken before any unit changes. If they were read during the loop below, one
  // raised unit would lift the limit for the next in its group.
  for (const OwnedUnit& unit : player.units) {
    int& best = best_of_group[FavoriteGroupOf(player, unit)];
    best = std::max(best, unit.like);
  }

  ApiResponseEnhancement reply;
  std::map<int, int> groups_by_keepsake;  // Of those that are now at full affection.
  std::map<int, int> rise_of_group;       // Above the best that the group stood at.
  int rise = 0;
  for (const ApiPresent2::SendDatChars& entry : body.data.chars) {
    OwnedUnit& unit = RequireFound(player.FindUnit(entry.unit_id), "unit");
    RequireValid(entry.like >= 0 && entry.like <= kFullAffection, "the affection is out of range");
    const int group = FavoriteGroupOf(player, unit);
    int& group_rise = rise_of_group[group];
    // A group is charged for its highest rise only. With a best of 50 and presents worth 10,
    // entries of 58 and 60 charge 8 and then 2 more, which just fits; a second group rising by 3
    // would make 13 and be refused. An entry at or below the best charges nothing.
    const int above = std::max(group_rise, entry.like - best_of_group[group]);
    rise += above - group_rise;
    group_rise = above;
    RequireAllowed(rise <= gained, "the affection is higher than the presents give");
    unit.like = entry.like;
    reply.units.push_back(unit.ToRow());
    // The keepsake's item id leads back to the group, so the rewards below can be checked against
    // the groups that this request leaves with a unit at full affection.
    if (unit.like == kFullAffection) groups_by_keepsake[BondItemId(group)] = group;
  }
  for (const ApiItemCount& reward : body.data.add_items) {
    RequireValid(reward.qty == 1 && groups_by_keepsake.contains(reward.item_id), "that reward has not been earned");
    const int group = groups_by_keepsake[reward.item_id];
    // A group's keepsake is given once. Asking again is passed over and not refused, so the
    // affection set above still gets its reply.
    if (Includes(player.bonds_rewarded, group)) continue;
    player.bonds_rewarded.push_back(group);
    player.Gain(reward.item_id, 1);
  }
  // Read after the rewards, so that the reply includes them along with the presents spent.
  reply.items = player.ChangedLots();
  return reply;
}

ApiResponseUnits SetFavorites(Call& call, const ApiFavorite::SendParamater& body) {
  ApiResponseUnits reply;
  for (const ApiFavorite::SendCharacterData& entry : body.data.chars) {
    OwnedUnit& unit = RequireFound(call.player->FindUnit(entry.unit_id), "unit");
    unit.favorite = entry.favorite != 0;
    reply.units.push_back(unit.ToRow());
  }
  return reply;
}

ApiResponseExStill GetExtraStills(Call& call) {
  ApiResponseExStill reply;
  for (const OwnedUnit& unit : call.player->units) {
    const CharacterData* master = call.masters.FindOwnableUnit(unit.unit_id);
    // A unit counts once it stands above the rank it started with; one that the masters do not
    // list as ownable is skipped.
    if (!master || unit.promotion_num <= master->StartRank) continue;
    // A unit without a group stands under its own id.
    const int group = master->GroupID != 0 ? master->GroupID : master->ID;
    // Each group gets one row, with the record of the first unit found: two ranked-up units of
    // group 7 give a single row whose `unit_id` is 7.
    if (!FindBy(reply.unit_exstills, &ApiResponseExStillData::unit_id, group))
      reply.unit_exstills.push_back({unit.id, group, kExtraStill});
  }
  return reply;
}

}  // namespace

void AddUnitRoutes(Router& router) {
  // The paths come from the request classes. Those of the handlers that call UnitInPath need a
  // second place for the unit's record.
  router.Begin(Access::Player);
  router.Get<ApiUnits>(GetUnits);
  router.Post<ApiUnitExpUp>(GainExp);
  router.Post<ApiSkillLevelup>(RaiseSkills);
  router.Post<ApiPromote>(Promote);
  router.Post<ApiLimitBreak>(BreakLimit);
  router.Post<ApiPresent>(GivePresents);
  router.Post<ApiPresent2>(SetAffection);
  router.Post<ApiFavorite>(SetFavorites);
  router.Get<ApiExStill>(GetExtraStills);
}

}  // namespace hexwatch::server

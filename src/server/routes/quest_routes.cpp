// Stages: starting one checks that it may be played, and finishing it charges the stamina and gives the rewards.
#include "data/battle/battle_result.h"
#include "data/master/master_constants.h"
#include "data/util/csv_converter.h"
#include "net/api/requests.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

constexpr int kStamina = MasterConstants::ITEM_STAMINA_ID;
// The most that a lost battle costs; a stage that costs less takes only its own price.
constexpr int kDefeatStamina = 1;
constexpr int kMaxBonds = 100;
constexpr int kPercent = 100;
constexpr int kBlock = ApiFriendUpdate::FRIEND_STATUS_BLOCK;

// How a row of a reward id drops.
enum class LotteryType { ByPercent, OneByWeight };

// Start and Finish both take the price from here, so the stamina that is checked is the stamina
// that is charged.
int StaminaCost(const StoryChapterData& chapter) { return IsStoryOnly(chapter) ? 0 : chapter.NeedStamina; }

// Each gate applies only where the tables set it: an earlier stage to be cleared with at least one
// star, the chapter's own date, the period of the event that its story belongs to, and the start
// of its event stage. A chapter with no event row passes the last two.
bool IsOpen(const StoryChapterData& chapter, const Call& call) {
  const ApiResponseMasterData& bundle = call.masters.bundle;
  if (chapter.ClearOpenStageID > 0 && call.player->StatusOf(chapter.ClearOpenStageID) < StageStatus::STAR1)
    return false;
  if (!IsInPeriod(call.Now(), chapter.open_date)) return false;
  const auto* event = FindBy(bundle.master_events, &ApiResponseMasterEvent::story_id, chapter.StoryID);
  if (event && !IsInPeriod(call.Now(), event->available_start, event->available_end)) return false;
  const auto* stage =
      FindBy(bundle.master_event_stages, &ApiResponseMasterEventStage::story_chapter_id, chapter.StoryChapterID);
  return !stage || IsInPeriod(call.Now(), stage->stage_available_start);
}

std::vector<int> MembersOf(const Player& player, int party_num) {
  // Having no party is allowed and gives no members, so no unit gains bonds at the end.
  if (party_num == ApiBattleStart::kNoParty) return {};
  // Parties are numbered from 1: party 1 is the first in the list, and 0 or a number past the end
  // is refused, unless it is kNoParty.
  RequireValid(party_num >= 1 && party_num <= std::ssize(player.parties), "no such party");
  return player.parties[party_num - 1].unit_ids;
}

// Reads the stage's status at the time of the call, so Finish has to raise the status before it
// builds this row.
ApiResponseBattleStartData RowOf(const Sortie& sortie, const Player& player) {
  return {sortie.chapter_id,     sortie.chapter_id,        static_cast<int>(player.StatusOf(sortie.chapter_id)),
          sortie.supporter_uuid, sortie.supporter_unit_id, CSVConverter::IntArrayToCSV(sortie.unit_ids)};
}

ApiResponseQuest GetQuests(Call& call) {
  ApiResponseQuest reply;
  for (const auto& [chapter_id, status] : call.player->stage_statuses)
    reply.quests.push_back({.id = chapter_id, .chapter_id = chapter_id, .status = status});
  return reply;
}

// A new start simply replaces one that was never finished.
ApiResponseBattleStart Start(Call& call, const ApiBattleStart::SendParamater& body) {
  constexpr std::string_view kRefused = api_error::kQuestRefused;
  Player& player = *call.player;
  const ApiBattleStart::BattleStart& start = body.data;
  const StoryChapterData& chapter =
      RequireFound(call.masters.chapters.GetStoryChapterData(start.chapter_id), "stage", kRefused);
  RequireAllowed(IsOpen(chapter, call), "the stage is not open", kRefused);
  // Only checked here; the charge comes in Finish, once the outcome is known.
  RequireAllowed(player.stamina >= StaminaCost(chapter), "too little stamina", kRefused);
  RequireAllowed(!start.star4_challenge || !chapter.Star4ResourceLinkString.empty(),
                 "the stage has no four-star challenge", kRefused);
  if (!start.supporter_player_uuid.empty()) {
    // A block either way takes the lender off the offer as if they were not there, whatever the unit asked for, so
    // that the answer tells nothing of what they own.
    const std::string& lender_id = start.supporter_player_uuid;
    const bool is_blocked = call.store.RelationOf(player.uuid, lender_id).status == kBlock ||
                            call.store.RelationOf(lender_id, player.uuid).status == kBlock;
    // An empty lender leads to the same refusal as an unknown player, the player's own id or a
    // unit that the lender does not have.
    std::optional<Player> lender = is_blocked ? std::nullopt : call.FindOther(lender_id);
    RequireAllowed(lender && lender->uuid != player.uuid && lender->FindUnit(start.supporter_unit_id),
                   "no such supporter", kRefused);
  }
  // Kept with the player until Finish takes it, which is how the party, the supporter and the
  // four-star choice reach the end of the battle.
  player.sortie = {start.chapter_id, start.star4_challenge != 0, MembersOf(player, start.party_num),
                   start.supporter_player_uuid, start.supporter_unit_id};
  return {.quest = {RowOf(*player.sortie, player)}};
}

std::vector<ApiResponseRewardData> RollRewards(int reward_id, Call& call) {
  std::vector<ApiResponseRewardData> won;
  // An id of zero means no rewards; RollVictory also passes it for those that were not earned.
  if (reward_id <= 0) return won;
  const std::vector<BattleRewardData> rows = call.masters.rewards.GetRewardDataArray(reward_id);
  const auto is_weighted = [](const BattleRewardData& row) {
    return static_cast<LotteryType>(row.LotteryType) == LotteryType::OneByWeight;
  };
  int total_weight = 0;
  for (const BattleRewardData& row : rows) total_weight += is_weighted(row) ? row.Rate : 0;

  // The weighted rows share this one draw, while each percent row draws for itself below.
  int pick = call.random.Range(0, total_weight);
  for (const BattleRewardData& row : rows) {
    // With weights of 30 and 70 and a pick of 45, the first row fails and lowers the pick to 15,
    // and the second drops and lowers it to -55. The pick is then negative, which keeps later
    // weighted rows from dropping as well.
    const bool drops = is_weighted(row) ? pick >= 0 && pick < row.Rate : call.random.Range(0, kPercent) < row.Rate;
    if (is_weighted(row)) pick -= row.Rate;
    if (drops) won.push_back({row.ItemID, row.ItemNum});
  }
  return won;
}

// Rolls the rewards of a victory. `before` is the stage's status up to now.
ApiResponseReward RollVictory(const StoryChapterData& chapter, StageStatus before, StageStatus reached, Call& call) {
  const auto roll_if = [&](bool earned, int reward_id) { return RollRewards(earned ? reward_id : 0, call); };
  // True when this victory crosses the given status. Going from no star to three pays the first
  // clear and the first three stars together, and a later win with three stars pays neither.
  const auto first_time = [&](StageStatus status) { return before < status && reached >= status; };
  // A story costs nothing, so reading it again must not pay.
  const bool is_battle = !IsStoryOnly(chapter);
  // The rewards for two and three stars come with each battle that reaches them; those named first
  // come once. A story counts as four stars, so its first reading can pay all three of the first
  // rewards.
  ApiResponseReward rewards{
      .normal = roll_if(is_battle, chapter.NormalRewardID),
      .rare = roll_if(is_battle, chapter.RareRewardID),
      .anyone = roll_if(is_battle, chapter.AnyRewardID),
      .s2 = roll_if(is_battle && reached >= StageStatus::STAR2, chapter.Star2RewardID),
      .s3 = roll_if(is_battle && reached >= StageStatus::STAR3, chapter.Star3RewardID),
      .first = roll_if(first_time(StageStatus::STAR1), chapter.FirstClearRewardID),
      .first_s3 = roll_if(first_time(StageStatus::STAR3), chapter.FirstStar3ClearRewardID),
      .first_s4 = roll_if(first_time(StageStatus::STAR4), chapter.FirstStar4ClearRewardID),
  };
  if (is_battle && chapter.LotteryTicketFlag != 0) rewards.lottery_ticket.push_back({kLotteryTicketId, 1});
  return rewards;
}

// A unit item does not pass through the inventory: its unit joins at once.
void GiveRewards(const ApiResponseReward& rewards, Call& call) {
  // Goes over the same lists that the reply shows, so the player gets exactly what was rolled and
  // reported.
  rewards.VisitFields([&](std::string_view, const std::vector<ApiResponseRewardData>& list) {
    for (const ApiResponseRewardData& reward : list) {
      const ApiResponseMasterItemData* item = call.masters.FindItem(reward.item_id);
      if (item && KindOf(*item) == ItemKind::Unit) {
        for (int i = 0; i < reward.qty; ++i) call.player->GainUnit(item->param);
      } else {
        call.player->Gain(reward.item_id, reward.qty);
      }
    }
  });
}

// A skip ticket stands in for the start.
Sortie SkipBattle(const StoryChapterData& chapter, const ApiBattleEnd::BattleEnd& end, Call& call) {
  Player& player = *call.player;
  // Finish sends each request that names an item here, so one that names something else, or
  // reports a defeat, is refused.
  RequireValid(end.item_id == MasterConstants::SKIP_TICKET_ID && end.win_flag, "that is not a skip");
  // There was no start to check that the stage is open, so it is checked here, along with the
  // three stars that must have been earned before.
  RequireAllowed(
      !IsStoryOnly(chapter) && IsOpen(chapter, call) && player.StatusOf(end.chapter_id) >= StageStatus::STAR3,
      "the stage cannot be skipped");
  player.Spend(end.item_id, 1);
  // The game checks the party itself, and a guest party plays whichever is selected.
  const bool is_own_party = chapter.GuestPartyID <= 0;
  // The supporter and the four-star choice stay at their defaults, so NoteSupport has nothing to
  // note for a skip.
  return {.chapter_id = end.chapter_id,
          .unit_ids = MembersOf(player, is_own_party ? end.party_num : ApiBattleStart::kNoParty)};
}

Sortie TakeSortie(Player& player, int chapter_id) {
  RequireAllowed(player.sortie && player.sortie->chapter_id == chapter_id, "the stage was not started");
  // Taking the sortie clears it, so one start pays for one finish and a second request is refused.
  // A request for another stage is refused before this and leaves the sortie in place.
  return *std::exchange(player.sortie, std::nullopt);
}

// A story always reaches four stars. For a battle the request tells of the win, the damage and the
// deaths, but whether it was a four-star challenge comes from the sortie.
StageStatus StatusReached(const StoryChapterData& chapter, const Sortie& sortie, const ApiBattleEnd::BattleEnd& end) {
  if (IsStoryOnly(chapter)) return StageStatus::STAR4;
  KeepResultData result;
  result.IsGameOver = !end.win_flag;
  result.Is4StarChallenge = sortie.is_star4;
  result.IsNoDamage = !end.damage_flag;
  result.IsNoUnitDeath = !end.dead_flag;
  return StatusOfStars(result.GetStarNum());
}

void NoteSupport(const Sortie& sortie, Call& call) {
  if (sortie.supporter_uuid.empty()) return;
  // Reads the whole relation, changes the one date and writes it back, so that the rest of it,
  // such as its status, is kept.
  Relation relation = call.store.RelationOf(call.player->uuid, sortie.supporter_uuid);
  relation.last_support_time = FormatDate(call.Now());
  call.store.SetRelation(call.player->uuid, sortie.supporter_uuid, relation);
}

ApiResponseBattleEnd Finish(Call& call, const ApiBattleEnd::SendParamater& body) {
  Player& player = *call.player;
  const ApiBattleEnd::BattleEnd& end = body.data;
  const StoryChapterData& chapter = RequireFound(call.masters.chapters.GetStoryChapterData(end.chapter_id), "stage");
  const Sortie sortie = end.item_id != 0 ? SkipBattle(chapter, end, call) : TakeSortie(player, end.chapter_id);
  // Must be read before RaiseStatus: afterwards the stage would already have its new status, and
  // no victory would count as the first.
  const StageStatus before = player.StatusOf(end.chapter_id);
  const StageStatus reached = StatusReached(chapter, sortie, end);
  player.RaiseStatus(end.chapter_id, reached);
  NoteSupport(sortie, call);

  ApiResponseBattleEnd reply;
  if (reached < StageStatus::STAR1) {
    // A lost battle that would have cost 10 costs 1, and a stage that is free stays free.
    player.Spend(kStamina, std::min(kDefeatStamina, StaminaCost(chapter)));
  } else {
    player.Spend(kStamina, StaminaCost(chapter));
    // A battle gives experience each time, a story only at its first reading.
    if (!IsStoryOnly(chapter) || before < StageStatus::STAR1) player.GainExp(chapter.RewardUserExp);
    for (const int unit_id : sortie.unit_ids) {
      // A unit that the player no longer has is passed over, and bonds stop at kMaxBonds.
      if (OwnedUnit* unit = player.FindUnit(unit_id)) unit->bonds = std::min(unit->bonds + 1, kMaxBonds);
    }
    // Rolled once into the reply and then given from there; rolling again would give something
    // other than what is shown.
    reply.reward_details = RollVictory(chapter, before, reached, call);
    GiveRewards(reply.reward_details, call);
  }
  // Built after the status, the charge and the rewards, so that the reply shows the player as they
  // now stand.
  reply.quest = RowOf(sortie, player);
  reply.units = player.ChangedUnits();
  reply.items = player.ChangedLots();
  reply.new_units = player.NewUnits();
  return reply;
}

}  // namespace

void AddQuestRoutes(Router& router) {
  router.Begin(Access::Player);
  router.Get<ApiQuest>(GetQuests);
  router.Post<ApiBattleStart>(Start);
  router.Post<ApiBattleEnd>(Finish);
}

}  // namespace hexwatch::server

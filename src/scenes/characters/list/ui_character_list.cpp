/*
 * Shows units as tiles with a detail pane beside them, and reports the player's choice to the
 * scene as an action with parameters. Init stores the mode, builds the tiles through
 * makeCharacterFrame, sets the focus and sorts; after that the tiles report taps to
 * UICharacterFrameActionListener and the buttons arrive in uiButtonClick. SelectFrame is the one
 * place that moves the focus and refreshes the detail pane. frame_list owns the display order,
 * while no_list refers to those same tiles that carry a pick number, so both must be emptied
 * together.
 */
#include "scenes/characters/list/ui_character_list.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "battle/units/unit_parameters.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/format.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "scenes/characters/shared/attack_range.h"
#include "scenes/characters/shared/ui_character_frame.h"

namespace hexwatch {
namespace {

constexpr int kNoInfoText = 18110;
constexpr float kSkillRowPadding = 12 + 50;
constexpr float kSkillRowMinHeight = 128;
constexpr float kArrowUpDegrees = 270;
constexpr float kArrowDownDegrees = 90;

// A nomination ticket's candidates: "3001_0,5011_1" is unit 3001 at rank index 0 and unit 5011 at rank index 1.
std::vector<std::pair<UnitID, int>> Candidates(int ticket_id) {
  std::vector<std::pair<UnitID, int>> candidates;
  // An unknown ticket gives no candidates, and the list then stays empty.
  const ApiResponseMasterItemData* ticket = MasterDataManager::GetItemData(ticket_id);
  if (!ticket) return candidates;
  for (const std::string& entry : Split(ticket->param3, ',')) {
    const std::vector<std::string> parts = Split(entry, '_');
    const auto unit = parts.empty() ? std::nullopt : ParseInt(parts[0]);
    // An entry whose unit is not a number is dropped, while a missing or unreadable rank counts as
    // 0: "3001" alone is unit 3001 at rank index 0.
    if (!unit) continue;
    candidates.emplace_back(UnitID{*unit}, parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0);
  }
  return candidates;
}

bool Includes(const std::vector<UnitID>& units, UnitID unit) { return std::ranges::find(units, unit) != units.end(); }

}  // namespace

// Any other text, the empty one included, means Normal.
UICharacterList::Mode UICharacterList::ParseMode(std::string_view text) {
  if (text == "list") return Mode::List;
  if (text == "select") return Mode::Select;
  if (text == "partner") return Mode::Partner;
  if (text == "nomination") return Mode::Nomination;
  return Mode::Normal;
}

// Leaves the pane blank and the panel hidden, so whatever should be visible has to be set up again
// by Show and Init.
void UICharacterList::uiAwake() {
  for (int row = 0; row < kSkillCount; ++row) {
    skill_name_texts[row]->SetText("");
    skill_info_texts[row]->SetText("");
    skill_icon_images[row]->object().SetActive(false);
    skill_select_objects[row]->SetActive(false);
  }
  empty_panel_object->SetActive(true);
  head_panel_obj->SetActive(false);
  cancel_button->object().SetActive(false);
  select_button->object().SetActive(false);
  Hide();
}

// The order matters: makeCharacterFrame reads the parameters stored first, SelectFrame and the
// pick numbers need the tiles, and the mask and texts are refreshed once all tiles exist.
void UICharacterList::Init(Mode init_mode, std::vector<UnitID> party_ids, int init_target_character_id,
                           int init_select_character_id, int use_item_id) {
  param_mode = init_mode;
  param_party_ids = std::move(party_ids);
  param_target_character_id = init_target_character_id;
  param_select_character_id = init_select_character_id;
  param_use_item_id = use_item_id;
  // Picks up the order that OnSortButton saved, so the list opens sorted as the player left it.
  select_sort_idx = UserDataManager::GetCharacterListSortIndex();
  select_up = UserDataManager::GetCharacterListArrow();
  updateSortButtons();
  makeCharacterFrame();
  select_button->object().SetActive(false);
  cancel_button->object().SetActive(false);
  no_list.clear();

  // An ID of 0 or below becomes -1, which matches no tile and shows the empty pane.
  const int focus = init_select_character_id > 0 ? init_select_character_id : -1;
  const auto rank_of = [](int unit) {
    const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
    return owned ? owned->PromotionNum : 0;
  };
  switch (param_mode) {
    case Mode::List:
      SelectFrame(focus, rank_of(focus));
      SortCharacterFrame();
      break;
    case Mode::Normal:
    case Mode::Partner:
      SelectFrame(focus, rank_of(focus));
      select_button->object().SetActive(true);
      cancel_button->object().SetActive(true);
      SortCharacterFrame();
      break;
    case Mode::Select:
      // A member without a tile takes no number: a gap would hide the members after it from the choice sent back.
      for (const UnitID member : param_party_ids) {
        UICharacterFrame* tile = FindTile(static_cast<int>(member));
        if (!tile) continue;
        no_list.emplace_back(tile);
        // The size is taken after the tile was added, so the first member gets 1 and the numbers
        // run on without gaps.
        tile->SetNo(static_cast<int>(no_list.size()));
      }
      SelectFrame(-1, 0);
      select_button->object().SetActive(true);
      cancel_button->object().SetActive(true);
      SortCharacterFrame();
      break;
    case Mode::Nomination:
      // Stays disabled until a candidate is tapped, as nothing is in focus at the start.
      select_button->SetInteractable(false);
      SelectFrame(-1, 0);
      select_button->object().SetActive(true);
      cancel_button->object().SetActive(true);
      // Candidates are not sorted and keep the order in which the ticket lists them, so the sort
      // buttons have no use here.
      for (const auto& sort : sort_buttons) sort->object().SetActive(false);
      enhance_button->object().SetActive(false);
      break;
  }
  updateMaskFrame();
  RefreshTexts();
}

// The units come in the current display order, as sorting rearranges frame_list itself. No tiles
// at all gives nullopt rather than an empty list.
std::optional<std::vector<UnitID>> UICharacterList::GetShowCharacterIDArray() const {
  if (frame_list.empty()) return std::nullopt;
  std::vector<UnitID> units;
  units.reserve(frame_list.size());
  for (const auto& tile : frame_list) units.push_back(UnitID{tile->GetUnitId()});
  return units;
}

// The pointers are only borrowed and must not be kept past RemoveAllCharacterFrame, which destroys
// the tiles.
std::vector<UICharacterFrame*> UICharacterList::GetCharacterFrameList() const {
  std::vector<UICharacterFrame*> tiles;
  tiles.reserve(frame_list.size());
  for (const auto& tile : frame_list) tiles.push_back(tile.get());
  return tiles;
}

void UICharacterList::RemoveAllCharacterFrame() {
  for (const auto& tile : frame_list) {
    if (!tile) continue;
    tile->Release();
    tile->object().Destroy();
  }
  frame_list.clear();
  // The picks point at the tiles just destroyed, so they cannot outlive them.
  no_list.clear();
}

UICharacterFrame* UICharacterList::FindTile(int unit_id) const {
  for (const auto& tile : frame_list) {
    if (tile && tile->GetUnitId() == unit_id) return tile.get();
  }
  return nullptr;
}

// --- Tiles

UICharacterFrame* UICharacterList::AddTile(UnitID unit, int rank, bool candidate) {
  auto* tile = character_frame_template.Instantiate<UICharacterFrame>(scroll_rect->content.get());
  // A tile that could not be made is left out of frame_list, so the list holds no entry for that
  // unit.
  if (!tile) return nullptr;
  tile->transform().SetScale(Vec3(tile_scale, tile_scale, 1));
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  UICharacterFrame::UnitData data{.unit_id = static_cast<int>(unit),
                                  .unit_group_id = master ? master->GroupID : 0,
                                  .name = master ? master->Name() : "",
                                  .class_no = master ? master->ClassID : 0};
  // A candidate is shown at the ticket's rank and at level 1, even if the player already owns the
  // unit at a higher one.
  if (candidate) {
    data.promotion_num = rank;
    data.limit_break_num = 0;
    data.lv = 1;
  } else if (owned) {
    data.promotion_num = owned->PromotionNum;
    data.limit_break_num = owned->LimitBreakNum;
    data.lv = CharacterDataCalcurator::GetCharacterLv(unit, owned->Exp, owned->PromotionNum, 0);
  }
  // The tile's index is the size of the list before it is added, so this has to stay ahead of the
  // emplace_back below.
  tile->Init(static_cast<int>(frame_list.size()), data);
  tile->SetSupportFrameVisible(false);
  tile->SetUIActionCallListener({this, &UICharacterList::UICharacterFrameActionListener});
  // Hearts belong to owned units; a candidate's is switched off and not shown.
  if (candidate) {
    tile->SetFavorite(false);
  } else {
    tile->SetFavorite(owned && owned->favorite);
    tile->ShowFavorite();
  }
  frame_list.emplace_back(tile);
  return tile;
}

void UICharacterList::makeCharacterFrame() {
  RemoveAllCharacterFrame();
  scroll_rect->ScrollToTop();
  const std::vector<UnitID> owned = UserDataManager::GetCharacterPossessionArray();
  // Without owned units there is nothing to show, except for a nomination, whose tiles come from
  // the ticket.
  if (!character_frame_template || (owned.empty() && param_mode != Mode::Nomination)) return;
  const UnitID target{param_target_character_id};
  switch (param_mode) {
    case Mode::List:
    case Mode::Select:
      for (const UnitID unit : owned) AddTile(unit, 0, false);
      break;
    case Mode::Normal:
      // The member to be replaced gets a tile although it is in the party, because choosing it
      // again or clearing it is allowed. The other members are left out: with party 3001, 5011,
      // target 5011 and owned units 3001, 5011, 7002 the tiles are 5011 and 7002.
      if (param_target_character_id > 0) AddTile(target, 0, false);
      for (const UnitID unit : owned) {
        if (unit != target && !Includes(param_party_ids, unit)) AddTile(unit, 0, false);
      }
      break;
    case Mode::Partner:
      if (param_target_character_id > 0) AddTile(target, 0, false);
      for (const UnitID unit : owned) {
        // The party plays no part in this mode; only the target is skipped, since it already has
        // its tile.
        if (unit != target) AddTile(unit, 0, false);
      }
      break;
    case Mode::Nomination:
      for (const auto& [unit, rank] : Candidates(param_use_item_id)) AddTile(unit, rank, true);
      break;
  }
}

// --- Focus and taps

void UICharacterList::SelectFrame(int id, int rank) {
  // Without tiles nothing can be in focus, so the ID falls back to -1 whatever was asked for.
  if (frame_list.empty()) {
    select_character_frame_id = -1;
    empty_panel_object->SetActive(true);
    head_panel_obj->SetActive(false);
  } else {
    bool matched = false;
    for (const auto& tile : frame_list) {
      const bool focused = tile->GetUnitId() == id;
      tile->ShowSelectFrame(focused);
      matched |= focused;
    }
    // An ID that no tile carries, as -1 does, clears the old focus frame and brings up the empty
    // pane; callers use SelectFrame(-1, 0) for that.
    empty_panel_object->SetActive(!matched);
    head_panel_obj->SetActive(matched);
    select_character_frame_id = id;
    select_character_frame_rank_num = rank;
  }
  // Both updates read the ID and rank stored above, so they must run last.
  updateParamaterFromMasterData();
  updateSkillPanel();
}

void UICharacterList::UICharacterFrameActionListener(UIBase& frame, std::string_view action, const Params& params) {
  if (!params.Has("id")) return;
  const int id = params.GetInt("id");
  if (action == "Favorite") {
    // Only the local record changes here. The scene finds the difference from its backup when it
    // is left and sends it then.
    if (UserCharacterData* owned = UserDataManager::GetCharacterData(id)) {
      owned->favorite = params.Get("is_on") == "1";
      UserDataManager::SetCharacterDataDirty();
    }
    return;
  }
  if (action != "Select") return;
  const int rank = params.GetInt("rank_num");
  switch (param_mode) {
    case Mode::List:
      // A second tap on the tile in focus clears the focus.
      SelectFrame(id == select_character_frame_id ? -1 : id, rank);
      break;
    case Mode::Normal:
      // Here clearing the focus is a choice too: the -1 goes out with SelectButton, and StoreParty
      // takes the target out of the party.
      SelectFrame(id == select_character_frame_id ? -1 : id, rank);
      select_button->SetInteractable(true);
      break;
    case Mode::Partner:
      // A partner can be changed but not cleared, so tapping the current one again does nothing.
      if (id == select_character_frame_id) return;
      SelectFrame(id, rank);
      select_button->SetInteractable(true);
      break;
    case Mode::Nomination:
      select_button->SetInteractable(true);
      SelectFrame(id, rank);
      break;
    case Mode::Select:
      select_button->SetInteractable(true);
      // The cast holds because AddTile is what registers this listener, and it does so on tiles
      // only.
      PickOrUnpick(static_cast<UICharacterFrame&>(frame));
      break;
  }
  updateMaskFrame();
}

void UICharacterList::PickOrUnpick(UICharacterFrame& tile) {
  // A number of 0 means not picked. The tile gets the lowest free number, so with 1 and 2 taken it
  // becomes 3. When all numbers up to PARTY_NUM_MAX are taken it gets none and only moves the
  // focus.
  if (tile.GetNo() <= 0) {
    for (int no = 1; no <= PARTY_NUM_MAX; ++no) {
      const bool taken = std::ranges::any_of(no_list, [no](const auto& picked) { return picked->GetNo() == no; });
      if (taken) continue;
      no_list.emplace_back(&tile);
      tile.SetNo(no);
      break;
    }
    SelectFrame(tile.GetUnitId(), tile.GetUnitData() ? tile.GetUnitData()->promotion_num : 0);
    return;
  }
  tile.SetNo(0);
  std::erase_if(no_list, [&](const auto& picked) { return picked.get() == &tile; });
  // Closes the gap left by the removed tile while keeping the order: after 2 is dropped from 1, 2,
  // 3, the old 3 becomes 2. SendSelect and StoreParty rely on numbers without gaps.
  std::ranges::sort(no_list, [](const auto& a, const auto& b) { return a->GetNo() < b->GetNo(); });
  for (std::size_t i = 0; i < no_list.size(); ++i) no_list[i]->SetNo(static_cast<int>(i) + 1);
  SelectFrame(-1, 0);
}

void UICharacterList::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  for (int index = 0; index < kSortCount; ++index) {
    // Button names count from 01 and the index from 0, so "Sort01" is index 0.
    if (name == FormatText("Sort{0:00}", index + 1)) return OnSortButton(index);
  }
  // May send -1 when nothing is in focus; the scene ignores IDs of 0 and below.
  if (name == "ActionButton") return CallAction(Action::Reinforcement, {{"id", select_character_frame_id}});
  if (name == "CancelButton") return CallAction(Action::Cancel);
  if (name == "SelectButton") SendSelect();
}

void UICharacterList::SendSelect() {
  switch (param_mode) {
    case Mode::Normal:
      // An ID of -1 is valid here and asks for the target to be removed.
      return CallAction(Action::Swap, {{"mode", "normal"}, {"id", select_character_frame_id}});
    case Mode::Select: {
      // Keys count from 0 and tile numbers from 1, so two picks go out as num 2 with id_0 and
      // id_1. StoreParty reads exactly that many keys, in that order.
      Params picks{{"mode", "select"}, {"num", static_cast<int>(no_list.size())}};
      for (int k = 0; k < PARTY_NUM_MAX; ++k) {
        for (const auto& picked : no_list) {
          if (picked->GetNo() == k + 1) picks.Set("id_" + std::to_string(k), picked->GetUnitId());
        }
      }
      return CallAction(Action::Swap, picks);
    }
    case Mode::Partner:
      return CallAction(Action::PartnerSwap, {{"id", select_character_frame_id}});
    case Mode::Nomination:
      if (select_character_frame_id <= 0) return;
      return CallAction(Action::Nomination,
                        {{"id", select_character_frame_id}, {"rank_num", select_character_frame_rank_num}});
    case Mode::List:
      return;
  }
}

// --- Sorting

void UICharacterList::OnSortButton(int index) {
  // Tapping the current key turns the direction round; a new key starts with select_up off, which
  // sorts the smallest value first.
  if (index == select_sort_idx) {
    select_up = !select_up;
  } else {
    select_sort_idx = index;
    select_up = false;
  }
  updateSortButtons();
  SortCharacterFrame();
  // Saved at once, for the next Init to read.
  UserDataManager::UpdateCharacterListSortIndex(select_sort_idx);
  UserDataManager::UpdatecharacterListArrow(select_up);
}

void UICharacterList::updateSortButtons() {
  for (int index = 0; index < kSortCount; ++index) {
    const bool current = index == select_sort_idx;
    sort_select_objs[index]->SetActive(current);
    sort_arrow_images[index]->SetColor(current ? arrow_on_color : arrow_off_color);
    // Only the current key's arrow can point up; the others are reset to down.
    const float degrees = current && select_up ? kArrowUpDegrees : kArrowDownDegrees;
    sort_arrow_images[index]->transform().SetEulerAngles({0, 0, degrees});
  }
}

// Ordering used by the sort. Picked tiles come before the rest, by number, whichever key or
// direction is set; the key and then the tie-break decide the others.
bool UICharacterList::IsBefore(const UICharacterFrame& a, const UICharacterFrame& b) const {
  const int no_a = a.GetNo();
  const int no_b = b.GetNo();
  if ((no_a > 0) != (no_b > 0)) return no_a > 0;
  if (no_a > 0) return no_a < no_b;

  const auto key = [this](const UICharacterFrame& tile) -> std::pair<int, int> {
    const UserCharacterData* owned = UserDataManager::GetCharacterData(tile.GetUnitId());
    const CharacterData* master = CharacterMaster::Instance().GetCharacterData(tile.GetUnitId());
    const int promotion = owned ? owned->PromotionNum : 0;
    switch (select_sort_idx) {
      case 1:
        // Rank weighs more than level: in ascending order rank 1 at level 40 comes before rank 2
        // at level 5.
        return {promotion, tile.GetUnitData() ? tile.GetUnitData()->lv : 0};
      case 2:
        return {master ? master->GetCost(promotion) : 0, 0};
      case 3:
        return {master ? master->Rarity : 0, 0};
      case 4:
        return {master ? master->ClassID : 0, 0};
      default:  // Favourites first.
        // A favourite gets 0 and the others 1, so select_up turns this round and puts favourites
        // last.
        return {owned && owned->favorite ? 0 : 1, 0};
    }
  };
  const auto key_a = key(a);
  const auto key_b = key(b);
  // The direction is changed by swapping the operands, not by negating the result. Negation would
  // make equal tiles come before each other, which breaks the strict ordering that
  // std::ranges::stable_sort requires.
  if (key_a != key_b) return select_up ? key_b < key_a : key_a < key_b;
  // Equal keys fall back to the group and then the unit ID, in the same direction, so the order
  // does not depend on how the tiles were made.
  const std::pair tie_a{a.GetUnitGroupId(), a.GetUnitId()};
  const std::pair tie_b{b.GetUnitGroupId(), b.GetUnitId()};
  return select_up ? tie_b < tie_a : tie_a < tie_b;
}

void UICharacterList::SortCharacterFrame() {
  std::ranges::stable_sort(frame_list, [this](const auto& a, const auto& b) { return IsBefore(*a, *b); });
  // Sorting the vector alone moves nothing on screen. Sending each tile to the end in turn leaves
  // the siblings in the same order as frame_list.
  for (const auto& tile : frame_list) tile->object().SetAsLastSibling();
}

// --- The detail pane

void UICharacterList::updateParamaterFromMasterData() {
  const UnitID unit{select_character_frame_id};
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  const bool nomination = param_mode == Mode::Nomination;
  // Blanks the pane when no unit is in focus, its master data is missing, or it is not owned. A
  // candidate needs no record, and this check is what lets the code below use owned in the other
  // modes.
  if (select_character_frame_id <= 0 || !master || (!owned && !nomination)) {
    for (RichText* text :
         {character_name_text.get(), character_level_text.get(), character_level_max_text.get(),
          character_limit_break_text.get(), paramater_hp_text.get(), paramater_atk_text.get(), paramater_def_text.get(),
          paramater_res_text.get(), paramater_replace_text.get(), paramater_cost_text.get(), paramater_block_text.get(),
          paramater_atk_spd_text.get(), paramater_like_text.get(), paramater_bonds_text.get()})
      text->SetText("");
    attack_range->Hide();
    return;
  }
  character_name_text->SetText(master->Name());
  // A candidate is previewed as it would come: at the first rank and level, whatever rank the ticket names.
  UserCharacterData preview;
  preview.SetUnitId(unit);
  const UnitParameters parameters(unit, nomination ? &preview : nullptr);
  // Maximum level, block, cost and attack range follow the ticket's rank for a candidate, while
  // the stats come from the preview.
  const int rank = nomination ? select_character_frame_rank_num : owned->PromotionNum;
  character_level_text->SetText(nomination ? "1" : std::to_string(parameters.Level));
  character_level_max_text->SetText(std::to_string(master->GetMaxLevel(rank)));
  paramater_block_text->SetText(std::to_string(master->GetBlock(rank)));
  paramater_cost_text->SetText(std::to_string(master->GetCost(rank)));
  // The limit break is shown only above 0, as in "+2"; otherwise the text is emptied and its
  // object hidden.
  const bool broken = !nomination && parameters.mBrkLevel > 0;
  character_limit_break_text->SetText(broken ? "+" + std::to_string(parameters.mBrkLevel) : "");
  character_limit_break_text->object().SetActive(broken);
  paramater_like_text->SetText(nomination ? "0" : std::to_string(UserDataManager::GetCharacterLike(unit)));
  paramater_bonds_text->SetText(nomination ? "0" : std::to_string(owned->Bonds));
  paramater_hp_text->SetText(std::to_string(parameters.MaxHP));
  paramater_atk_text->SetText(std::to_string(parameters.Attack));
  paramater_def_text->SetText(std::to_string(parameters.Defense));
  paramater_res_text->SetText(FormatNumber(parameters.Resistance));
  paramater_replace_text->SetText(FormatNumber(parameters.ReplaceTime));
  paramater_atk_spd_text->SetText(FormatNumber(parameters.AttackTime));
  attack_range->UpdateAttackRange(static_cast<int>(unit), rank);
  attack_range->Show();
}

void UICharacterList::updateSkillPanel() {
  const UnitID unit{select_character_frame_id};
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  // Missing master data gives three IDs of 0. Those rows count as unknown and are skipped, so
  // master is not null where the names are read.
  const std::array skill_ids = {master ? master->SkillID1 : 0, master ? master->SkillID2 : 0,
                                master ? master->SkillID3 : 0};
  for (int row = 0; row < kSkillCount; ++row) {
    skill_select_objects[row]->SetActive(false);
    const bool known = select_character_frame_id > 0 && skill_ids[row] > 0;
    skill_icon_images[row]->object().SetActive(known);
    if (!known) {
      skill_name_texts[row]->SetText(UiText(kNoInfoText));
      skill_info_texts[row]->SetText("");
      continue;
    }
    skill_icon_images[row]->SetSprite(ResourceManager::Instance().GetSkillIcon(skill_ids[row]));
    // Candidates and units without a record show the skill at level 1.
    const int level = param_mode == Mode::Nomination || !owned ? 1 : owned->SkillLevels[row];
    // SkillName and SkillText count skills from 1, the rows from 0.
    skill_name_texts[row]->SetText(master->SkillName(row + 1));
    skill_info_texts[row]->SetText("Lv." + std::to_string(level) + "\n" +
                                   master->SkillText(row + 1, level).value_or(""));
  }
}

// Checked on every update because a row's height depends on its text, which changes with the
// focus; updateSkillLayout does nothing more while the heights stay the same.
void UICharacterList::uiUpdate() { updateSkillLayout(); }

void UICharacterList::updateSkillLayout() {
  bool changed = false;
  for (int row = 0; row < kSkillCount; ++row) {
    const float height = skill_info_texts[row]->PreferredHeight();
    changed |= height != skill_info_text_height[row];
    skill_info_text_height[row] = height;
  }
  // The second pass needs all heights, since a change in one row moves the rows below it.
  if (!changed) return;
  float above = 0;
  for (int row = 0; row < kSkillCount; ++row) {
    // Each row is its text plus the padding of 62, but at least 128. Texts of 40, 100 and 40 give
    // rows of 128, 162 and 128.
    const float height = std::max(skill_info_text_height[row] + kSkillRowPadding, kSkillRowMinHeight);
    Transform& place = skill_transforms[row]->transform();
    place.SetSize({place.Size().x, height});
    // Places the middle of the row, with y going down from the top of the content. The rows of
    // 128, 162 and 128 sit at -64, -209 and -354.
    place.SetAnchoredPosition({place.AnchoredPosition().x, -(above + height / 2)});
    Transform& text = skill_info_texts[row]->transform();
    text.SetSize({text.Size().x, skill_info_text_height[row]});
    above += height;
  }
  Transform& content = skill_scroll_rect->content->transform();
  // After the loop above is the sum of all rows, 418 in that case, and the content takes this
  // height so that the last row can be scrolled to.
  content.SetSize({content.Size().x, above});
}

void UICharacterList::updateMaskFrame() {
  // All masks are cleared first, so one from an earlier supporter does not stay behind.
  for (const auto& tile : frame_list) tile->SetMaskVisible(false);
  if (param_mode != Mode::Normal && param_mode != Mode::Select) return;
  const auto& supporter = Common().keepSelectSupporter;
  // Without a chosen supporter no tile is masked. Otherwise the tile of the same unit is, if the
  // list has one.
  if (!supporter || supporter->uuid.empty()) return;
  if (UICharacterFrame* tile = FindTile(supporter->supporter_id)) tile->SetMaskVisible(true);
}

// The tiles and the attack range are refreshed by hand after the panel's own texts, and Init calls
// this last so that new tiles are included.
void UICharacterList::RefreshTexts() {
  UIBase::UpdateLanguage();
  for (const auto& tile : frame_list) tile->UpdateLanguage();
  if (attack_range) attack_range->UpdateLocalizeText();
}

}  // namespace hexwatch

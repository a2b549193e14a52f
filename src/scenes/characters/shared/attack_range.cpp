/*
 * Draws a unit's attack range as lit cells over a fixed dark fan. OnCreate lays out the cells
 * once, in the order of UnitRange::RANGE(), and that position is the bit number by which ShowRange
 * later switches them. It must therefore run before a range can be lit.
 */
#include "scenes/characters/shared/attack_range.h"

#include "battle/units/unit_range.h"
#include "data/character_master.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {
namespace {

constexpr int kLowerBits = 32;

}  // namespace

void AttackRange::OnCreate() {
  const auto places = [this](RangeOffset offset) {
    std::vector<Vec2> at{Vec2(static_cast<float>(offset.x) * cell_step.x, static_cast<float>(offset.y) * cell_step.y)};
    // Offsets describe one half of the fan, and the other half is mirrored across y = 0. Cells on
    // that axis are placed once, as a mirror copy would lie exactly on top.
    if (offset.y != 0) at.emplace_back(at.front().x, -at.front().y);
    return at;
  };
  // The dark fan first, so that every lit cell lies over it.
  for (const RangeOffset& offset : UnitRange::RANGE()) {
    for (const Vec2& at : places(offset))
      dark_cell_template.Instantiate(&*cells_parent)->transform().SetAnchoredPosition(at);
  }
  for (const RangeOffset& offset : UnitRange::RANGE()) {
    // A mirrored pair shares one parent, so a single bit switches both cells.
    GameObject& cell = GameObject::Create(fmt::format("Range{}", range_objects_.size()), &*cells_parent, false);
    for (const Vec2& at : places(offset)) cell_template.Instantiate(&cell)->transform().SetAnchoredPosition(at);
    range_objects_.emplace_back(&cell);
  }
}

void AttackRange::Show() {
  UpdateLocalizeText();
  show_root_object->SetActive(true);
}

void AttackRange::Hide() { show_root_object->SetActive(false); }

void AttackRange::UpdateLocalizeText() {
  attack_range_localize->UpdateFont();
  attack_range_localize->UpdateLocalizeText();
}

void AttackRange::UpdateAttackRange(int unit_id, int rankup_num) {
  // Clearing first leaves only the dark fan when the id is not positive or has no master row.
  ShowRange(0, 0);
  if (unit_id <= 0) return;
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitID{unit_id});
  if (!master) {
    LOG_WARNING("no master row for the range of unit {}", unit_id);
    return;
  }
  // The master answers 0 for a rank index outside 0 to 2.
  ShowRange(static_cast<uint32_t>(master->GetLowerRange(rankup_num)),
            static_cast<uint32_t>(master->GetUpperRange(rankup_num)));
}

// The two masks form one run of bits: bit 3 of the lower mask lights object 3, bit 3 of the upper
// one object 35. Bits past the last object are ignored. Everything is switched off first, so a
// call replaces the previous range.
void AttackRange::ShowRange(uint32_t lower_range, uint32_t upper_range) {
  for (const Handle<GameObject>& cell : range_objects_) cell->SetActive(false);
  const auto light = [this](uint32_t mask, int first) {
    for (const int bit : Util::GetBitFlagList(mask)) {
      if (first + bit < static_cast<int>(range_objects_.size())) range_objects_[first + bit]->SetActive(true);
    }
  };
  light(lower_range, 0);
  light(upper_range, kLowerBits);
}

}  // namespace hexwatch

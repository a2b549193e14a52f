// A unit's attack range as lit cells of the fixed fan that the unit range table describes, under a localised caption.
// The widget lays out one cell object per entry of the table when it is created, facing right: an entry off the unit's
// row also lights its mirror image. `cell_step` is the distance of half a cell along a row and of one row.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace hexwatch {

class LocalizeRichText;

class AttackRange : public Component {
 public:
  void Show();
  void Hide();
  // Darkens every cell, then lights the unit's range at that rank index. A unit id of 0 or less stays dark.
  void UpdateAttackRange(int unit_id, int rankup_num);
  // Lights the cells of the two masks; bits past the table's end are ignored.
  void ShowRange(uint32_t lower_range, uint32_t upper_range);
  void UpdateLocalizeText();

  // One object per cell of the table, in its order.
  const std::vector<Handle<GameObject>>& RangeObjects() const { return range_objects_; }

  Handle<GameObject> show_root_object;
  Handle<GameObject> cells_parent;
  Template cell_template;  // A lit cell.
  Template dark_cell_template;
  Vec2 cell_step{18, 31};
  Handle<LocalizeRichText> attack_range_localize;
  FIELDS(show_root_object, cells_parent, cell_template, dark_cell_template, cell_step, attack_range_localize)

 private:
  void OnCreate() override;

  std::vector<Handle<GameObject>> range_objects_;
};

}  // namespace hexwatch

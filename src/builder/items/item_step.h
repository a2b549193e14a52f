// The item master with its texts and icons: the rows of content/tables/items, and for every unit
// that can be owned the items that content/tables/unit_items.yaml describes. Declares each "item".
// Runs after the step that publishes the units and their names.
#pragma once

namespace hexwatch {

class Build;

void BuildItems(Build& build);

}  // namespace hexwatch

#include "builder/pipeline/records.h"
#include "builder/tables/table_steps.h"
#include "builder/text/text_tables.h"
#include "data/master/master_constants.h"
#include "data/master/reaction_masters.h"

namespace hexwatch {

void BuildShopReactions(Build& build) {
  const auto address = Destination::Address(MasterConstants::SHOP_REACTION_MASTER_ASSET_PATH);
  for (const auto& row : PublishTable(build, "tables/shop_reactions", address, &ShopReactionMaster::data)) {
    build.Declare("shop situation", row.SituationID, row.where);
    // The host picks one of three lines at random, and shows the picture of the same number.
    int line = 0;
    for (const std::string& picture : {row.ImageFileName1, row.ImageFileName2, row.ImageFileName3}) {
      ReferToText(build, EnumLocalize::Category::EDGAR, EnumLocalize::Number(row.SituationID, ++line), row.where);
      if (!picture.empty()) build.Refer("address", "ShopReaction_" + picture, row.where);
    }
  }
}

}  // namespace hexwatch

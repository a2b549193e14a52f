// The server's real tables name only things that exist.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/content/gacha_odds.h"
#include "server/find.h"
#include "server/site.h"
#include "server/state/player.h"

namespace hexwatch::server {
namespace {

// Loads the real content tables and checks that what they refer to can be found: items, units,
// gacha pools and pages. VisitLeaves hands each field's name and value to a generic check, which
// picks the fields it cares about by type, name or prefix; the other tests build players and odds
// from the tables and compare the results with the rows they came from. Each test loads its own
// copy before SetUp runs.
class BuiltContentTest : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, which is why the bodies use masters
  // without checking it again.
  void SetUp() override { ASSERT_TRUE(masters) << masters.error(); }

  // A "{{" left in the body means that a placeholder of the page was not filled in.
  void ExpectPage(const std::string& path, const std::string& lang = "") const {
    const std::optional<ServerReply> reply = ServeSite({.path = path, .query = {{"lang", lang}}}, *masters);
    ASSERT_TRUE(reply) << path;
    EXPECT_THAT(reply->body, testing::Not(testing::HasSubstr("{{"))) << path;
  }

  Result<Masters> masters = Masters::Load(ContentFolder());
};

TEST_F(BuiltContentTest, EveryItemExistsAndEveryPhraseHasThreeLanguages) {
  auto check = [&]<class Leaf>(std::string_view field, const Leaf& value) {
    if constexpr (std::is_same_v<Leaf, int>) {
      // Fields are recognised by name, so item_id_1 counts too, while rank_item_id is exempt. Zero
      // and below mean no item: 0 passes, but 10 must be found.
      const bool names_item = field.find("item_id") != field.npos && field != "rank_item_id" && value > 0;
      EXPECT_TRUE(!names_item || masters->FindItem(value)) << field << " " << value;
    } else if constexpr (std::is_same_v<Leaf, std::string>) {
      EXPECT_FALSE((field == "ja" || field == "en" || field == "zh") && value.empty()) << field;
    }
  };
  VisitLeaves("", masters->bundle, check);
  VisitLeaves<ServerTables>("", *masters, check);

  // The candidates are packed into the text of param3, where the walk above sees just a string, so
  // they are parsed and looked up here.
  for (const ApiResponseMasterItemData& item : masters->bundle.master_items) {
    if (KindOf(item) != ItemKind::NominationTicket) continue;
    for (const NominationCandidate& candidate : ParseNominationCandidates(item.param3))
      EXPECT_TRUE(masters->FindOwnableUnit(candidate.unit_id)) << item.id;
  }
}

TEST_F(BuiltContentTest, PlayersCanBeMade) {
  Player player = Player::Create("1", "Mira", *masters, {});
  EXPECT_GT(player.stamina, 0);
  EXPECT_EQ(player.parties.size(), 4u);
  for (const Party& party : player.parties) {
    EXPECT_FALSE(party.unit_ids.empty());
    for (const int unit_id : party.unit_ids) EXPECT_TRUE(player.FindUnit(unit_id)) << unit_id;
  }
  for (const ComputerPlayerRow& row : masters->computer_players) {
    Player computer = Player::Computer(row, "en", *masters, {});
    const OwnedUnit& lent = *computer.FindUnit(computer.supporter_id);
    EXPECT_EQ(computer.Level(), row.level);
    // The lent unit stores experience, not a level, so the level worked out from it must come back
    // to the one in the row.
    EXPECT_EQ(masters->units.LevelAt(computer.MasterOf(lent), lent.exp, lent.promotion_num), row.supporter.level)
        << row.uuid;
  }
}

TEST_F(BuiltContentTest, EveryBannerDrawsAtTheRatesOfItsTable) {
  for (const ApiResponseMasterGachaHousingData& banner : masters->bundle.master_world_gacha_housings) {
    EXPECT_TRUE(FindPool(*masters, banner, banner.item_id_1)) << banner.housing_id;
    for (const char* lang : {"ja", "en", "zh"}) ExpectPage(banner.ratio_url, lang);
  }
  for (const GachaPool& pool : masters->gacha_pools) {
    const std::vector<UnitOdds> odds = OddsOf(pool, *masters);
    for (const GachaTier& tier : pool.tiers) {
      double chance = 0;
      // Chances are fractions and tiers are percentages: the units of a tier of 3 percent must add
      // up to 0.03.
      for (const UnitOdds& unit : odds) chance += unit.rarity == tier.rarity ? unit.chance : 0;
      EXPECT_NEAR(chance * 100, tier.percent, 0.001) << pool.name << " " << tier.rarity;
    }
    for (const int unit_id : pool.featured) EXPECT_TRUE(FindBy(odds, &UnitOdds::unit_id, unit_id)) << unit_id;
  }
}

TEST_F(BuiltContentTest, EveryPageIsThereInThreeLanguages) {
  for (const char* name : {"terms/", "privacy/", "legal/", "contact/"}) {
    for (const char* folder : {"pages/", "pages/en/", "pages/zh/"}) ExpectPage(std::string(folder) + name);
  }
  auto check = [&]<class Leaf>(std::string_view, const Leaf& value) {
    if constexpr (std::is_same_v<Leaf, std::string>) {
      // Any text in the bundle that begins with this prefix is taken as a link to a page, so newly
      // added ones are checked without a change here.
      if (value.starts_with("pages/")) ExpectPage(value);
    }
  };
  VisitLeaves("", masters->bundle, check);
}

}  // namespace
}  // namespace hexwatch::server

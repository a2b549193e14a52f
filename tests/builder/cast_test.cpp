// These run on a copy of the game's own content/cast, and leave the drawing of everyone to the content build.

#include <set>

#include "battle/units/unit_range.h"
#include "builder/cast/battle_animation.h"
#include "builder/cast/cast_texts.h"
#include "builder/cast/growth_tables.h"
#include "builder/cast/studio.h"
#include "builder/cast/unit_master.h"
#include "builder/pictures/raster.h"
#include "builder_test.h"
#include "data/master/master_bundle.h"
#include "data/master/master_constants.h"
#include "data/master/reaction_masters.h"
#include "data/master/unit_tables.h"
#include "engine/core/string_utils.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Runs the cast builders on a private copy of the real content, so a test may damage a source file
// without harming the others. Since the data is the real one, a change to content/cast can make
// these tests fail even when the code has not changed.
class CastTest : public BuilderTest {
 protected:
  CastTest() {
    std::filesystem::create_directories(options_.source);
    std::filesystem::copy(TestFile("../content/cast"), options_.source / "cast",
                          std::filesystem::copy_options::recursive);
  }

  // Answers the problems, apart from references to what other steps declare.
  std::vector<std::string> BuildTables() {
    // Filled inside the step and returned from here, because the list that Run itself returns
    // would be too long for these tests.
    std::vector<std::string> problems;
    Run({[&](Build& build) {
      build.Errors().Guard({"cast"}, [&] {
        const std::vector<CastMember> cast = ReadRoster(build);
        PublishGrowthTables(build);
        PublishUnitMaster(build, cast);
        PublishCastTexts(build, cast);
        const Wardrobe wardrobe(build.Sources());
        // The result is dropped. The call is made for the faults it brings to light, such as a
        // doll part that does not exist, without the cost of drawing a picture.
        for (const CastMember& member : cast) wardrobe.Dress(member.look, 0);
      });
      // Copied before Run waits for jobs, writes the output and checks references, so nothing that
      // those add gets in. References to skills or items would otherwise fail, as no step here
      // declares them.
      problems = build.Errors().Lines();
    }});
    return problems;
  }

  // Joins the five published files under their own names, the shape in which the game receives its
  // master data, and lets the game's class read them. BuildTables must have run before, or there
  // is no output to open.
  UnitTables PublishedTables() const {
    Json bundle;
    for (const std::string name : {"master_units", "master_unit_exps", "master_unit_promotions",
                                   "master_unit_limit_breaks", "master_skill_level_up"}) {
      bundle.Set(name, *Json::Parse(Output("masters/" + name + ".json").value()));
    }
    ApiResponseMasterData data;
    FromJson(bundle, data);
    return UnitTables(data);
  }

  // Loads the table anew on each call, so it sees edits made by the test. The key must be present,
  // because the found row is used without a check.
  SourceNode Look(const std::string& file, std::string_view key) const {
    const SourceNode table = SourceTree(options_.source).Load(file);
    return *std::ranges::find(table.Items(), key, [](const SourceNode& row) { return row["key"].Text(); });
  }
};

TEST_F(CastTest, EveryUnitCanBeRaisedToItsLastRankByTheGamesOwnFormulas) {
  ASSERT_THAT(BuildTables(), testing::IsEmpty());
  const UnitTables tables = PublishedTables();
  const auto reactions = *FromJsonText<FavReactionMaster>(Download(MasterConstants::FAV_REACTION_MASTER_ASSET_PATH));
  // Each unit the code defines needs a row, and no row may be left over.
  ASSERT_EQ(tables.GetCharacterDataArray().size(), UnitCharDef::Rows().size());

  for (const CharacterData& unit : tables.GetCharacterDataArray()) {
    SCOPED_TRACE(unit.ID);
    EXPECT_EQ(tables.LevelAt(unit, 0, 0), 1);
    // The four checks that follow pin down the border between the first two ranks. With exactly
    // this much experience a unit is at its top level and, seen from rank 1, at level 1. With one
    // point less it is a level lower and has not entered rank 1, which reads as level 0.
    const std::int64_t at_top = tables.TotalExpOfLevel(unit, unit.GetMaxLevel(0), 0);
    EXPECT_EQ(tables.LevelAt(unit, at_top - 1, 0), unit.GetMaxLevel(0) - 1);
    EXPECT_EQ(tables.LevelAt(unit, at_top, 1), 1);
    EXPECT_EQ(tables.LevelAt(unit, at_top - 1, 1), 0);
    for (int promotion = 0; promotion < unit.GetMaxPromotion(); ++promotion) {
      const RankupItemData price = tables.GetRankupItems(unit.GetRankUpItemGUID(promotion)).value();
      EXPECT_EQ(price.ItemIDs[0], MasterConstants::ITEM_UNIT_LV_ID);
      // The first item of the price is needed as many times as the rank being left has levels.
      EXPECT_EQ(price.ItemNeedNums[0], unit.GetMaxLevel(promotion));
      // A promoted unit starts again at level 1, and this keeps it from being weaker than it was
      // just before.
      EXPECT_GE(unit.GetAtkMin(promotion + 1), unit.GetAtkMax(promotion));
    }
    EXPECT_FALSE(tables.GetSkillLevelupNeedItem(7, unit.ClassID, unit.Rarity).value().item_ids.empty());
    EXPECT_GT(tables.GetLimitBreakRequiredNum(tables.GetLimitBreakMaxLevel(), unit.Rarity), 0);
    // An alternate form must be able to rise exactly as far as the unit it belongs to.
    EXPECT_EQ(unit.GetMaxPromotion(),
              tables.GetCharacterData(UnitCharDef::GetBaseUnitID(unit.UnitId()))->GetMaxPromotion());
    // Reactions are stored by group, so the forms of one unit share an entry. Units from
    // Special_Add on are not required to have one.
    if (unit.UnitId() < UnitID::Special_Add) {
      EXPECT_TRUE(reactions.FavReactionDict.contains(unit.GroupID));
    }
  }

  // Samples from the real content: 64 is a single set bit, so this range is made of one flag.
  EXPECT_EQ(tables.GetCharacterData(UnitID::alec)->GetLowerRange(0), 64);
  const CharacterData& hero = *tables.GetCharacterData(UnitID::gaia);
  EXPECT_EQ(UnitRange::GetRange(hero.GetLowerRange(1), hero.GetUpperRange(1)),
            (RangeOffsets{{4, 0}, {2, 0}, {3, 1}, {1, 1}}));
}

TEST_F(CastTest, FaultsAreReportedWhereTheyWereWritten) {
  // Each case names a file, a piece of sound text, its faulty replacement and part of the expected
  // complaint. The leading line break ties a key to the start of its row, so that "\ndyne," does
  // not match inside another row.
  const struct {
    std::string file, sound, faulty, complaint;
  } cases[] = {
      {"roster.csv", "\nelaine,,,chorus", "\nelaine,,,caster", "must attack with magic"},
      {"roster.csv", "\ndyne,,,fighter", "\ndyne,,,shooter", "must stand on the ground"},
      {"roster.csv", "\ndyne,,,fighter", "\ndyne,,,cook", "has no cook"},
      {"roster.csv", "\nfu_summer,,fu,", "\nfu_summer,,rai_summer,", "in another group"},
      {"dolls.csv", "\ndyne,", "\n#dyne,", "dyne has no row"},
      {"dolls.csv", "\ndyne,medium,spiky", "\ndyne,medium,spikey", "no doll part fringe/spikey"},
      {"roles.yaml", "block: [3, 3, 4]", "block: [3, 3, 6]", "at most five"},
      {"growth.yaml", "[[30, 40],", "[[1, 40],", "at least 2"},
      {"wardrobe/parts/mouth.svg", "ink line", "inky line", "no paint"},
      {"wardrobe/parts/mouth.svg", "data-layer=\"mouth\"", "data-layer=\"muoth\"", "no rig has the layer"},
      {"wardrobe/rigs/person.yaml", "stance1: {spine", "stance1: {spline", "no joint spline"},
  };
  for (const auto& [file, sound, faulty, complaint] : cases) {
    const std::string text = ReadFile(options_.source / "cast" / file).value();
    Source("cast/" + file, ReplaceAll(text, sound, faulty));
    // Contains is used because one fault in a real table may lead to further complaints, and those
    // do not matter here.
    EXPECT_THAT(BuildTables(), testing::Contains(AllOf(HasSubstr("cast/" + file), HasSubstr(complaint))));
    // Puts the sound text back, so the next case has a single fault again.
    Source("cast/" + file, text);
  }
}

// Counts the pixels whose green, weighted by alpha, differs noticeably. Fully transparent pixels
// weigh zero whatever colour they hold. Both bitmaps must have the same size, since one index runs
// through both.
int PixelsThatDiffer(const Bitmap& a, const Bitmap& b) {
  constexpr int kUnnoticeable = 24;
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    // For opaque pixels the limit is a difference of 24: 100 against 130 gives 30 * 255 = 7650,
    // above 6120, and counts, while 100 against 120 gives 5100 and does not.
    count += std::abs(a.pixels[i].g * a.pixels[i].a - b.pixels[i].g * b.pixels[i].a) > kUnnoticeable * UINT8_MAX;
  }
  return count;
}

TEST_F(CastTest, AFaceLaidOnTheBodyIsTheWholePictureOfThatExpression) {
  const Studio studio{SourceTree(options_.source)};
  const Sitter sitter = studio.Seat(Look("cast/dolls.csv", "nitro"), 1, 0);
  const std::vector<SpriteSource> sprites = studio.StorySprites(sitter);
  ASSERT_EQ(sprites.size(), studio.Expressions().size() + 1);
  // The first two sprites are skipped, as only the later ones are patches to be laid over the
  // body.
  for (const SpriteSource& face : std::span(sprites).subspan(2)) {
    Bitmap shown = sprites.front().bitmap;
    const Bitmap whole = Rasterise(studio.Portrait(sitter, Studio::kFull, face.name));
    // Without this check a patch that changes nothing would pass the comparison below.
    EXPECT_GT(PixelsThatDiffer(shown, whole), 1000) << face.name;
    const PixelRect patch = face.bitmap.VisibleBounds();
    // The patch goes back to the coordinates it was cut from, so body and face must be drawn on
    // the same canvas. A few pixels may still differ along its edges.
    shown.Paste(face.bitmap, patch, patch.x, patch.y);
    EXPECT_LT(PixelsThatDiffer(shown, whole), 20) << face.name;
  }
}

TEST_F(CastTest, ActionsFindTheirOwnFramesInTheAtlas) {
  const Studio studio{SourceTree(options_.source)};
  const Sitter sitter = studio.Seat(Look("cast/enemies.csv", "skeleton"), 0, 0);
  const BattleAnimation animation(sitter.doll, CharacterAnimationData::CHAR_TYPE::ENEMY, "skeleton");
  std::vector<SpriteSource> sources;
  // The order must be that of animation.frames, because the record refers to frames by their
  // index.
  for (const std::string& frame : animation.frames) sources.push_back(studio.BattleSprite(sitter, frame));
  const auto atlas = SpriteAtlas::Decode(WriteSpriteAtlas(sources), "skeleton");
  const auto sprite = [&](AnimAction action, int frame) {
    // Goes from an action through its AnimID list to a sprite in the atlas, the way that has to
    // hold after encoding and decoding.
    return atlas->Sprites().at(animation.record.Find(action)->AnimID.at(frame));
  };

  EXPECT_EQ(sprite(AnimAction::MOVE, 0)->name, "stride");
  EXPECT_EQ(sprite(AnimAction::DOWN, 1)->name, "slump");
  EXPECT_EQ(sprite(AnimAction::WEAPON, 0)->name, kMissileLayer);
  // Two different moments of the walk must not share one picture.
  EXPECT_NE(sprite(AnimAction::MOVE, 0)->region, sprite(AnimAction::MOVE, 2)->region);
  EXPECT_TRUE(animation.record.GetActionAnimIsLoop(AnimAction::MOVE));
  EXPECT_FALSE(animation.record.GetActionAnimIsLoop(AnimAction::RANGED_ATK));

  const auto standing = sprite(AnimAction::IDLE, 0);
  const Rect figure = standing->VisiblePart(standing->Bounds());
  // The feet rest on the origin, and the figure is about 4.4 units tall.
  EXPECT_NEAR(figure.min.y, 0, 0.2f);
  EXPECT_NEAR(figure.max.y, 4.4f, 0.5f);
}

TEST_F(CastTest, ARecipeChangesWithAllThatAPictureIsMadeFrom) {
  // Opens a new Studio each time, so the key is worked out from the files as they are at that
  // moment.
  const auto recipe = [&](int promotion, int variety) {
    const Studio studio{SourceTree(options_.source)};
    return studio.RecipeFor(studio.Seat(Look("cast/dolls.csv", "dyne"), promotion, variety), "FS").Key();
  };
  // Four keys but three different ones: the same input gives the same key, and promotion and
  // variety each change it.
  std::set<std::string> seen{recipe(0, 0), recipe(0, 0), recipe(1, 3), recipe(0, 1)};
  EXPECT_EQ(seen.size(), 3);
  for (const auto& [file, from, to] : {std::tuple{"dolls.csv", "\ndyne,medium", "\ndyne,tall"},
                                       {"portraits.yaml", "contour: 2}", "contour: 3}"},
                                       {"wardrobe/parts/eyes.svg", "rx=\"23\"", "rx=\"24\""}}) {
    Source(std::string("cast/") + file, ReplaceAll(ReadFile(options_.source / "cast" / file).value(), from, to));
    // The edits are not undone, so each key is compared with all earlier ones. The insertion
    // succeeds only for a key not seen before.
    EXPECT_TRUE(seen.insert(recipe(0, 0)).second) << file;
  }

  const std::string hats = "cast/wardrobe/parts/hat.svg";
  Source(hats, ReplaceAll(ReadFile(options_.source / hats).value(), "class=\"gold", "class=\"red"));
  // The hat file did change, but the key is still the one stored by the last turn of the loop. A
  // part he does not wear must not cause his picture to be drawn again.
  EXPECT_TRUE(seen.contains(recipe(0, 0))) << "he wears no hat";
}

}  // namespace
}  // namespace hexwatch

#include "battle/input/place_cursor.h"

#include "battle/input/place_position.h"
#include "battle/map/logic_map_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

constexpr std::string_view kPlacementLayout = R"(
name: Placement
PlacePosition: {}
children:
  - name: PlaceCursor
    PlaceCursor: {mSprCursor: CharacterImage, mSprBlockIcons: [BlockIcon0, BlockIcon1, BlockIcon2, BlockIcon3, BlockIcon4]}
    children:
      - name: CharacterImage
        rotation: [50, 0, 0]
        SpriteRenderer: {}
        children:
          - {name: BlockIcon0, SpriteRenderer: {}}
          - {name: BlockIcon1, SpriteRenderer: {}}
          - {name: BlockIcon2, SpriteRenderer: {}}
          - {name: BlockIcon3, SpriteRenderer: {}}
          - {name: BlockIcon4, SpriteRenderer: {}}
)";

class PlaceCursorTest : public BattleTest {
 protected:
  PlaceCursorTest() {
    StartBattle();
    Build(kPlacementLayout, battle.get());
    // Four units high, standing on its feet: its middle is two units up.
    cursor().mSprCursor->sprite = Sprite::Create(Texture::FromBitmap(Bitmap(200, 400)), {0.5f, 0});
    PlacePosition::instance()->SetUnit(UnitID::sol);
  }

  static PlaceCursor& cursor() { return *PlaceCursor::instance(); }

  // Answers whether the drag went on.
  bool DragTo(Vec3 point) {
    bool valid = false;
    const bool over = PlacePosition::instance()->CheckPlacePositionTouched(
        UnitID::sol, InputEventParams(TouchInfo::Moved, {}, {}, point), valid);
    Step();
    return !over;
  }

  // Where the middle of the picture is drawn.
  static Vec3 PictureMiddle() {
    const Transform& picture = cursor().mSprCursor->transform();
    return picture.WorldPosition() + picture.WorldRotation() * Vec3(0, 2, 0);
  }
};

void ExpectNear(Vec3 actual, Vec3 expected, std::string_view what) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4) << what << ", axis " << axis;
}

// Off the cells the cursor stands on the ground under the pointer, as the direction choice and the unit menu read it,
// and only its picture is moved, so that the pointer holds the figure by its middle.
TEST_F(PlaceCursorTest, OffTheCellsThePictureMovesButNotThePosition) {
  const Vec3 off_the_map{-40, 0, 12};
  const Vec3 on_high_ground = HexUtility::ColRow2Pos(Cell{3, 0});
  const Cell valid{3, 3};
  // The first event of a drag lights the cells; the second is judged against them.
  ASSERT_TRUE(DragTo(off_the_map));

  const struct {
    Vec3 pointer;
    Vec3 position;
  } floating[] = {{off_the_map, {-40, 0.2f, 12}}, {on_high_ground, on_high_ground + Vec3(0, 1.2f, 0)}};
  for (const auto& [pointer, position] : floating) {
    ASSERT_TRUE(DragTo(pointer));
    ExpectNear(cursor().GetPosition(), position, "the position");
    ExpectNear(cursor().transform().WorldPosition(), position, "the cursor");
    ExpectNear(PictureMiddle(), position, "the picture's middle");
  }

  ASSERT_TRUE(DragTo(HexUtility::ColRow2Pos(valid) + Vec3(1, 0, 1)));
  EXPECT_EQ(cursor().GetHexColRow(), valid);
  const Vec3 standing = LogicMapManager::instance()->StandingPosition(valid);
  ExpectNear(cursor().GetPosition(), standing, "snapped");
  ExpectNear(cursor().mSprCursor->transform().WorldPosition(), standing, "the picture stands on the cell's centre");
}

}  // namespace
}  // namespace hexwatch

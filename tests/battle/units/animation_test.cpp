/*
 * Plays short animations through CharacterAnimationComponent and reads them back as strings, one
 * letter for the sprite on screen at each call. The fixture loads 26 sprites named a to z, and a
 * frame number is an index into them, so a string such as "abci" shows both the order and the
 * length of the frames. The last test works without the fixture and tells by a texture's name
 * whether its picture lies in the shared battle pages.
 */
#include "battle/units/character_animation_component.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using enum AnimAction;

// Each frame is a sprite named by one letter.
class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (char letter = 'a'; letter <= 'z'; ++letter)
      sprites.push_back(std::make_shared<Sprite>(Sprite{.name = {letter}}));
    data->SetSpriteArrayForTool(sprites);
    Define(IDLE, "ij");
    Define(MELEE_ATK, "abc");
    Define(DOWN, "de");
    Define(WIN, "wxyz");
    player.InitAnimation(&renderer, data);
  }

  void Define(AnimAction action, std::string_view frames) {
    ActionAnim& anim = data->DictActionAnim[static_cast<int>(action)].emplace();
    anim.InitDefault(action);
    for (char letter : frames) anim.AnimID.push_back(letter - 'a');
  }

  // The frames on screen now and after each call but the last.
  std::string Play(int calls, float dt = 0.125f) {
    std::string seen;
    for (int call = 0; call < calls; ++call) {
      seen += renderer.sprite ? renderer.sprite->name : "-";
      player.UpdateAnimation(dt);
    }
    return seen;
  }

  std::shared_ptr<CharacterAnimationData> data = std::make_shared<CharacterAnimationData>();
  SpriteRenderer& renderer = GameObject::Create("Figure").AddComponent<SpriteRenderer>();
  CharacterAnimationComponent player;
};

TEST_F(AnimationTest, AnAttackIsFinishedOnlyAfterAPassOfIdle) {
  player.SetActionStatusAttack(true);  // It has no ranged attack.
  EXPECT_EQ(Play(4), "abci");
  EXPECT_FALSE(player.IsAnimationFinished());
  // The fourth update had already moved on to j, but Play reads before it updates, so j first
  // shows up here.
  EXPECT_EQ(Play(1), "j");
  EXPECT_TRUE(player.SetActionStatus(IDLE));
  EXPECT_TRUE(player.IsAnimationFinished());

  // SKILL has no frames in the fixture, so the call returns false and idle starts again from i.
  EXPECT_FALSE(player.SetActionStatus(SKILL));
  EXPECT_FALSE(player.IsAnimationFinished());
  EXPECT_EQ(Play(3), "iji");
}

TEST_F(AnimationTest, DownIsSlowAndHoldsItsLastFrame) {
  player.SetActionStatus(DOWN);
  EXPECT_TRUE(player.IsAnimationFinished());
  EXPECT_EQ(Play(9), "dddeeeeee");
}

TEST_F(AnimationTest, WinRestsThreeSecondsAndSkipsItsFirstFrameAfterwards) {
  player.SetActionStatus(WIN);
  // Four calls show the pass, 25 more rest on z, and the last three start at x instead of w: 4 +
  // 25 + 3 = 32.
  EXPECT_EQ(Play(32), "wxyz" + std::string(25, 'z') + "xyz");
}

TEST_F(AnimationTest, AdvancesOneFrameACallAndCanCutTheLastShort) {
  player.SetActionStatus(MELEE_ATK, true);
  // Half the usual step doubles the stay of a and b but not of c. Further down, five seconds at
  // once still move on by a single frame.
  EXPECT_EQ(Play(7, 0.0625f), "aabbcij");
  player.SetActionStatus(MELEE_ATK);
  EXPECT_EQ(Play(3, 5), "abc");
}

TEST_F(AnimationTest, BadDataShowsNothing) {
  data->DictActionAnim[static_cast<int>(IDLE)].reset();
  // Index 99 lies beyond the 26 sprites and shows as a dash. Index 0 is a, which stays on screen
  // because idle has no frames to follow with.
  data->DictActionAnim[static_cast<int>(MELEE_ATK)]->AnimID = {99, 0};
  player.SetActionStatus(MELEE_ATK);
  EXPECT_EQ(Play(4), "-aaa");
  EXPECT_TRUE(player.IsAnimationFinished());

  EXPECT_EQ(CharacterAnimationData().GetActionAnimSprite(IDLE, 0), nullptr);
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(1),
                                           testing::ElementsAre(testing::HasSubstr("Sprite Atlasが設定されていない"))));
}

// The battle's pages belong to its engine: a battle that one engine left open is not open in the next.
TEST(BattlePagesTest, GoWithTheirEngine) {
  const auto picture = Sprite::Create(Texture::FromBitmap(Bitmap(8, 8, Pixel{255, 0, 0, 255})));
  picture->texture->name = "own";
  {
    const Engine first;
    CharacterAnimationComponent::InitCharacterAnimationComponent();
  }
  const Engine second;
  // Init has not run in this engine, so the call must leave the texture alone even though the
  // first engine ended without a Finalize.
  CharacterAnimationComponent::ShareBattlePages({&picture, 1});
  EXPECT_EQ(picture->texture->name, "own");

  CharacterAnimationComponent::InitCharacterAnimationComponent();
  CharacterAnimationComponent::ShareBattlePages({&picture, 1});
  EXPECT_EQ(picture->texture->name, "runtime atlas");
  CharacterAnimationComponent::FinalizeCharacterAnimationComponent();
  EXPECT_EQ(picture->texture->name, "own");
}

}  // namespace
}  // namespace hexwatch

#include "scenes/outgame/title/title_scene.h"

#include "assets/dicing_texture_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/base/graphic.h"
#include "engine/ui/hit_test.h"
#include "framework/common/common_scene.h"
#include "framework/scene/scene_manager.h"
#include "net/api/requests.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"
#include "scenes/outgame/components.h"
#include "scenes/outgame/title/start_up_load.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

class TitleTest : public CommonTest {
 protected:
  TitleTest() {
    RegisterOutgameComponents(Shared<ComponentRegistry>());
    AddLayout("tools/sound_test", "{name: SoundTest}");
    for (const char* address : kMasterFileAddresses) PutBuilt(address);
    server.Answer("api/join", "{}");
    server.Answer("master/bundle", "{}");
  }

  void OpenTitle() {
    SceneManager::AddScene(scene_name::kTitle);
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveSceneName() == scene_name::kTitle; }));
  }

  // Taps the title of a known player and steps until the load asks for the item master or stops.
  void StartLoading() {
    UserDataManager::SetUUID("returning-player");
    OpenTitle();
    Click("Background");
    EXPECT_TRUE(StepUntil([this] { return ConnectManager::IsFatalError() || AskedForItems(); }));
  }

  // The most opaque of the title screen's own pictures and texts, but the prompt, that lies over the prompt's place.
  static float MostOpaqueAroundThePrompt() {
    const GameObject* prompt = FindShown("Background/Prompt");
    const std::optional<Rect> place = prompt ? ScreenRectOf(*prompt) : std::nullopt;
    EXPECT_TRUE(place) << "the prompt is not on the screen";
    const GameObject* screen = FindShown("Background");
    float most = 0;
    if (place && screen) {
      for (const auto& child : screen->children()) MostOpaqueOver(*child, *place, prompt, 1, most);
    }
    return most;
  }

  static void MostOpaqueOver(const GameObject& object, const Rect& place, const GameObject* besides, float tint,
                             float& most) {
    if (!object.IsActiveInHierarchy()) return;
    tint *= InfluenceOf(object).tint.a;
    const auto* graphic = object.GetComponent<Graphic>();
    const std::optional<Rect> rect = ScreenRectOf(object);
    if (graphic && &object != besides && rect && !rect->Intersection(place).IsEmpty()) {
      most = std::max(most, graphic->Alpha() * tint);
    }
    for (const auto& child : object.children()) MostOpaqueOver(*child, place, besides, tint, most);
  }

  // The title's layout names the developers' sound list, which this test stands in for with an empty object.
  static auto SoundTestMissing() { return testing::HasSubstr("ui_soundtest: there is no UIBase named 'SoundTest'"); }

  bool AskedForItems() const {
    return std::ranges::any_of(server.RequestBodies(), [](const std::string& body) {
      return body.find(std::to_string(static_cast<int>(ApiMaster::MASTER_ID::ITEM_MASTER))) != std::string::npos;
    });
  }
};

TEST_F(TitleTest, AMasterFileThatFailsStopsTheStartAsAnOutage) {
  server.Corrupt(MasterConstants::STORY_MASTER_ASSET_PATH);
  Boot();
  StartLoading();
  EXPECT_TRUE(ConnectManager::IsFatalError());
  EXPECT_THAT(TextOf("Dialog/InfoText"), testing::HasSubstr("could not be reached"));
  EXPECT_FALSE(AskedForItems());
  // The broken master's, and the missing developers' sound list's.
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                testing::HasSubstr("The master StoryMaster.asset did not load"), SoundTestMissing()));
}

TEST_F(TitleTest, AnotherFileThatFailedDoesNotStopTheStart) {
  server.Put("Broken.png", "not a picture");
  Boot();
  Loader().Load<Sprite>("Broken.png");
  Settle();
  ASSERT_TRUE(Loader().HasFailedLoad());

  StartLoading();
  EXPECT_FALSE(ConnectManager::IsFatalError());
  EXPECT_TRUE(AskedForItems());
  // The broken picture's, and the missing developers' sound list's.
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                testing::HasSubstr("\"Broken.png\" is not the kind of asset that was asked for"),
                                SoundTestMissing()));
}

TEST_F(TitleTest, AnAccountReplyWithoutATokenIsARefusal) {
  Boot();
  OpenTitle();
  std::string login_path(service_path::kAccount);
  login_path += "api/login";
  for (const char* reply : {R"({"error": "wrong password"})", "{}", R"({"token": "", "error": ""})", "<html>"}) {
    SCOPED_TRACE(reply);
    server.Answer(login_path, reply);
    Click("Background");
    ASSERT_TRUE(StepUntil([] { return FindShown("LoginButton"); }));
    Click("LoginButton");
    ASSERT_TRUE(StepUntil([] { return FindShown("PositiveButton"); }));
    EXPECT_THAT(TextOf("Dialog/InfoText"), testing::HasSubstr("Could not log in."));
    Click("PositiveButton");
    EXPECT_TRUE(Common().TolvarToken().empty());
  }
  EXPECT_FALSE(ConnectManager::IsFatalError());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(SoundTestMissing())) << "a refusal is no error";
}

// The prompt's ground is part of its look and fades with it: while the prompt is hidden, through the logo's fade-in
// and while a panel of the game's start is open over the title, nothing of it is left standing empty.
TEST_F(TitleTest, NothingShowsInThePromptsPlaceWhileThePromptIsHidden) {
  Boot();
  OpenTitle();
  ASSERT_EQ(FindShown("Background/Prompt")->GetComponent<Graphic>()->Alpha(), 0);
  EXPECT_EQ(MostOpaqueAroundThePrompt(), 0) << "during the logo's fade-in";

  Click("Background");
  ASSERT_TRUE(StepUntil([] { return FindShown("LoginButton"); }));
  ASSERT_EQ(FindShown("Background/Prompt")->GetComponent<Graphic>()->Alpha(), 0);
  EXPECT_EQ(MostOpaqueAroundThePrompt(), 0) << "under the log-in panel";
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(SoundTestMissing()));
}

}  // namespace
}  // namespace hexwatch

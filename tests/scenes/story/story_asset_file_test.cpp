/*
 * Sends files through the asset loader as downloads that work, arrive damaged or are not on the
 * server, and checks which of its two callbacks each file calls.
 */
#include "scenes/story/story_asset_file.h"

#include "scenes/story/components.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

class StoryAssetFileTest : public AssetTest {
 protected:
  StoryAssetFileTest() { RegisterStoryComponents(Shared<ComponentRegistry>()); }
};

// Only the download's own outcome decides: the loader ends a failed download phase as it ends one that worked.
TEST_F(StoryAssetFileTest, ADownloadOnlyFileEndsInFailureWhenItsDownloadFails) {
  server.Put("story/whole", "whole bytes");
  server.Put("story/damaged", "bytes to be damaged");
  server.Corrupt("story/damaged");
  StartLoader();
  GameObject& holder = Build("{name: Files, NovelFileManager: {}, StoryAssetFileManager: {rootAddress: story/}}");
  NovelFileManager& files = *holder.GetComponent<NovelFileManager>();
  files.custom_load = true;

  const struct {
    std::string name;
    // The second "whole" comes after two failures, which must not spoil it. It completes without
    // another download, as the count of 1 at the end shows.
    std::string_view outcome;
  } cases[] = {{"whole", "complete"}, {"damaged", "failed"}, {"missing", "failed"}, {"whole", "complete"}};
  for (const auto& [name, outcome] : cases) {
    const std::shared_ptr<NovelFile> file = files.GetFile(
        {.FileName = name, .type = NovelFileInfo::Type::Texture, .priority = NovelFileInfo::Priority::DownloadOnly});
    // Both callbacks write to one list, so a file that called both, or one of them twice, would
    // fail the match as surely as one that called the wrong one.
    std::vector<std::string_view> ended;
    file->LoadAsync(Callback::Unowned([&] { ended.push_back("complete"); }),
                    Callback::Unowned([&] { ended.push_back("failed"); }));
    Settle();
    EXPECT_THAT(ended, testing::ElementsAre(outcome)) << name;
    EXPECT_FALSE(file->IsLoadEnd()) << name << " is only downloaded";
  }
  EXPECT_EQ(server.Downloads("story/whole"), 1);
}

}  // namespace
}  // namespace hexwatch

// The content that ships, built as the target `content` builds it. The first build on a new machine shows its progress
// and nothing else, so that a newcomer sees no fault where there is none.
//
// By default the test builds with the checkout's own cache, which the checkout's build has filled, so that it costs
// seconds. A step whose results are all in the cache (the pictures, the cast's figures, the fonts, the sounds) then
// makes nothing and so logs nothing: only what no cache skips, the checks of the skills and the layouts among them,
// is heard in full, and a warning that a cached step would write on a new machine passes unseen. What the build makes
// anew goes into that cache, as with the target `content`.
//
// To build everything as a new machine does, set HEXWATCH_CONTENT_CACHE to an empty folder. That takes minutes (about
// three and a half on two cores) and fills the folder, which may be deleted afterwards:
//
//   HEXWATCH_CONTENT_CACHE=$(mktemp -d) build/release/bin/test_builder --gtest_filter='ShippedContentTest.*'

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "builder/steps.h"
#include "engine/core/files.h"

namespace hexwatch {
namespace {

using testing::IsEmpty;

// HEXWATCH_CONTENT_CACHE if it is set, as for the target `content`, or else the checkout's own cache.
Path SharedCache(const Path& checkout) {
  const char* cache = std::getenv("HEXWATCH_CONTENT_CACHE");
  return cache ? Path(cache) : checkout / "build" / "content-cache";
}

TEST(ShippedContentTest, BuildsWithoutAProblemOrALineInTheLog) {
  const Path checkout = ProgramFolder().parent_path() / "source";
  const TemporaryFolder out;
  const BuildOptions options{.source = checkout / "content",
                             .out = out.path() / "hexwatch",
                             .cache = SharedCache(checkout),
                             .threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};

  testing::internal::CaptureStderr();
  const std::vector<std::string> problems = BuildContent(options);
  const std::string logged = testing::internal::GetCapturedStderr();

  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(logged, "") << "the content build writes only its progress";
}

}  // namespace
}  // namespace hexwatch

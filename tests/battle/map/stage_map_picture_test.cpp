// The map picture that the stage selection shows for a chapter must show the field as the battle lays it out: each
// start and goal mark where the battle puts it, in the colour family of the battle's own mark. Read from the content
// that the build makes, for every chapter that has a picture.
#include <fmt/format.h>

#include <cmath>

#include "battle/map/drawers/logic_map_drawer.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "data/master/story_masters.h"
#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/io/catalog.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using CELL_ID = HEX_DEFINES::CELL_ID;

constexpr std::string_view kPicturePrefix = "StageMapImage_MapImage_";

struct Mark {
  Vec2 at;             // In the picture, from its upper left; or on the field, as (x, z).
  bool start = false;  // Otherwise a goal.
};

// Of a pixel, by its nearness to the battle's colours of start and goal.
std::optional<bool> MarkColourOf(const Pixel& pixel) {
  const Vec3 colour = Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
  const auto near = [&](const Color& mark) { return glm::distance(colour, Vec3(mark.r, mark.g, mark.b)) < 0.25f; };
  if (near(LogicMapDrawer::COLOR_START)) return true;
  if (near(LogicMapDrawer::COLOR_GOAL)) return false;
  return std::nullopt;
}

// The centres of the patches of start and goal colour, ignoring specks of a few pixels where two colours blend.
std::vector<Mark> MarksIn(const Bitmap& picture) {
  std::vector<Mark> marks;
  std::vector<bool> seen(picture.pixels.size());
  for (int first = 0; first < std::ssize(picture.pixels); ++first) {
    const std::optional<bool> kind = MarkColourOf(picture.pixels[first]);
    if (seen[first] || !kind) continue;
    Vec2 sum;
    int count = 0;
    std::vector<int> open{first};
    seen[first] = true;
    while (!open.empty()) {
      const int at = open.back();
      open.pop_back();
      const int x = at % picture.width;
      const int y = at / picture.width;
      sum += Vec2(x, y);
      ++count;
      for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        if (x + dx < 0 || x + dx >= picture.width || y + dy < 0 || y + dy >= picture.height) continue;
        const int next = at + dy * picture.width + dx;
        if (!seen[next] && MarkColourOf(picture.pixels[next]) == kind) {
          seen[next] = true;
          open.push_back(next);
        }
      }
    }
    if (count >= 30) marks.push_back({sum / static_cast<float>(count), *kind});
  }
  return marks;
}

// Where the battle draws its marks, and with which colour.
std::vector<Mark> MarksOnTheField(const LogicMapData& map) {
  HexUtility::SetOrigin(map);
  std::vector<Mark> marks;
  for (int col = 0; col < map.GetMapWidth(); ++col) {
    for (int row = 0; row < map.GetMapHeight(); ++row) {
      const CELL_ID kind = map.GetMapCellID(col, row);
      if (!HEX_DEFINES::IsStartGoal(kind)) continue;
      const Vec3 centre = HexUtility::ColRow2Pos(col, row);
      marks.push_back({{centre.x, centre.z}, kind != CELL_ID::GOAL});
    }
  }
  return marks;
}

float MeanDistance(const std::vector<Mark>& marks, Vec2 centre) {
  float sum = 0;
  for (const Mark& mark : marks) sum += glm::distance(mark.at, centre);
  return sum / static_cast<float>(marks.size());
}

class StageMapPictureTest : public EngineTest {
 protected:
  std::string Download(const std::string& address) const {
    const auto entry = std::ranges::find(catalog_.entries, address, &CatalogEntry::address);
    if (entry == catalog_.entries.end()) return "";
    return ReadFile(folder_ / CatalogFilePath(entry->hash)).value_or("");
  }

  static Catalog ReadCatalog(const Path& folder) {
    const Result<Catalog> catalog = FromJsonText<Catalog>(ReadFile(folder / kCatalogFileName).value_or(""));
    return catalog ? *catalog : Catalog{};
  }

  const Path folder_ = ContentFolder() / "catalogue";
  const Catalog catalog_ = ReadCatalog(folder_);
};

// The battle's camera looks along +z, so +x runs right and +z up the screen; the picture is drawn from its top.
TEST_F(StageMapPictureTest, EveryChapterShowsItsStartsAndGoalsWhereTheBattleDoes) {
  const auto chapters = FromJsonText<StoryChapterMaster>(Download("StoryChapterMaster.asset"));
  ASSERT_TRUE(chapters) << "Build the target 'content' first";
  int pictures = 0;
  for (const StoryChapterData& chapter : chapters->story_chapter_data_list) {
    const std::string address = fmt::format("{}{}", kPicturePrefix, chapter.StoryChapterID);
    const std::string bytes = Download(address);
    if (bytes.empty()) continue;
    ++pictures;
    const auto map = FromJsonText<LogicMapData>(Download("BattleData_Map_" + chapter.ResourceLinkString));
    const std::optional<Bitmap> picture = DecodeImage(bytes);
    ASSERT_TRUE(map && picture) << address;

    const std::vector<Mark> field = MarksOnTheField(*map);
    const std::vector<Mark> shown = MarksIn(*picture);
    ASSERT_EQ(shown.size(), field.size()) << address;
    ASSERT_FALSE(field.empty()) << address;
    // Both are centred on the board; one scale takes the field's distances to the picture's.
    const Vec2 middle(picture->width / 2.0f, picture->height / 2.0f);
    const float scale = MeanDistance(shown, middle) / MeanDistance(field, Vec2());
    const float cell_width = HEX_DEFINES::UNIT_DISTANCE * scale;
    for (const Mark& mark : field) {
      const Vec2 expected = middle + Vec2(mark.at.x, -mark.at.y) * scale;
      const bool found = std::ranges::any_of(shown, [&](const Mark& seen) {
        return seen.start == mark.start && glm::distance(seen.at, expected) < cell_width / 3;
      });
      EXPECT_TRUE(found) << address << ": no " << (mark.start ? "start" : "goal") << " at " << expected.x << ", "
                         << expected.y;
    }
  }
  EXPECT_GT(pictures, 10);
}

}  // namespace
}  // namespace hexwatch

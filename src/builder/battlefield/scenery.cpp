/*
 * Builds the layout of the land outside a map: each cell that the camera might show gets a terrace
 * tile and perhaps some props. MakeScenery makes one Landscaper and calls Grow once. Grow visits
 * the cells in a fixed order, and Dress appends their objects to one shared array. Heights and
 * tints come from Noise, which depends on seed and place alone, but props draw from a single
 * random sequence, so one extra draw changes those that follow. CameraDistanceFor sets the scale
 * for haze, visibility and lakes.
 */
#include "builder/battlefield/scenery.h"

#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace hexwatch {
namespace {

constexpr float kRowSpacing = 1.5f * HEX_DEFINES::UNIT_S;

// The terraces that the generator tells apart. Any further ones are hills.
constexpr int kLowland = 2;

// Half the width and half the depth of a map.
Vec2 HalfExtent(Cell size) {
  // A row is two half cells per column wide, and odd rows start half a cell later. Ten columns
  // thus span 21 half cells, and half of that is 10.5.
  return {(static_cast<float>(size.col) + 0.5f) * HEX_DEFINES::UNIT_H,
          static_cast<float>(size.row - 1) * kRowSpacing / 2 + HEX_DEFINES::UNIT_S};
}

// Smooth noise from -1 to 1, with about one hill to a unit.
float Noise(std::uint64_t seed, Vec2 at) {
  const Vec2 corner = glm::floor(at);
  const auto lattice = [&](int dx, int dy) {
    // The column is hashed before the row is added, so (1, 2) and (2, 1) get unrelated values.
    // Going below zero wraps, which unsigned numbers allow.
    const std::uint64_t column = RandomSource(seed + static_cast<std::uint64_t>(ToInt(corner.x) + dx)).Next();
    return RandomSource(column + static_cast<std::uint64_t>(ToInt(corner.y) + dy)).Range(-1.0f, 1.0f);
  };
  // Smoothstep is flat at both ends, so neighbouring squares meet without a crease.
  const Vec2 blend = glm::smoothstep(0.0f, 1.0f, at - corner);
  return Lerp(Lerp(lattice(0, 0), lattice(1, 0), blend.x), Lerp(lattice(0, 1), lattice(1, 1), blend.x), blend.y);
}

class Landscaper {
 public:
  Landscaper(const std::string& name, const Theme& theme, Cell map_size)
      : theme_(theme), size_(map_size), distance_(CameraDistanceFor(map_size)), seed_(SeedOf(name)), random_(seed_) {}

  Json Grow() {
    constexpr int kReach = 18;  // Cells beyond the map; more than is ever seen.
    objects_.Append(SunObject());
    if (!theme_.weather.empty()) objects_.Append(Json::Object({{"use", theme_.weather}}));
    for (int row = -kReach; row < size_.row + kReach; ++row) {
      for (int col = -kReach; col < size_.col + kReach; ++col) {
        const Cell cell{col, row};
        // Cells of the map itself are 0 steps away and stay bare. The camera may aim anywhere over
        // the map, hence the full half extent as roam.
        if (StepsFromMap(cell) > 0 && CanBeSeen(PlaceOf(cell), HalfExtent(size_))) Dress(cell);
      }
    }
    Air air = theme_.air;
    air.haze_start *= distance_;
    air.haze_end *= distance_;
    // This moves the objects out, so Grow works once per Landscaper.
    return Json::Object({{"name", theme_.name}, {"Atmosphere", ToJson(air)}, {"children", std::move(objects_)}});
  }

 private:
  // (x, z), with the middle of the map at the origin.
  Vec2 PlaceOf(Cell cell) const {
    // In C++ -1 % 2 is -1, so without abs the odd rows before row 0 would shift the wrong way.
    const int half_cells = 2 * cell.col + std::abs(cell.row % 2) + 1;
    // z falls as rows rise: negative rows lie behind the map, rows from size_.row on lie in front
    // of it.
    return Vec2(static_cast<float>(half_cells) * HEX_DEFINES::UNIT_H,
                -static_cast<float>(cell.row) * kRowSpacing - HEX_DEFINES::UNIT_S) +
           HalfExtent(size_) * Vec2(-1, 1);
  }

  int StepsFromMap(Cell cell) const {
    // Moved down by an even number of rows, since distances are only defined for rows from 0.
    constexpr Cell kShift{0, 100};
    int fewest = std::numeric_limits<int>::max();
    // In each map row only the column closest to the cell is tried, which is enough to find the
    // fewest steps.
    for (int row = 0; row < size_.row; ++row) {
      const Cell nearest{std::clamp(cell.col, 0, size_.col - 1), row};
      fewest = std::min(fewest, HexUtility::GetHexDistance(cell + kShift, nearest + kShift));
    }
    return fewest;
  }

  // Whether the camera shows the place on any screen from 4:3 to 20:9, when it aims up to `roam` off the middle.
  bool CanBeSeen(Vec2 place, Vec2 roam) const {
    constexpr float kNear = 0.41f;
    constexpr float kFar = 0.66f;
    constexpr float kHalfWidth = 0.62f;
    constexpr float kWidening = 0.38f;
    // How far the place lies outside the area the camera aims at. Sideways, UNIT_H is taken off so
    // that a cell counts while its edge still shows.
    const Vec2 beyond =
        Vec2(std::abs(place.x) - roam.x, place.y - std::copysign(roam.y, place.y)) - Vec2(HEX_DEFINES::UNIT_H, 0);
    const bool in_depth = place.y < 0 ? beyond.y > -kNear * distance_ : beyond.y < kFar * distance_;
    // The view widens with depth, measured from the frontmost aim, where it is widest for a given
    // place.
    return in_depth && beyond.x < kHalfWidth * distance_ + kWidening * (place.y + roam.y);
  }

  int TerraceOf(Cell cell) const {
    constexpr float kHillSize = 17;
    constexpr float kLakeSize = 23;
    constexpr float kClimbBehind = 0.62f;
    constexpr float kClimbBeside = 0.4f;
    constexpr float kClimbBefore = 0.08f;
    constexpr float kRoughness = 1.3f;
    constexpr float kLakeDepth = 9;
    constexpr float kDryingBehind = 1.6f;
    const Vec2 place = PlaceOf(cell);
    const int steps = StepsFromMap(cell);
    const float climb = cell.row < 0 ? kClimbBehind : (cell.row < size_.row ? kClimbBeside : kClimbBefore);
    // Four steps out and with noise at 0, land behind the map is 2 + 0.62 * 3 = 3.86, so terrace
    // 4; beside it 3.2 gives 3, before it 2.24 gives 2. The climb ends at the sixth step.
    const float land =
        kLowland + climb * static_cast<float>(std::min(steps - 1, 5)) + kRoughness * Noise(seed_, place / kHillSize);
    // Lakes gather in front of the map.
    const float wet =
        Noise(seed_ + 1, place / kLakeSize) - kDryingBehind * place.y / distance_ + 2 * theme_.wetness - 1;
    const int highest = steps == 1 ? kLowland : static_cast<int>(theme_.terraces.size()) - 1;
    // Noise alone cannot take land below kLowland, only wetness can: at 0.25 it lowers terrace 2
    // by 2.25, which is clamped to 0. The inner min keeps the index valid for themes with fewer
    // than three terraces.
    return std::clamp(RoundToInt(std::max(land, static_cast<float>(kLowland)) - kLakeDepth * std::max(wet, 0.0f)), 0,
                      std::min(highest, static_cast<int>(theme_.terraces.size()) - 1));
  }

  void Dress(Cell cell) {
    constexpr float kTintPatchSize = 9;
    constexpr float kTintRange = 0.06f;
    constexpr float kPropSpread = 1.3f;
    const Theme::Terrace& terrace = theme_.terraces[TerraceOf(cell)];
    const Vec2 place = PlaceOf(cell);
    const Vec3 center(place.x, terrace.y, place.y);
    const float tint = kTintRange * Noise(seed_ + 2, place / kTintPatchSize);
    // Red moves more than green and blue stays, so patches turn warmer or cooler.
    Add(terrace.tile, center, 0, 1, {1 + tint * 1.5f, 1 + tint, 1, 1});

    // Land that only shows while the camera is away has no small things on it.
    const bool in_main_view = CanBeSeen(place, {});
    // Tall props may touch the map from behind, but need more distance beside it and most in
    // front, where they would hide it.
    const int steps_for_tall = cell.row < 0 ? 1 : (cell.row < size_.row ? 2 : 3);
    bool is_empty = true;
    for (const Theme::Prop& prop : terrace.props) {
      const bool fits = prop.tall ? StepsFromMap(cell) >= steps_for_tall : in_main_view;
      // The order matters: a prop that does not fit uses no draw, while one refused because the
      // cell is taken has used one. A lone prop listed after small ones gets only cells they left
      // empty.
      if (!fits || random_.Value() >= prop.chance || (prop.alone && !is_empty)) continue;
      const float scale = random_.Range(prop.scale.x, prop.scale.y);
      if (prop.alone) return Add(prop.model, center, random_.Range(-30.0f, 30.0f), scale, Color::White());
      // The square root spreads props evenly over the disc. Without it they would crowd the
      // middle.
      const Vec3 off_center =
          FromEuler({0, random_.Range(0.0f, 360.0f), 0}) * Vec3(0, 0, kPropSpread * std::sqrt(random_.Value()));
      const float warmth = random_.Range(-kTintRange, kTintRange);
      Add(prop.model, center + off_center, random_.Range(0.0f, 360.0f), scale, {1 + 2 * warmth, 1 + warmth, 1, 1});
      is_empty = false;
    }
  }

  void Add(const std::string& model, Vec3 at, float yaw, float scale, Color tint) {
    Json object = Json::Object({{"at", ToJson(at)}});
    if (yaw != 0) object.Set("rotation", ToJson(Vec3(0, yaw, 0)));
    if (scale != 1) object.Set("scale", scale);
    object.Set("MeshRenderer",
               Json::Object({{"mesh", theme_.MeshPath(model)}, {"material", Json::Object({{"color", ToJson(tint)}})}}));
    objects_.Append(std::move(object));
  }

  Json SunObject() const {
    const Theme::Sun& sun = theme_.sun;
    return Json::Object({{"name", "Directional Light"},
                         {"rotation", ToJson(sun.rotation)},
                         {"Light", Json::Object({{"color", ToJson(sun.color)},
                                                 {"intensity", sun.intensity},
                                                 {"shadows", ToJson(LightShadows::Soft)},
                                                 {"shadow_strength", sun.shadow_strength}})}});
  }

  const Theme& theme_;
  Cell size_;
  float distance_;
  std::uint64_t seed_;
  // Seeded from seed_, which must therefore be declared before it.
  RandomSource random_;
  Json objects_ = Json::Array();
};

}  // namespace

// The factors belong to the pitch and the field of view in the layout battle/map.
float CameraDistanceFor(Cell map_size) {
  constexpr float kPerHalfWidth = 2.3f;
  constexpr float kPerHalfDepth = 4.7f;
  constexpr float kNearRowAdvance = 0.64f;
  constexpr float kNearest = 60;
  const Vec2 half = HalfExtent(map_size);
  // The widest need wins. For a half extent of (30, 10) the width asks for 69 + 6.4 = 75.4 and the
  // depth for 47, so the distance is 75.
  return std::round(std::max({kNearest, kPerHalfWidth * half.x + kNearRowAdvance * half.y, kPerHalfDepth * half.y}));
}

Json MakeScenery(const std::string& name, const Theme& theme, Cell map_size) {
  return Landscaper(name, theme, map_size).Grow();
}

}  // namespace hexwatch

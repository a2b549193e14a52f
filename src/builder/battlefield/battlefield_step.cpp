/*
 * Builds the battlefield content in one pass: shared models, then themes, stages and chapter
 * pictures, and the chip catalogue last. Each part leaves state for a later one. A theme is kept
 * for the stages that name it, a stage leaves its map picture for the chapters, and both add
 * scenery to the catalogue, which is published once nothing more can be added. A stage's chips are
 * drawn at random from a seed taken from its scenery's name, so stages that share a map agree on
 * their chips.
 */
#include "builder/battlefield/battlefield_step.h"

#include <glm/ext/matrix_transform.hpp>
#include <set>

#include "assets/battle_resource_manager.h"
#include "assets/story_resource_manager.h"
#include "builder/battlefield/scenery.h"
#include "builder/battlefield/stage_map_picture.h"
#include "builder/battlefield/stage_source.h"
#include "builder/pictures/publish_pictures.h"
#include "data/master/story_masters.h"
#include "engine/core/random.h"

namespace hexwatch {
namespace {

using Assets = BattleResourceManager;

constexpr std::string_view kThemeFolder = "battlefield/themes";
constexpr std::string_view kStageFolder = "stages";
constexpr const char* kCommonFile = "battlefield/common.yaml";
constexpr int kLongestLikeChain = 8;
// The map that a theme's stock scenery, the one that bears just the theme's name, leaves room for.
constexpr Cell kStockMapSize{11, 7};
// Lifts the map clear of the unit panels.
constexpr float kCameraZ = -0.5f;

struct Common {
  std::map<std::string, Color> palette;  // What a theme does not name itself.
  std::vector<std::string> meshes;       // Models that layouts use, as "models/NAME".
  FIELDS(palette, meshes)
};

bool IsRaised(const CellSymbol& cell) { return HEX_DEFINES::IsHigh(cell.kind); }

// Chips are modelled in world units; the game scales them up from radius 1, and sinks the raised ones.
Mesh InChipSpace(const Mesh& model, bool raised) {
  const Mat4 shrunk = glm::scale(Mat4(1), Vec3(1 / HEX_DEFINES::UNIT_S));
  Mesh chip;
  // glm::translate multiplies on the right, so the lift happens in world units before the
  // shrinking: a lift of h ends up as h / UNIT_S.
  chip.Append(model, glm::translate(shrunk, {0, raised ? HEX_DEFINES::UNIT_S - HEX_DEFINES::WALL_HEIGHT : 0, 0}));
  return chip;
}

std::string ChipPath(const Theme& theme, const CellSymbol& cell, const std::string& model) {
  // The leading folder sorts the ground chips before the raised ones in a set of paths.
  return Join({IsRaised(cell) ? "raised" : "ground", theme.name, model}, "/");
}

class BattlefieldBuilder {
 public:
  explicit BattlefieldBuilder(Build& build)
      : build_(build),
        models_(build),
        common_(ReadRecord<Common>(build, build.Sources().Load(kCommonFile))),
        legend_(ReadRows<CellSymbol>(build, "battlefield/cells")) {}

  void Run() {
    for (const std::string& model : common_.meshes) {
      PublishMesh("models/" + model, models_.Make(model, {common_.palette}, {kCommonFile}), {kCommonFile});
    }
    for (const std::string& file : build_.Sources().Find(kThemeFolder, ".yaml"))
      build_.Errors().Guard({file}, [&] { BuildTheme(file); });
    for (const std::string& file : build_.Sources().Find(kStageFolder, ".yaml"))
      build_.Errors().Guard({file}, [&] { BuildStage(file); });
    PublishChapterMaps();
    build_.Publish(Destination::Resource(Assets::VISUAL_MAP_DATA_PATH), ToJson(catalogue_), {kCommonFile});
  }

 private:
  void PublishMesh(const std::string& path, const Mesh& mesh, const Where& where) {
    build_.Publish(Destination::Resource(path).As(Mesh::kExtension), build_.Cache().Store(mesh.Encode()), where);
  }

  void BuildTheme(const std::string& file) {
    Theme theme = ReadRecord<Theme>(build_, build_.Sources().Load(file));
    theme.name = NameBelow(kThemeFolder, file);
    theme.where = {file};
    // insert keeps the keys that are already there, so a theme's own colour wins over the common
    // one.
    theme.palette.insert(common_.palette.begin(), common_.palette.end());
    if (theme.terraces.empty()) throw ContentError(theme.where, "a theme needs terraces");
    if (!theme.weather.empty()) build_.Refer("resource", "layouts/" + theme.weather, theme.where);

    std::set<std::string> land;
    for (const Theme::Terrace& terrace : theme.terraces) {
      land.insert(terrace.tile);
      for (const Theme::Prop& prop : terrace.props) land.insert(prop.model);
    }
    for (const std::string& model : land) {
      // Make applies the theme's swaps, but the path bears the name that was asked for, so users
      // of the path need not know about a swap.
      PublishMesh(theme.MeshPath(model), models_.Make(model, {theme.palette, theme.swaps}, theme.where), theme.where);
    }
    PublishScenery(theme.name, theme, kStockMapSize, PublishChips(theme), theme.where);
    // Comes last, so a theme that threw on the way is not offered to stages. std::move is just a
    // cast, so the key is still read from the intact name before the assignment.
    themes_[theme.name] = std::move(theme);
  }

  // Answers their paths.
  std::set<std::string> PublishChips(const Theme& theme) {
    std::set<std::string> paths;
    for (const Row<CellSymbol>& cell : legend_) {
      if (cell.chips.empty()) throw ContentError(cell.where, "a cell needs at least one chip");
      for (const std::string& model : cell.chips) {
        const std::string path = ChipPath(theme, cell, model);
        // Two symbols of the same height may share a model; the first one publishes it.
        if (!paths.insert(path).second) continue;
        const std::string mesh = "models/chips/" + path;
        PublishMesh(mesh, InChipSpace(models_.Make(model, {theme.palette, theme.swaps}, cell.where), IsRaised(cell)),
                    cell.where);
        build_.Publish(Destination::Address(path), Json::Object({{"MeshRenderer", Json::Object({{"mesh", mesh}})}}),
                       cell.where);
      }
    }
    return paths;
  }

  // In alphabetical order the ground chips come first, as their numbering needs.
  void PublishScenery(const std::string& name, const Theme& theme, Cell map_size, const std::set<std::string>& chips,
                      const Where& where) {
    // Appends, so a second call for the same name would list its chips twice; Dress asks the
    // catalogue first.
    catalogue_.mDictAssetLoadHexChipPath[name].emplace_back()[theme.name] = {chips.begin(), chips.end()};
    // The job holds its own copies, since BuildTheme moves its theme away right after this call.
    build_.Spawn(where, [&build = build_, name, theme, map_size, where] {
      build.Publish(Destination::Address(Assets::kSceneryPrefix + name), MakeScenery(name, theme, map_size), where);
    });
  }

  // With the keys that it leaves to the stage that it is `like`.
  SourceNode LoadStage(const std::string& file, int depth = 0) const {
    SourceNode stage = build_.Sources().Load(file);
    const SourceNode* like = stage.Find("like");
    if (!like) return stage;
    const std::string other = std::string(kStageFolder) + "/" + like->Text() + ".yaml";
    if (!build_.Sources().Has(other)) like->Fail("there is no stage '" + like->Text() + "'");
    // Checked before the recursion, which a circle would never end. The first file has depth 0, so
    // a `like` that is still found at depth 9 fails.
    if (depth > kLongestLikeChain) like->Fail("these stages are like each other in a circle");
    const SourceNode model = LoadStage(other, depth + 1);
    // Whole top-level keys are taken over: a stage with its own `map` keeps that and gets nothing
    // of the other's map. The model is already merged with the stage it is `like` itself, so the
    // nearest stage wins.
    for (const SourceNode& member : model.Members()) {
      if (!stage.Find(member.key)) stage.children.push_back(member);
    }
    return stage;
  }

  void BuildStage(const std::string& file) {
    const std::string name = NameBelow(kStageFolder, file);
    // A borrowed member keeps the place it was read from, which names the scenery below: stage b
    // that takes its map from a.yaml in theme t gets "t_a".
    const SourceNode node = LoadStage(file);
    build_.Declare("stage", name, {file});
    const StageSource source = ReadStage(build_, name, node, legend_);
    const auto theme = themes_.find(node["theme"].Text());
    if (theme == themes_.end()) node["theme"].Fail("there is no theme '" + node["theme"].Text() + "'");

    // Stages that share a map also share its surroundings.
    const std::string scenery = theme->first + "_" + NameBelow(kStageFolder, node["map"].where.file);
    VisualMapSetting setting = Dress(source.symbols, theme->second, scenery, {file});
    if (const SourceNode* look = node.Find("look")) setting = ReadRecord(build_, *look, setting);

    build_.Publish(Destination::Address(Assets::kStagePrefix + name), ToJson(source.stage), {file});
    build_.Publish(Destination::Address(Assets::kMapPrefix + name), ToJson(*source.stage.mLogicMapData), {file});
    build_.Publish(Destination::Address(Assets::kEnemyWavePrefix + name), ToJson(*source.stage.mEnemyWave), {file});
    build_.Publish(Destination::Address(Assets::kVisualSettingPrefix + name), ToJson(setting), {file});
    stage_maps_.emplace(name, StageMapPicture(name, source.symbols, theme->first, {file}));
  }

  // The stage selection shows a chapter with the map of its stage. The story tables check that the stage exists.
  void PublishChapterMaps() {
    constexpr const char* kChapters = "tables/story_chapters";
    const SourceTree& sources = build_.Sources();
    // The table may be one file or a folder of them, as YAML or CSV; without it there are no
    // chapters to picture.
    const bool has_chapters = !sources.Find(kChapters, ".yaml").empty() || !sources.Find(kChapters, ".csv").empty() ||
                              sources.Has(std::string(kChapters) + ".yaml") ||
                              sources.Has(std::string(kChapters) + ".csv");
    if (!has_chapters) return;
    for (const auto& chapter : ReadRows<StoryChapterData>(build_, kChapters)) {
      const auto map = stage_maps_.find(chapter.ResourceLinkString);
      if (map == stage_maps_.end()) continue;
      // A copy, as several chapters may show the same stage, each under its own id.
      Drawing drawing = map->second;
      drawing.name = std::to_string(chapter.StoryChapterID);
      PublishPicture(build_, Destination::Address(std::string(StoryResourceManager::kMapImagePrefix) + drawing.name),
                     drawing);
    }
  }

  // Picks a chip for each cell and publishes the scenery, unless another stage has.
  VisualMapSetting Dress(const CellTable<const CellSymbol*>& cells, const Theme& theme, const std::string& scenery,
                         const Where& where) {
    constexpr int kTurns = 6;
    const Cell size{cells.Width(), cells.Height()};
    // The seed must come from the scenery and not from the stage. Just the first stage on a map
    // publishes the chip list, and a later one has to draw the same chips, or its lookup in the
    // numbering below would find nothing. For the same reason the draws must keep their order.
    RandomSource random(SeedOf(scenery));
    CellTable<std::string> paths(size.col, size.row);
    // One ground chip is always listed, or the raised ones would get the ground's number.
    std::set<std::string> used{ChipPath(theme, legend_.front(), legend_.front().chips.front())};
    cells.ForEachCell([&](Cell cell) {
      const std::vector<std::string>& chips = cells[cell]->chips;
      paths[cell] = ChipPath(theme, *cells[cell], chips[random.Range(0, static_cast<int>(chips.size()))]);
      used.insert(paths[cell]);
    });
    if (!catalogue_.mDictAssetLoadHexChipPath.contains(scenery)) PublishScenery(scenery, theme, size, used, where);

    HexChipLoadBuffer numbering;
    // The numbers follow the published list and not `used`, so the scenery must be in the
    // catalogue by now.
    for (const std::string& path : catalogue_.GetHexChipList(scenery)) numbering.AddHexChip(path, nullptr);
    VisualMapSetting setting{.mCameraDistance = CameraDistanceFor(size),
                             .mCameraZPosition = kCameraZ,
                             .mVisualMapScale = Vec3(1),
                             .mLightVersion = 1,
                             .mVisualMapName = scenery};
    setting.mHexChipTable.assign(size.col, std::vector<std::uint32_t>(size.row));
    cells.ForEachCell([&](Cell cell) {
      // Chip number and rotation share one integer. A cell that turns gets one of six rotations, 0
      // to 5; the others take 0 and make no draw.
      const std::uint32_t turn = HexChipUtility::GetChipRotationFlag(cells[cell]->turns ? random.Range(0, kTurns) : 0);
      setting.SetHexChip(cell.col, cell.row, numbering.GetDictHexChip().Find(paths[cell])->flag | turn);
    });
    return setting;
  }

  Build& build_;
  ModelLibrary models_;
  Common common_;
  std::vector<Row<CellSymbol>> legend_;
  std::map<std::string, Theme> themes_;
  std::map<std::string, Drawing> stage_maps_;  // By stage.
  // Also tells Dress which sceneries are already published.
  VisualMapData catalogue_;
};

}  // namespace

void BuildBattlefields(Build& build) { BattlefieldBuilder(build).Run(); }

}  // namespace hexwatch

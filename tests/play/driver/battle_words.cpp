// Opening a battle, and playing it. Every order is given with the pointer, as a player gives it.

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_direction.h"
#include "battle/map/camera_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/trap_manager.h"
#include "battle/units/placement.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "data/battle/stage_data.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "engine/core/type_names.h"
#include "engine/novel/novel_widgets.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/input/input_manager.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "play/driver/screen_probe.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"
#include "scenes/characters/party/sortie.h"

namespace hexwatch::play {
namespace {

using namespace battle_services;

// In the order of a unit's directions.
constexpr std::string_view kFacings[] = {"right", "lower_right", "lower_left", "left", "upper_left", "upper_right"};
// The index in kFacings times this is the yaw from world +x, so the six names make one full turn:
// "left" has index 3 and yaw 180.
constexpr float kDegreesPerFacing = 60;
// In world units from the ring's centre to where the swipe ends.
constexpr float kFacingDragLength = 4;
constexpr int kStepsOfCameraMove = 16;
constexpr int kStepsUntilBattleResumes = 4;

// The condition is asked again as the play steps on. An empty string means it holds; until then
// `otherwise` is what StepUntilClear has to report.
void Await(Playthrough& play, auto holds, std::string_view otherwise) {
  play.StepUntilClear([&] { return std::string(holds() ? "" : otherwise); });
}

// --- Opening

// The party scene's sortie, without the party scene.
void LoadStage(Playthrough& play, const std::string& name) {
  // Each request is followed by a wait, since the next call works on what it brought: the map is
  // asked for from the stage, and SetMap comes after the map's own transfers.
  Sortie::LoadStageData(name);
  AwaitTransfers(play);
  const auto stage = Sortie::TakeStageData(name);
  if (!stage) throw ScriptFailure("there is no stage " + name);
  Sortie::LoadMap(*stage);
  AwaitTransfers(play);
  Sortie::SetMap();
}

// The options are read in one fixed order: the chapter, then "party N", "guests N", "challenge",
// "supporter" and "stage NAME", each of which may be left out.
void OpenBattle(Playthrough& play, Words& words) {
  const StoryChapterData chapter = TakeChapter(play, words);
  const bool own_party = words.TakeIf("party");
  const int party = own_party ? words.TakeInteger() : 1;
  // Guests named in the words win. Otherwise a party of one's own brings none, and the chapter's
  // guests come only with the default party: "party 3" gives guests 0, while neither word gives
  // party 1 with GuestPartyID.
  const int guests = words.TakeIf("guests") ? words.TakeInteger() : own_party ? 0 : chapter.GuestPartyID;
  const bool challenge = words.TakeIf("challenge");
  HandOverChapter(chapter, party, guests, challenge);
  if (words.TakeIf("supporter")) ChooseSupporter(play);

  // The battle start comes before the stage is loaded, and the scene is added last, when its map
  // has been set.
  Sortie::ConnectBattleStart();
  LoadStage(play, words.TakeIf("stage") ? words.Take() : Sortie::StageLink());
  SceneManager::AddScene(scene_name::kBattle);
  Await(
      play, [] { return SceneManager::GetActiveSceneName() == scene_name::kBattle; }, "the battle has not opened");
}

// --- Looking

void RequireBattle() {
  if (!BattleScene::instance()) throw ScriptFailure("there is no battle");
}

// "supporter" stands for the borrowed unit.
UnitID ParseUnit(const std::string& word) {
  // The check comes first because the next line uses the battle's manager. Where no unit is
  // borrowed, "supporter" is read as a number like any other word.
  RequireBattle();
  const UserCharacterData* lent = BattleGameManager::instance()->GetFriendChar();
  return word == "supporter" && lent ? lent->UnitId() : UnitID{Words(word).TakeInteger()};
}

// Throws for a unit without a panel, so a wait that asks about one ends at once with that reason
// instead of running on.
const UnitPanel& PanelOf(UnitID unit) {
  for (const UnitPanel* panel : UnitPanelHolder::instance()->pListUnitPanel()) {
    if (panel->pUnitId() == unit) return *panel;
  }
  throw ScriptFailure(fmt::format("{} is not in the party", ToString(unit)));
}

// Looks the unit up anew at each call. A unit that leaves the field during a wait therefore ends
// the wait with this failure.
UnitEntity& OnField(UnitID id) {
  UnitEntity* unit = Units().IsUnitLived(id);
  if (!unit) throw ScriptFailure(fmt::format("{} is not on the field", ToString(id)));
  return *unit;
}

// Projects through the map camera as it stands now. A place worked out before the camera moves no
// longer fits afterwards, which is why orders step the play before they aim at a cell.
Vec2 OnScreen(Vec3 point) {
  RequireBattle();
  return Vec2(Util::FindCameraWithTag("MapCamera")->WorldToScreenPoint(point));
}

// The pair is column, then row: "4,3" is column 4 of row 3.
Vec2 CellPlace(const std::string& pair) {
  const Vec2 cell = ParsePair(pair);
  return OnScreen(HexUtility::ColRow2Pos(ToInt(cell.x), ToInt(cell.y)));
}

// A part is the centre, one of the facings, or else the name of an object shown under
// PlacementObjects, such as SkillIcon. The names are tried in that order.
Vec2 RingPlace(const std::string& part) {
  RequireBattle();
  const Vec3 centre = PlaceDirection::instance()->transform().WorldPosition();
  if (part == "centre") return OnScreen(centre);
  if (const auto* facing = std::ranges::find(kFacings, part); facing != std::end(kFacings)) {
    // For "left" the index 3 gives yaw 180, which turns (4, 0, 0) into (-4, 0, 0), so the swipe
    // ends four units to the left of the centre.
    const float yaw = static_cast<float>(facing - kFacings) * kDegreesPerFacing;
    return OnScreen(centre + FromEuler({0, yaw, 0}) * Vec3(kFacingDragLength, 0, 0));
  }
  const std::vector<GameObject*> icons = FindShown("PlacementObjects/" + part);
  if (icons.empty()) throw ScriptFailure("the ring shows no " + part);
  return OnScreen(icons.front()->transform().WorldPosition());
}

// Needs a battle scene: callers have to make sure of one first, as DeployNearGate does by testing
// decided() before this.
bool TakesOrders() {
  return BattleScene::instance()->GetPlayStat() == BattlePlayStat::IN_GAME && InputManager::IsEnabled();
}

// In a tutorial the script picks the panel first.
bool IsPanelReady(UnitID unit) {
  const UnitPanel& panel = PanelOf(unit);
  const bool forced = UnitPanelHolder::Manipulator().IsManipulated();
  return panel.IsAvailable() && (!forced || panel.TestState(UnitPanel::STATE::SELECTED));
}

// --- Placing by the first lesson: ground units on the road, ranged ones on a raised cell beside it, each as near the
// gate as room allows and facing up the road, toward the monsters. It knows nothing of the stage but its map.

struct Stand {
  Cell cell;
  std::string_view facing;
};

// Each ground route's cells from its start to its goal.
std::vector<CellList> RoadsOf(const LogicMapData& map) {
  // The order of the cells matters, as StandNearGate counts the cells left to the gate by index.
  // Each main point is followed by its own sub points, and a cell listed twice counts twice.
  std::vector<CellList> roads;
  for (const EnemyRoute& route : map.mListEnemyRoute) {
    if (route.mIsSky) continue;
    CellList& road = roads.emplace_back();
    for (const MainRoutePoint& point : route.mListMainRoutePoint) {
      road.push_back({ToInt(std::round(point.mPosX)), ToInt(std::round(point.mPosY))});
      for (const SubRoutePoint& sub : point.mListSubRoutePoint) road.push_back({sub.mPosX, sub.mPosY});
    }
  }
  return roads;
}

// Picks the facing with the largest dot product with the way to go, using the same angles as
// RingPlace so that a swipe to the name turns the unit that way. On a tie the earlier name stays;
// if both cells are the same, every product is 0 and the answer is "right".
std::string_view FacingToward(Cell from, Cell to) {
  const Vec3 way = HexUtility::ColRow2Pos(to) - HexUtility::ColRow2Pos(from);
  std::size_t best = 0;
  float best_dot = -1e9f;
  for (std::size_t i = 0; i < std::size(kFacings); ++i) {
    const Vec3 facing = FromEuler({0, static_cast<float>(i) * kDegreesPerFacing, 0}) * Vec3(1, 0, 0);
    if (const float dot = glm::dot(facing, way); dot > best_dot) std::tie(best, best_dot) = std::pair(i, dot);
  }
  return kFacings[best];
}

// Tries every cell the unit may stand on against every road cell, and keeps the best pair. Returns
// nothing when no such cell lies on or beside a road.
std::optional<Stand> StandNearGate(UnitID unit) {
  const CharacterData* data = CharacterMaster::Instance().GetCharacterData(unit);
  if (!data) throw ScriptFailure(fmt::format("{} has no character data", ToString(unit)));
  // Without HillFlag the unit goes on the ground; with it, on high ground, or on either when
  // PlaneFlag is set too.
  const PLACEMENT placement = !data->HillFlag   ? PLACEMENT::GROUND
                              : data->PlaneFlag ? PLACEMENT::BOTH
                                                : PLACEMENT::HIGH_GROUND;
  const LogicMapManager& map = *LogicMapManager::instance();
  const std::vector<CellList> roads = RoadsOf(*map.pLogicMap());
  // Fewest road cells left to the gate first, then the nearer to the road, then the first in the map's order.
  std::optional<std::tuple<std::size_t, int, Stand>> best;
  for (int row = 0; row < map.GetMapHeight(); ++row) {
    for (int col = 0; col < map.GetMapWidth(); ++col) {
      const Cell cell{col, row};
      if (!map.IsMapColRowValid(cell, placement, false)) continue;
      for (const CellList& road : roads) {
        for (std::size_t i = 0; i < road.size(); ++i) {
          const int apart = HexUtility::GetHexDistance(cell, road[i]);
          // Keeps 0, on the road itself, and 1, a cell that touches it.
          if (apart > 1) continue;
          // On a road of 10 cells, index 7 leaves 2 and index 9, the goal, leaves 0.
          const std::size_t left = road.size() - 1 - i;
          if (left == 0) continue;  // the gate itself
          // Only the two numbers are compared, never the Stand: (2, 1) beats (3, 0), since
          // nearness to the gate counts first. With <= an equal later cell is passed over, which
          // keeps the first in the map's order.
          if (best && std::pair(std::get<0>(*best), std::get<1>(*best)) <= std::pair(left, apart)) continue;
          // Looks two road cells back toward the start, or to the first cell when there are not
          // two: index 7 faces road[5], index 1 faces road[0]. If that is the cell itself, it
          // gives no direction, so the road's start is used instead.
          const Cell upstream = road[i >= 2 ? i - 2 : 0];
          best.emplace(left, apart, Stand{cell, FacingToward(cell, upstream == cell ? road.front() : upstream)});
        }
      }
    }
  }
  if (!best) return std::nullopt;
  return std::get<2>(*best);
}

// --- Playing

class Commander {
 public:
  // Made anew for each order. It takes the unit from the words at once, which leaves the order's
  // own arguments as the next ones to read.
  Commander(const Vocabulary& vocabulary, Playthrough& play, Words& words)
      : vocabulary_(vocabulary), play_(play), words_(words), unit_(ParseUnit(words.Take())) {}

  // One drag from the panel to the cell, then a swipe on the ring for the facing. The game's mode
  // and the panel's state are checked on the way, so that a refusal is reported at the step where
  // it happened.
  void Deploy() {
    const std::string cell = words_.Take();
    const std::string facing = words_.Take();
    Await(
        play_, [this] { return TakesOrders() && IsPanelReady(unit_); }, "the unit cannot be deployed");
    Do(fmt::format("press panel:{}", static_cast<int>(unit_)));
    // The press may move the camera, and the cell's place on the screen depends on it, so the play
    // steps on before the pointer goes there.
    play_.Step(kStepsOfCameraMove);
    Do("move cell:" + cell);
    Do("release");
    ExpectMode(BATTLE_MODE_GAME::UNIT_DIRECTION, "the unit cannot stand there");
    Do("swipe ring:centre ring:" + facing);
    // The panel's state tells whether the swipe was accepted; the ring alone would not.
    if (!PanelOf(unit_).TestState(UnitPanel::STATE::BATTLE)) throw ScriptFailure("the unit may not face that way");
    play_.Step(kStepsOfCameraMove);
  }

  void UseSkill() {
    Await(
        play_, [this] { return OnField(unit_).canUseSkill(); }, "the skill is not ready");
    // "skill 12" taps the icon on the ring, while "skill 12 4,3" taps cell 4,3 instead.
    SelectAndTap(words_.empty() ? "ring:SkillIcon" : "cell:" + words_.Take());
  }

  void Retreat() { SelectAndTap("ring:RetreatIcon"); }

 private:
  void SelectAndTap(const std::string& target) {
    Await(play_, TakesOrders, "the battle is not in play");
    // Read after the wait, so that the tap goes to where the unit is now.
    const Cell cell = OnField(unit_).ColRow();
    Do(fmt::format("tap cell:{},{}", cell.col, cell.row));
    ExpectMode(BATTLE_MODE_GAME::UNIT_SELECT, "the unit cannot be selected");
    play_.Step(kStepsOfCameraMove);
    Do("tap " + target);
    play_.Step(kStepsOfCameraMove);
  }

  // Looks once and does not wait: the command before it must already have brought the mode about.
  static void ExpectMode(BATTLE_MODE_GAME mode, const char* otherwise) {
    if (BattleMode::instance()->GetModeGame() != mode) throw ScriptFailure(otherwise);
  }

  // Runs a line through the same vocabulary a script uses, so places such as "cell:4,3" are worked
  // out when their own command runs and not earlier.
  void Do(const std::string& line) {
    Words command(line);
    vocabulary_.Run(play_, command);
  }

  const Vocabulary& vocabulary_;
  Playthrough& play_;
  Words& words_;
  UnitID unit_;
};

// Places each unit in turn as soon as the points allow, as a player who knows only the first lesson would. Once the
// battle is decided the rest stay in their panels.
void DeployNearGate(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  RequireBattle();
  // Relies on the order of BattlePlayStat, where the states after IN_GAME count as decided. A
  // scene that has gone counts too, and is tested first because the state is read from it.
  const auto decided = [] {
    return !BattleScene::instance() || BattleScene::instance()->GetPlayStat() > BattlePlayStat::IN_GAME;
  };
  while (!words.empty()) {
    const UnitID unit = ParseUnit(words.Take());
    Await(
        play, [&] { return decided() || (TakesOrders() && IsPanelReady(unit)); }, "the unit cannot be deployed");
    // The wait ends for either reason, so this asks which it was. The units left over are taken
    // from the words so that none stay unread.
    if (decided()) {
      while (!words.empty()) words.Take();
      return;
    }
    // Asked again for each unit, after the one before was placed, so the choice goes by the map as
    // it is now.
    const std::optional<Stand> stand = StandNearGate(unit);
    if (!stand) throw ScriptFailure(fmt::format("there is no room for {} beside the road", ToString(unit)));
    // Makes a line such as "deploy 12 4,3 left", so that the unit goes through Commander::Deploy
    // with all its checks.
    Words deploy(
        fmt::format("deploy {} {},{} {}", static_cast<int>(unit), stand->cell.col, stand->cell.row, stand->facing));
    vocabulary.Run(play, deploy);
  }
}

// The story's page once it is whole, as its cursor shows; empty while the page is still being written.
std::string WholePage() {
  Scene* scene = World::Instance().FindScene(scene_name::kFolio);
  const auto* window = scene ? scene->top().GetComponentInChildren<NovelMessageWindow>() : nullptr;
  if (!window || !window->cursor || !window->cursor->IsActiveInHierarchy()) return "";
  return window->text->Text();
}

// One story may follow another within a few steps, so it is this scene that is watched and not its name. With
// `shots NAME`, each page is taken as NAME_1, NAME_2 ... once it is whole, and checked as `shot` checks it.
void ReadStory(const Vocabulary& vocabulary, Playthrough& play, Words& words) {
  const std::string shots = words.TakeIf("shots") ? words.Take() : "";
  Await(
      play, [] { return SceneManager::GetActiveSceneName() == scene_name::kFolio; }, "no story has opened");
  // The handle becomes empty when this very scene goes, even if another of the same name has
  // opened by then.
  const Handle<SceneBase> story = SceneManager::GetSceneBase(scene_name::kFolio);
  std::string shot_page;
  int pages = 0;
  // This condition also does the playing: each time it is asked it may take a shot and tap the
  // page on.
  play.StepUntilClear([&] {
    if (story && !shots.empty()) {
      const std::string page = WholePage();
      // Returns before the tap, so a page that is still being written is not hurried along when
      // shots are wanted. Without shots, the taps go on regardless.
      if (page.empty()) return std::string("the page is being written");
      // A page may stay up for several steps after the tap; remembering its text keeps it from
      // being shot again under the next number.
      if (page != shot_page) {
        Words shot(fmt::format("shot {}_{}", shots, ++pages));
        vocabulary.Run(play, shot);
        shot_page = page;
      }
    }
    Words tap("tap at:960,540");
    // The story is tested again because the shot has run in between, and one that is ending gets
    // no more taps.
    if (story && !story->IsEnding()) vocabulary.Run(play, tap);
    return std::string(story ? "the story goes on" : "");
  });
  play.Step(kStepsUntilBattleResumes);
}

// A value is made in two stages: the outer function takes its words once, and the function it
// returns reads the game anew at each call, so a script can wait for a value to change.
void AddValues(Vocabulary& vocabulary) {
  // Outside a battle they are empty.
  const auto add = [&](const char* name, auto read) {
    vocabulary.values[name] = [read](Words&) {
      // The battle is looked for at each reading, so a value may be set up before the battle
      // opens.
      return [read] { return BattleScene::instance() ? fmt::format("{}", read()) : ""; };
    };
  };
  add("state", [] { return EnumName(BattleScene::instance()->GetPlayStat()); });
  add("mode", [] { return EnumName(BattleMode::instance()->GetModeGame()); });
  add("camera", [] { return CameraManager::instance()->IsCharacterSelectCamera() ? "framed" : "still"; });
  add("cost", [] { return Cost().GetCost(); });
  add("life", [] { return BattleGameManager::instance()->Counters().CurrentLife; });
  add("kills", [] { return BattleGameManager::instance()->Counters().CurrentProgress; });
  add("sortie", [] { return SortieView::instance()->LeftUnits(); });
  add("units", [] { return Units().LiveUnitNum(); });
  add("enemies", [] { return Enemies().GetAllEnemies().size(); });
  add("clock", [] { return UpdateManager::instance()->BattleTimer(); });
  // The battle's time per step as a multiple of real time: at 60 steps a second, a delta of 1/30
  // shows as 2.0.
  add("speed", [] { return fmt::format("{:.1f}", UpdateManager::instance()->GetDeltaTime() * kStepsPerSecond); });

  // Unlike the values above, these need a battle when their words are read, and a reading fails if
  // the unit is not on the field.
  const auto add_for_unit = [&](const char* name, int (*read)(const UnitEntity&)) {
    vocabulary.values[name] = [read](Words& words) {
      return [read, unit = ParseUnit(words.Take())] { return std::to_string(read(OnField(unit))); };
    };
  };
  add_for_unit("facing", [](const UnitEntity& unit) { return unit.UnitDirection(); });
  add_for_unit("sp", [](const UnitEntity& unit) { return ToInt(unit.GetSkillPoints().current); });
  add_for_unit("traps", [](const UnitEntity& unit) { return TrapManager::instance()->GetMyTrapCount(unit); });
}

}  // namespace

// The commands keep a reference to the vocabulary, so it must outlive them and stay where it is.
void AddBattleWords(Vocabulary& vocabulary) {
  vocabulary.commands["battle"] = OpenBattle;
  // std::cref makes the binding hold a reference. A copy taken here would lack "deploy", which is
  // added below and which this command runs.
  vocabulary.commands["deploy_near_gate"] = std::bind_front(DeployNearGate, std::cref(vocabulary));
  vocabulary.commands["read_story"] = std::bind_front(ReadStory, std::cref(vocabulary));
  const std::pair<const char*, void (Commander::*)()> orders[] = {
      {"deploy", &Commander::Deploy}, {"skill", &Commander::UseSkill}, {"retreat", &Commander::Retreat}};
  for (const auto& [name, order] : orders) {
    // `order = order` copies the member pointer into the closure, which outlives the loop's table.
    vocabulary.commands[name] = [&vocabulary, order = order](Playthrough& play, Words& words) {
      (Commander(vocabulary, play, words).*order)();
    };
  }
  vocabulary.places["cell"] = CellPlace;
  vocabulary.places["ring"] = RingPlace;
  vocabulary.places["panel"] = [](const std::string& unit) {
    return ScreenRectOf(PanelOf(ParseUnit(unit)).object())->Center();
  };
  AddValues(vocabulary);
}

}  // namespace hexwatch::play

/*
 * Builds a battle from small layouts held in this code and steps it with the engine. The
 * constructor registers components, layouts, animation and plain master rows, but starts nothing,
 * so a test can still edit the stage and the rows. Deploy, Spawn and Schedule call StartBattle,
 * which puts the scene, the game manager and the counters on an inactive object and builds the
 * rest as a live tree. Log lines pass through TakeWaveEnd, whose count CheckWaveEnd compares with
 * the state of the WaveManager before new waves are set up and before the battle goes.
 */
#include "support/battle_test.h"

#include "battle/components.h"
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/wave_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/circle_timer.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_panel.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/battle_unit_data.h"
#include "battle/units/unit_entity_manager.h"
#include "data/character_master.h"
#include "data/master/guest_party_master.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

// Searched for inside each error line, so it has to match the text that the game logs.
constexpr std::string_view kWaveEnd = "ウェーブ終わりました！！！";
// In seconds. It serves both as the wait of a standing enemy and as the time of a skill row.
constexpr float kPermanent = 9999;
// References from Row and AddRow stay valid while the table holds no more rows than this; one more
// would move them all.
constexpr size_t kMostSkillRows = 1000;
// Bits 5 and 6 of the range mask, which makes 96. Both are also set in kAllAround.
constexpr int kTwoCellsAhead = 0b11 << 5;

constexpr std::string_view kBarLayout = R"(
name: Bar
LifeSkillBar: {life_bar: Life, damage_bar: Damage}
children:
  - {name: Life, SpriteRenderer: {}}
  - {name: Damage, SpriteRenderer: {}}
)";

// The fields name children of this layout. The repeated child yields Icon0 to Icon4, the five
// names that mBlockIcons lists, so the two have to change together.
constexpr std::string_view kUnitLayout = R"(
name: Unit
UnitEntity:
  mSpriteRenderer: Figure
  mLifeSkillBar: Bar
  mObjDirectionCircle: Figure
  mBlockIcons: [Icon0, Icon1, Icon2, Icon3, Icon4]
children:
  - {name: Figure, SpriteRenderer: {}}
  - {name: Bar, use: test/bar}
  - {name: Icon$i, repeat: 5, SpriteRenderer: {}}
)";

constexpr std::string_view kEnemyLayout = R"(
EnemyEntity: {mSpriteRenderer: Figure, mLifeSkillBar: Bar}
children: [{name: Figure, SpriteRenderer: {}}, {name: Bar, use: test/bar}]
)";

// The test/ names are those that the constructor gives to AddLayout, so they have to be registered
// before this is built.
constexpr std::string_view kBattleLayout = R"(
name: Battle
SetupManager: {}
UpdateManager: {}
children:
  - {name: Map, LogicMapManager: {}, FieldControl: {mDamage: 10, mBigDamage: 50}}
  - {name: Units, BattleUnitData: {}, UnitEntityManager: {mUnitEntityPrefab: test/unit}}
  - {name: Waves, WaveManager: {mStartWarnTime: 4, mPrefabWaveWarning: test/warning}}
  - {name: Enemies, EnemyEntityManager: {mEnemyEntityPrefab: test/enemy}}
  - {name: Skills, SkillManager: {}, Skill: {}, TrapManager: {}}
  - {name: Shots, use: test/shots}
)";

// Stands in for the battle scene's update hook.
class FrameDriver : public Component {
  // It sits on the battle object, so these updates stop when EndBattle destroys that.
  void OnUpdate() override { UpdateManager::instance()->UpdateScene(); }
};

// Two frames for every action but WEAPON, all of one picture.
void AddAnimation() {
  // Without trimming, the frame keeps its full 4 by 4 pixels.
  Resources::AddFile("test/frames.atlas", WriteSpriteAtlas({{.name = "frame", .bitmap = Bitmap(4, 4), .trim = false}}));
  CharacterAnimationData data;
  data.mSpriteAtlas = "test/frames";
  for (int action = 0; action < static_cast<int>(AnimAction::WEAPON); ++action) {
    ActionAnim& anim = data.DictActionAnim[action].emplace();
    anim.InitDefault(AnimAction{action});
    // Set after InitDefault, so that both frames show sprite 0, the only one in the atlas.
    anim.AnimID = {0, 0};
  }
  Resources::AddFile("CharacterAnimationData/Unit/test.json", ToJsonText(data));
}

// Two points on one row: the start, where the enemy waits, and the goal column. From {4, 3} with
// goal column 11 it runs from (4, 3) to (11, 3).
EnemyRoute RouteEastFrom(Cell start, int goal_column, float wait) {
  const auto row = static_cast<float>(start.row);
  return {.mListMainRoutePoint = {{static_cast<float>(start.col), row, ROUTE_MODE::WAIT, wait},
                                  {static_cast<float>(goal_column), row}}};
}

// The table is indexed by column, then row. Route 0 is the main one; after it comes one waiting
// route for each cell left of the goals, column by column. A 12 by 7 map has 1 + 11 * 7 = 78
// routes. Stand computes its index from this order.
std::shared_ptr<LogicMapData> OpenGround(int width, int height, int main_row) {
  auto map = std::make_shared<LogicMapData>();
  map->mMapTable.assign(width, std::vector(height, CELL_ID::ROAD_OOO));
  map->mMapTable.back().assign(height, CELL_ID::GOAL);
  // Comes after the goals, so the top cell of the last column is high ground and not a goal.
  for (auto& column : map->mMapTable) column.front() = CELL_ID::WALL_XOX;

  map->mListEnemyRoute.push_back(RouteEastFrom({0, main_row}, width - 1, 0));
  for (int col = 0; col < width - 1; ++col) {
    for (int row = 0; row < height; ++row)
      map->mListEnemyRoute.push_back(RouteEastFrom({col, row}, width - 1, kPermanent));
  }
  // Needs the finished table, so it follows all changes to the cells.
  for (EnemyRoute& route : map->mListEnemyRoute) route.CalcSubRoutePoint(*map);
  return map;
}

// The scene, the game manager and the counters lie on an inactive object. They hold their state and answer, but never
// load a stage, play music or look for their widgets.
template <class T>
T& AddDormant(GameObject& holder) {
  // The holder has to be inactive already when the component is added.
  T& component = holder.AddComponent<T>();
  BattleInstances::Claim(&component);
  return component;
}

}  // namespace

BattleTest::BattleTest() : stage(std::make_shared<StageData>()) {
  // A line that TakeWaveEnd refuses still counts as an error and fails the test.
  TakeErrorsAsTheyCome([this](std::string_view line) { return TakeWaveEnd(line); });
  RegisterBattleComponents(Shared<ComponentRegistry>());
  AddLayout("test/bar", kBarLayout);
  AddLayout("test/unit", kUnitLayout);
  AddLayout("test/enemy", kEnemyLayout);
  AddLayout("test/warning", "{LineRenderer: {}, EnemyWarn: {mObjLine: .}}");
  AddLayout("test/shot", "{SpriteRenderer: {}}");
  // One entry for each FlyObjID below MAX, so that an id can serve as an index into mShootObjs.
  const std::vector<std::string> shots(static_cast<size_t>(FlyObjID::MAX), "{ShootPrefab: test/shot, mGravity: 20}");
  AddLayout("test/shots", "ShootingManager: {mShootObjs: [" + Join(shots, ",") + "]}");
  AddAnimation();
  stage->MaxUnit = kMaxUnits;
  stage->mLogicMapData = OpenGround(kWidth, kHeight, kCentre.row);

  CharacterMaster::Instance().skillParamaterData.reserve(kMostSkillRows);  // Tests hold on to rows.
  for (const UnitChar& unit : UnitCharDef::Rows()) {
    CharacterData& master = CharacterMaster::Instance().character_datas.emplace_back();
    master.ID = static_cast<int>(unit.Id);
    master.ClassID = static_cast<int>(UNIT_CLASS::FIGHTER);
    master.Rarity = 4;
    master.Rank1_FileName = "test";
    master.Rank1_LevelMax = 1;
    master.Rank1_HpMin = ToInt(kHP);
    master.Rank1_AtkMin = ToInt(kAttack);
    master.Rank1_DefMin = ToInt(kDefense);
    master.Rank1_AtkSpd = kInterval;
    master.Rank1_Cost = kCost;
    master.Rank1_Replace = kReplaceTime;
    master.Rank1_Block = 2;
    master.Rank1_LowerRange = kTwoCellsAhead;
    // Called just to add the trait's row. Units that share a skill or trait also share its row, as
    // Row adds none where one exists.
    Row(unit.dbgCh1);
    Row(unit.dbgSkill).spMax = kSkillCost;
  }
}

// The check asks the live WaveManager, so it comes before the engine's teardown.
void BattleTest::TearDown() {
  CheckWaveEnd();
  EngineTest::TearDown();
}

// Accepts the line once, and only while the WaveManager reports its waves as finished. A line that
// comes too early, a second one, or one without a battle is refused.
bool BattleTest::TakeWaveEnd(std::string_view line) {
  if (line.find(kWaveEnd) == std::string_view::npos) return false;
  const WaveManager* waves = battle ? WaveManager::instance() : nullptr;
  if (!waves || !waves->IsWaveFinished() || wave_ends_ > 0) return false;
  ++wave_ends_;
  return true;
}

void BattleTest::CheckWaveEnd() {
  const WaveManager* waves = battle ? WaveManager::instance() : nullptr;
  if (waves && waves->IsWaveFinished()) {
    EXPECT_EQ(wave_ends_, 1) << "The waves ended without saying so";
  }
}

// The unit has to be one of UnitCharDef::Rows(), from which the constructor fills the table.
CharacterData& BattleTest::Master(UnitID unit) {
  return *std::ranges::find(CharacterMaster::Instance().character_datas, unit, &CharacterData::UnitId);
}

BattleParams& BattleTest::Row(SkillID skill) {
  std::vector<BattleParams>& table = CharacterMaster::Instance().skillParamaterData;
  const auto found = std::ranges::find(table, skill, &BattleParams::id);
  return found != table.end() ? *found : AddRow(skill);
}

// Does not look for an existing row. Row goes on returning the first one, so a test keeps this
// reference to edit the new row.
BattleParams& BattleTest::AddRow(SkillID skill) {
  return CharacterMaster::Instance().skillParamaterData.emplace_back(
      BattleParams{.id = skill, .skillType = SkillID::selfbuf_1, .time = kPermanent});
}

EnemyData BattleTest::Dummy() {
  EnemyData kind;
  kind.NameID = "dummy";
  kind.MaxHP = 10000;
  kind.Attack = kind.Defense = 0;
  kind.MoveHexSpeed = kind.AttackTime = 1;
  kind.charmRate = kind.poisonLen = kind.stunLen = 1;
  // The file that AddAnimation provides, named without its .json ending.
  kind.animationData = "CharacterAnimationData/Unit/test";
  return kind;
}

// May also be called during a battle, as StartBattle then does nothing. The end of the earlier
// waves is checked before Setup and the reset of the count, which would otherwise hide a missing
// one.
void BattleTest::Schedule(std::vector<EnemyWave::Cycle> cycles) {
  Resources::AddFile("MasterData/EnemyData/dummy.json", ToJsonText(Dummy()));
  stage->mEnemyWave = std::make_shared<EnemyWave>(EnemyWave{std::move(cycles)});
  StartBattle();
  CheckWaveEnd();
  WaveManager::Setup();
  wave_ends_ = 0;
  // Passes a plain pointer; the stage owns the waves and has to keep them while they run.
  WaveManager::instance()->InitEnemyWave(stage->mEnemyWave.get());
}

void BattleTest::PrepareMorphs() {
  for (const auto& [base, form] : UnitCharDef::GetMorphCharList()) {
    for (UnitID id : {base, form}) {
      BattleParams& row = Row(UnitCharDef::Find(id)->dbgSkill);
      // Replaces the type without effect that AddRow gave the row.
      row.skillType = row.id;
      row.time = 0;
      row.generalTimer = 5;
    }
  }
}

// Reads the stage's start cost and unit limit into the counters, so a later edit of those does not
// reach them.
void BattleTest::StartBattle() {
  if (battle) return;
  dormant_ = &GameObject::Create("Dormant", nullptr, false);
  AddDormant<BattleScene>(*dormant_).SetPlayStat(BattlePlayStat::IN_GAME);
  AddDormant<CostView>(*dormant_).SetCost(stage->StartCost);
  AddDormant<SortieView>(*dormant_).SetLeftUnits(stage->MaxUnit);
  BattleGameManager& game = AddDormant<BattleGameManager>(*dormant_);

  battle = &Build(kBattleLayout);
  battle->AddComponent<FrameDriver>();
  LogicMapManager::instance()->SetStageData(*stage);
  game.StartRules(stage);
  SetupManager::instance()->DoSetup();
  SkillManager::instance()->InitSkillEnvironment({});
}

// Needs a running battle. The handles are not cleared: the next StartBattle relies on `battle`
// turning false once the object is gone, and the step lets that happen.
void BattleTest::EndBattle() {
  CheckWaveEnd();
  wave_ends_ = 0;
  battle->Destroy();
  dormant_->Destroy();
  Step();
}

// Cost and range are read here, so edits to the unit's master have to come before. The panel stays
// on the dormant object until EndBattle, and the deployment skills are triggered by hand once the
// unit exists.
UnitEntity& BattleTest::Deploy(UnitID unit, Cell cell, int direction, int rank) {
  StartBattle();
  BattleUnitData::instance()->LoadUnitDatawithGuestUnit(
      {.unit_id = static_cast<int>(unit), .lv = 1, .promotion_num = rank, .skill_lvs = {1}});
  UnitPanel& panel = dormant_->AddComponent<UnitPanel>();
  panel.mUnitID = unit;
  panel.mRankupNum = rank;
  panel.mCost = Master(unit).GetCost(rank);

  const CellList range = UnitRangeDrawer::CreateRange(cell, direction, UnitRangeDrawer::GetRangeList(unit, rank));
  UnitEntity& deployed = *UnitEntityManager::instance()->CreateUnitEntity(
      unit, rank, &panel, cell, LogicMapManager::instance()->GetMapHeight(cell), range, direction, false);
  SkillManager::instance()->ExecSkillWhenUnitDeployed(deployed);
  return deployed;
}

// Each call writes its kind under a new id, "kind1", "kind2" and so on, so differently edited
// kinds never share a file. The file has to be there before the preload, and the preload before
// the enemy.
EnemyEntity& BattleTest::Spawn(const EnemyData& kind, int route) {
  StartBattle();
  const std::string id = fmt::format("kind{}", ++enemy_kinds_);
  Resources::AddFile(fmt::format("MasterData/EnemyData/{}.json", id), ToJsonText(kind));
  EnemyEntityManager::instance()->PreloadEnemyData(id);
  return *EnemyEntityManager::instance()->CreateEnemyEntity(id, id, route, 1, 1, 1, false);
}

// Picks the waiting route that OpenGround made for the cell: {4, 3} gives 1 + 4 * 7 + 3 = 32.
// Column 11 holds the goals and has no such route, so columns run from 0 to 10.
EnemyEntity& BattleTest::Stand(Cell cell, const EnemyData& kind) {
  return Spawn(kind, 1 + cell.col * kHeight + cell.row);
}

// SP comes first, as the skill is paid for with it; 1 stands for the whole bar.
void BattleTest::UseSkill(UnitEntity& unit) {
  unit.AddSpPercent(1);
  unit.ActivateSkill();
}

}  // namespace hexwatch

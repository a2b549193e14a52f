/*
 * Builds the fixed table of unit definitions at compile time and hands it out as a read-only span.
 * Each entry starts as a Row, which takes the five values that a unit must state, then passes
 * through optional chained calls that fill in thrown objects or the healing attribute, and finally
 * turns into a plain UnitChar as it is stored in the array. Row is only a building tool: no Row is
 * left once the table exists. All data is constant, so the code keeps no changing state, and
 * callers need no setup before they ask for the rows.
 */
#include "data/battle/unit_char_def.h"

namespace hexwatch {
namespace {

// One line of the table: who, whom it picks, what it does, its trait and its skill.
struct Row {
  // The first three arguments have enum types of their own, but trait and skill are both SkillID,
  // so swapping those two still compiles and puts each id in the other's field. In the gaia row,
  // gaia_201 goes to dbgCh1 and gaia_1001 goes to dbgSkill. The initializer names its fields, and
  // C++ requires such names to follow the order in which UnitChar declares them, so reordering
  // that struct means reordering this list. Fields that are not named here keep the defaults of
  // UnitChar unless a chained call sets them.
  constexpr Row(UnitID id, TARGET_TYPE target, ACTION_TYPE action, SkillID trait, SkillID skill)
      : unit{.Id = id, .typeTarget = target, .typeAction = action, .dbgCh1 = trait, .dbgSkill = skill} {}

  // Sets the thrown object separately for each rank. It edits the row it is called on and returns
  // a copy of the result, which lets it follow the constructor directly inside the table. The
  // amorey row uses this form with Arrow2Enemy, sprite150f, sprite150f: rank 1 throws one object,
  // and ranks 2 and 3 share another. A row without this call, such as goblinshooter, leaves
  // flyObjID at whatever UnitChar gives it by default.
  constexpr Row Throws(FlyObjID rank1, FlyObjID rank2, FlyObjID rank3) {
    // The position in this list carries the rank: the first value is for rank 1 and the last for
    // rank 3. The ids are stored as plain int, hence the casts. The assignment replaces all three
    // values together, so if a row called Throws twice, the second call would win and nothing of
    // the first would remain.
    unit.flyObjID = {static_cast<int>(rank1), static_cast<int>(rank2), static_cast<int>(rank3)};
    // Returned by value, so the next call in a chain works on a fresh copy that already holds this
    // change. The order of Throws and NeverHealed in a chain makes no difference, because they
    // write different fields.
    return *this;
  }
  // Short form for units whose thrown object does not depend on rank. It repeats its argument for
  // the three slots, so Throws(OrbYellow) on barboros equals Throws(OrbYellow, OrbYellow,
  // OrbYellow). The number of arguments picks the overload; a call with two ids matches neither
  // form and does not compile.
  constexpr Row Throws(FlyObjID every_rank) { return Throws(every_rank, every_rank, every_rank); }
  // Marks the unit with the healing attribute, which is independent of its action type. The table
  // sets it on patty, jalam and theodor, the same three rows whose action is PhysicalAttackNoHeal
  // or PhysicalAttackNoHealDrain. Neither setting brings the other with it, so a new unit of this
  // sort has to state both. Nothing passes between related rows either: jalam_summer has a
  // different action and does not carry the mark.
  constexpr Row NeverHealed() {
    // This is an assignment and not a merge of flags, so it overwrites any earlier value of the
    // field. A second attribute set by another chained call would have to be combined with this
    // one explicitly.
    unit.CharAttribue = UnitChar::kNeverHealed;
    return *this;
  }
  // Lets a finished Row stand where the array expects a UnitChar, copying the collected fields
  // out. It has to stay implicit, because the table entries are written as bare Row expressions
  // without a cast. It also has to stay constexpr, since the array is a constant and every step
  // that leads to an element must be computable by the compiler.
  constexpr operator UnitChar() const { return unit; }

  // The definition under construction. The constructor fills the required fields, the chained
  // calls change it in place, and the conversion operator copies it into the table.
  UnitChar unit;
};

// UnitID and SkillID both have a None, so only one of them can be opened here.
using enum SkillID;
using enum TARGET_TYPE;
using enum ACTION_TYPE;
using enum FlyObjID;
using U = UnitID;

// The array takes its length from the list, so a new unit needs only a new line. Each entry
// carries its own id, and nothing here rejects a second entry with the same one. Skill ids may be
// shared: goblinfighter_502 is the trait of both goblinfighter and yabusaha. A unit without a
// trait or skill says None, as alec does for both, since all five arguments are required; even
// kantoken, whose action is DoNothing, names a target. Entries that pick UnitLifeLower use
// MagicHealSingle or MagicHeal3, and no entry combines a heal with an enemy target.
constexpr UnitChar kTable[] = {
    Row(U::gaia, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, gaia_201, gaia_1001).Throws(sprite010f),
    Row(U::goblinshooter, EnemyAirPrioClose2Goal, PhysicalAttackSingle, stun_501, goblinshooter_1002),
    Row(U::goblinfighter, EnemyGroundClose2Goal, PhysicalAttackDouble, goblinfighter_502, goblinfighter_1003),
    Row(U::goblinvangurd, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, goblinvangurd_101, goblinvangurd_1034),
    Row(U::goblinfly, EnemyLowestDef, PhysicalAttackSingle, goblinfly_102, goblinfly_1035),
    Row(U::goblincaster, EnemyAllClose2Goal, MagicAttackSingle, goblincaster_103, goblincaster_1004),
    Row(U::whiteknightb, EnemyLowestDef, PhysicalAttackSingle, whiteknightb_505, whiteknightb_1006),
    Row(U::whiteknighta, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, whiteknighta_104, whiteknighta_1007),
    Row(U::whiteknightc, EnemyAllClose2Goal, MagicAttackSingle, whiteknightc_105, whiteknightc_1008),
    Row(U::ballista, EnemyGroundClose2Goal, PhysicalAttackArea, ballista_115, ballista_1005),
    Row(U::piratehealer, UnitLifeLower, MagicHealSingle, piratehealer_20011, piratehealer_1009),
    Row(U::piratefighter, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, piratefighter_20021, piratefighter_20020),
    Row(U::pirateshooter, EnemyAirPrioClose2Goal, PhysicalAttackSingle, pirateshooter_106, pirateshooter_1011),
    Row(U::piratecaster, EnemyAllClose2Goal, MagicAttackArea, piratecaster_20041, piratecaster_20040),
    Row(U::bknightaxe, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, bknightaxe_540, bknightaxe_1601),
    Row(U::bkngihtrider, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, bkngihtrider_541, bkngihtrider_20060),
    Row(U::bknightcrossbow, EnemyLowestDef, PhysicalAttackSingle, bknightcrossbow_200790, bknightcrossbow_1603),
    Row(U::bknightbomber, EnemyGroundClose2Goal, PhysicalAttackArea, bknightbomber_542, bknightbomber_1604)
        .Throws(sprite050f),
    Row(U::mummyfighter, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, mummyfighter_200990, mummyfighter_1710),
    Row(U::mummycaster, EnemyAllClose2Goal, MagicAttackArea, mummycaster_adjust_damage_543, mummycaster_1605),
    Row(U::mummyshooter, EnemyAirPrioClose2Goal, PhysicalAttackSingle, mummyshooter_201190, mummyshooter_20110),
    Row(U::bigmummy, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, bigmummy_20129, bigmummy_20120),
    Row(U::alcana, UnitLifeLower, MagicHealSingle, alcana_300190, alcana_30010),
    Row(U::elaine, UnitLifeLower, MagicHeal3, elaine_heal_301, elaine_1014),
    Row(U::gymnos, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, gymnos_503, gymnos_30030),
    Row(U::dyne, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, dyne_30041, dyne_30040),
    Row(U::baran, EnemyAllClose2Goal, MagicAttackSingle, baran_30051, baran_30050),
    Row(U::bantu, EnemyGroundClose2Goal, PhysicalAttackBlockAll, bantu_109, bantu_1017),
    Row(U::flet, EnemyGroundClose2Goal, MagicAttackSingle, flet_30079, flet_1700),
    Row(U::charlotte, UnitLifeLower, MagicHealSingle, charlotte_adjust_heal_517, charlotte_30080),
    Row(U::yurt, UnitLifeLower, MagicHealSingle, yurt_30091, yurt_30090),
    Row(U::robin, UnitLifeLower, MagicHealSingle, robin_30101, robin_30100),
    Row(U::amorey, EnemyAirPrioClose2Goal, PhysicalAttackRangeOnly, amorey_adjust_attack_513, amorey_1510)
        .Throws(Arrow2Enemy, sprite150f, sprite150f),
    Row(U::seals, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, seals_901, seals_1025),
    Row(U::kagura, UnitLifeLower, MagicHealSingle, factoradd_vanguard_401, kagura_1019),
    Row(U::karetovi, EnemyGroundClose2Goal, MagicAttackSingle, karetovi_40021, karetovi_40020),
    Row(U::lute, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, lute_40031, lute_1018),
    Row(U::thorkell, EnemyGroundClose2Goal, PhysicalAttackSingle, thorkell_adjust_attack_512, thorkell_1021),
    Row(U::nitro, EnemyAllClose2Goal, PhysicalAttackArea, nitro_adjust_attack_514, nitro_1570).Throws(sprite150f),
    Row(U::patty, EnemyGroundClose2Goal, PhysicalAttackNoHeal, heal_skill_active_601, patty_40060).NeverHealed(),
    Row(U::fu, EnemyAllClose2Goal, MagicAttackSingle, fu_116, fu_1022),
    Row(U::pugi, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, pugi_adjust_speed_519, pugi_1023),
    Row(U::rai, EnemyAllClose2Goal, MagicAttackArea, rai_40091, rai_40090),
    Row(U::leonhart, EnemyGroundClose2Goal, PhysicalAttackDouble, leonhart_adjust_speed_518, leonhart_1505),
    Row(U::ornis, UnitLifeLower, MagicHeal3, ornis_40111, ornis_40110),
    Row(U::rook, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, rook_zeroblock_553, rook_1702),
    Row(U::sol, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, sol_516, sol_1026),
    Row(U::brut, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, brut_114, brut_1560),
    Row(U::hulk, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, hulk_add_hp_522, hulk_1038),
    Row(U::wrecker, EnemyAirPrioHPLower, PhysicalAttackSingle, wrecker_50051, wrecker_50050),
    Row(U::morgan, UnitLifeLower, MagicHeal3, morgan_527, morgan_50060),
    Row(U::yabusaha, EnemyAllClose2Goal, MagicAttackSingle, goblinfighter_502, yabusaha_1027),
    Row(U::ragnar, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, ragnar_heal_310, ragnar_1704),
    Row(U::romanes, UnitLifeLower, MagicHealSingle, romanes_heal_302, romanes_1540),
    Row(U::jinnosuke, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, jinnosuke_60011, jinnosuke_60010),
    Row(U::zacharoff, EnemyAllClose2Goal, MagicAttackArea, zacharoff_attack_303, zacharoff_1580),
    Row(U::siddeley, EnemyGroundClose2Goal, PhysicalAttackBlockAll, siddeley_adjust_damage_523, siddeley_1029),
    Row(U::jalam, EnemyGroundClose2Goal, PhysicalAttackNoHealDrain, jalam_60041, jalam_60040).NeverHealed(),
    Row(U::theodor, EnemyGroundClose2Goal, PhysicalAttackNoHealDrain, theodor_adjust_speed_520, theodor_1031)
        .NeverHealed(),
    Row(U::thomas, UnitLifeLower, MagicHealSingle, thomas_60061, thomas_60060),
    Row(U::bashkar, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, bashkar_adjust_attack_526, bashkar_1033),
    Row(U::balt, EnemyGroundClose2Goal, MagicAttackStun, balt_524, balt_1530),
    Row(U::billford, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, factoradd_guard_902, billford_60090),
    Row(U::edgar, EnemyAllClose2Goal, PhysicalAttackSingle, edgar_adjust_sp_521, edgar_1760),
    Row(U::smallbarboros, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, nothing_999, smallbarboros_2001)
        .Throws(OrbYellow),
    Row(U::normalgaia, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, None, gaia_1001),
    Row(U::barboros, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, nothing_999, barboros_1750).Throws(OrbYellow),
    Row(U::alec, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, None, None),
    Row(U::kongoh, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, kongoh_30131, kongoh_30130),
    Row(U::sarutobi, EnemyAllClose2Goal, PhysicalAttackSingle, sarutobi_50101, sarutobi_50100).Throws(Shuriken2Enemy),
    Row(U::hanzo, EnemyGroundClose2Goal, PhysicalAttackSingle, None, hanzo_50110),
    Row(U::basho, EnemyAllClose2Goal, MagicAttackSingle, None, None).Throws(sprite150m),
    Row(U::rasho, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, rasho_60111, rasho_60110),
    Row(U::rashooni, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, None, rasho_960110),
    Row(U::pino, EnemyAirPrioClose2Goal, PhysicalAttackSingle, pino_60121, pino_60120).Throws(lightningBlue),
    Row(U::dakkar, EnemyAllClose2Goal, MagicAttackSingle, dakkar_60131, dakkar_60130).Throws(bubbleWeapon),
    Row(U::harimau, EnemyLowestDef, PhysicalAttackSingle, harimau_50121, harimau_50120),
    Row(U::volundr, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, volundr_601490, volundr_601400),
    Row(U::darkalec, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, darkalec_40121, darkalec_40120),
    Row(U::stalon, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, stalon_50131, stalon_50130),
    Row(U::barlitz, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, barlitz_50141, barlitz_50140),
    Row(U::corca, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, corca_50151, corca_50150),
    Row(U::equus, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, equus_60151, equus_60150),
    Row(U::jade, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, jade_60161, jade_60160),
    Row(U::lisa, UnitLifeLower, MagicHealSingle, lisa_401390, lisa_401300),
    Row(U::kafka, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, kafka_601790, kafka_601700),
    Row(U::rothhart, EnemyAllClose2Goal, MagicAttackSingle, rothhart_501690, rothhart_501600),
    Row(U::hellion, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, hellion_601890, hellion_601800),
    Row(U::beelzebub, EnemyAllClose2Goal, MagicAttackSingle, beelzebub_501790, beelzebub_501700),
    Row(U::anivamorey, EnemyAirPrioClose2Goal, PhysicalAttackSingle, anivamorey_601990, anivamorey_601900)
        .Throws(sprite150f),
    Row(U::younghellion, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, younghellion_501890, younghellion_501800),
    Row(U::rougarouhuman, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, rougarouhuman_602090, rougarouhuman_602000),
    Row(U::rougarouwolf, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, None, rougarouhuman_9602010),
    Row(U::goldov, EnemyAllClose2Goal, PhysicalAttackSingle, goldov_501990, goldov_501900).Throws(sprite150f),
    Row(U::dward, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, dward_502090, dward_502000),
    Row(U::walther, EnemyAllClose2Goal, PhysicalAttackSingle, walther_401490, walther_401400).Throws(sprite150f),
    Row(U::pius, UnitLifeLower, MagicHeal3, pius_502190, pius_502100),
    Row(U::anima, UnitLifeLower, MagicHealSingle, anima_602190, anima_602100),
    Row(U::animatoken, UnitLifeLower, MagicHealSingle, animatoken_9602190, animatoken_9602100),
    Row(U::azmond, EnemyAllClose2Goal, MagicAttackSingle, azmond_602290, azmond_602200).Throws(sprite150f),
    Row(U::forte, EnemyGroundClose2Goal, PhysicalAttackBlockAll, forte_602390, forte_602300),
    Row(U::barborosza, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, barborosza_700290, barborosza_700200)
        .Throws(OrbYellow),
    Row(U::barboroszb, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, barboroszb_9700290, barboroszb_9700200)
        .Throws(OrbYellow),
    Row(U::fu_summer, EnemyAirPrioClose2Goal, PhysicalAttackRangeOnly, fu_summer_502290, fu_summer_502200)
        .Throws(sprite150f),
    Row(U::rai_summer, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, rai_summer_502390, rai_summer_502300),
    Row(U::leonhart_summer, EnemyAirPrioClose2Goal, PhysicalAttackArea, leonhart_summer_602490, leonhart_summer_602400)
        .Throws(sprite150f),
    Row(U::jalam_summer, EnemyHigherHP, MagicAttackSingle, jalam_summer_502490, jalam_summer_502400),
    Row(U::hanzo_summer, UnitLifeLower, MagicHealSingle, hanzo_summer_602590, hanzo_summer_602500),
    Row(U::basho_summer, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, basho_summer_9602590, basho_summer_9602500),
    Row(U::flet_summer, EnemyAirPrioClose2Goal, PhysicalAttackRangeOnly, flet_summer_602690, flet_summer_602600)
        .Throws(sprite150f),
    Row(U::nitro_summer, EnemyAllClose2Goal, MagicAttackSingle, nitro_summer_502590, nitro_summer_502500)
        .Throws(sprite300m),
    Row(U::brut_summer, EnemyAllClose2Goal, PhysicalAttackRangeOnly, brut_summer_602790, brut_summer_602700)
        .Throws(sprite150f),
    Row(U::ragnar_summer, EnemyAllClose2Goal, MagicAttackSingle, ragnar_summer_602890, ragnar_summer_602800)
        .Throws(sprite300m),
    Row(U::billford_summer, EnemyAirPrioClose2Goal, PhysicalAttackRangeOnly, billford_summer_502690,
        billford_summer_502600)
        .Throws(sprite010f),
    Row(U::pugi_summer, UnitLifeLower, MagicHealSingle, pugi_summer_602990, pugi_summer_602900),
    Row(U::lute_summer, EnemyAllClose2Goal, MagicAttackSingle, lute_summer_603090, lute_summer_603000)
        .Throws(sprite150f),
    Row(U::sigvaldi, EnemyGroundClose2Goal, MagicAttack80, sigvaldi_502790, sigvaldi_502700).Throws(sprite150f),
    Row(U::rook_aniv, EnemyAirPrioClose2Goal, PhysicalAttackRangeOnly, rook_aniv_603190, rook_aniv_603100),
    Row(U::gymnos_qv, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, gymnos_qv_603290, gymnos_qv_603200),
    Row(U::dyne_qv, EnemyGroundClose2Goal, PhysicalAttackBlockAll, dyne_qv_603390, dyne_qv_603300),
    Row(U::jinnosuke_qv, EnemyGroundClose2Goal, PhysicalAttackSingleRange80, jinnosuke_qv_603490, jinnosuke_qv_603400),
    Row(U::baccara, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, baccara_502890, baccara_502800),
    Row(U::baccaratoken, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, baccaratoken_9502890, baccaratoken_9502800),
    Row(U::ninjared, EnemyAllClose2Goal, MagicAttackSingle, ninjared_201390, ninjared_201300),
    Row(U::ninjablue, EnemyAirPrioHPLower, PhysicalAttackRangeOnly, ninjablue_201490, ninjablue_201400),
    Row(U::ninjawhite, UnitLifeLower, MagicHealSingle, ninjawhite_201590, ninjawhite_201500),
    Row(U::ninjablack, EnemyGroundClose2Goal, PhysicalAttackDouble, ninjablack_201690, ninjablack_201600),
    Row(U::rashooni_qv, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, rashooni_qv_603590, rashooni_qv_603500),
    Row(U::kankuro, EnemyAllClose2Goal, MagicAttackSingle, kankuro_502990, kankuro_502900),
    Row(U::kantoken, EnemyGroundClose2Goal, DoNothing, kantoken_9502990, kantoken_9502900),
    Row(U::baron, EnemyGroundClose2Goal, PhysicalAttackDouble, baron_603690, baron_603600),
    Row(U::corca_qv, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, corca_qv_603790, corca_qv_603700),
    Row(U::nitro_vl, EnemyAllClose2Goal, PhysicalAttackRangeOnly, nitro_vl_603890, nitro_vl_603800).Throws(sprite150f),
    Row(U::kazard, EnemyAirPrioHPLower, PhysicalAttack_NORANGE, kazard_401590, kazard_401500),
    Row(U::karetovi_vl, UnitLifeLower, MagicHealSingle, karetovi_vl_503090, karetovi_vl_503000),
    Row(U::dion, EnemyAllClose2Goal, PhysicalAttackSingleRange80, dion_603990, dion_603900),
    Row(U::atoms, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, atoms_604090, atoms_604000),
    Row(U::yuno, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, yuno_503190, yuno_503100),
    Row(U::snowbananimal, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, snowbananimal_201790, snowbananimal_201700),
    Row(U::snowbanman, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, snowbanman_201890, snowbanman_201800),
    Row(U::saturn, EnemyGroundClose2Goal, PhysicalAttackDouble, saturn_604190, saturn_604100),
    Row(U::folker, EnemyAllClose2Goal, MagicAttackSingle, folker_503290, folker_503200),
    Row(U::hellion_2304, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, hellion_2304_503390, hellion_2304_503300),
    Row(U::shadowdog, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, shadowdog_9503390, shadowdog_9503300),
    Row(U::kafka_2304, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, kafka_2304_604290, kafka_2304_604200),
    Row(U::mashtora, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, mashtora_503490, mashtora_503400),
    Row(U::folker_2305, EnemyAllClose2Goal, MagicAttackSingle, folker_2305_604390, folker_2305_604300),
    Row(U::yuno_2305, UnitLifeLower, MagicHealSingle, yuno_2305_604490, yuno_2305_604400),
    Row(U::yuno_2305m, EnemyGroundClose2Goal, PhysicalAttack_NORANGE, yuno_2305m_9604490, yuno_2305m_9604400),
};

}  // namespace

// The table is private to this source file, so this is the way for other code to reach it. The
// span copies nothing: it refers to the array, which has static storage, and therefore stays valid
// for the whole run of the program. Its length comes from the array type and follows the table as
// entries are added. Because the table is a compile-time constant, even code that runs during
// static initialization sees it complete.
std::span<const UnitChar> UnitCharDef::Rows() { return kTable; }

}  // namespace hexwatch

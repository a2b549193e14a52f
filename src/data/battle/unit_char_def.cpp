/*
 * Looks up units' built-in rows and relates base units to their alternate forms and companions.
 * Base and alternate ids are converted by adding or subtracting a fixed offset, while companions
 * come from a table of pairs, because a token such as basho need not be its owner's id plus that
 * offset.
 */
#include "data/battle/unit_char_def.h"

#include <algorithm>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

using enum UnitID;
using IdPair = UnitCharDef::IdPair;

constexpr int kAlternateOffset = static_cast<int>(Special_Add);

// Owner and token. A unit that is its own token lays traps instead of summoning anyone.
constexpr IdPair kCompanions[] = {
    {balt, balt},        {sarutobi, sarutobi},    {hanzo, basho},      {hanzo_summer, basho_summer},
    {anima, animatoken}, {baccara, baccaratoken}, {kankuro, kantoken}, {hellion_2304, shadowdog},
};

constexpr IdPair kMorphs[] = {
    {smallbarboros, barboros}, {rasho, rashooni}, {rougarouhuman, rougarouwolf}, {yuno_2305, yuno_2305m}};

// Returns null without logging, so HasAlternateUnit can probe for forms that may not exist. The
// pointer refers to the row inside Rows(), not to a copy.
const UnitChar* FindRow(UnitID id) {
  const auto rows = UnitCharDef::Rows();
  const auto found = std::ranges::find(rows, id, &UnitChar::Id);
  return found != rows.end() ? &*found : nullptr;
}

const IdPair* FindOwner(UnitID id) {
  const auto* found = std::ranges::find(kCompanions, id, &IdPair::first);
  return found != std::end(kCompanions) ? found : nullptr;
}

}  // namespace

const UnitChar* UnitCharDef::Find(UnitID unitID) {
  const UnitChar* row = FindRow(unitID);
  if (!row) LOG_ERROR(": failed: Unit Char Data [{}] not found!", ToString(unitID));
  return row;
}

// An id already in the alternate range is returned unchanged, so applying this twice adds the
// offset once: 12 becomes 90012 and stays there.
UnitID UnitCharDef::GetSpecialUnitID(UnitID unitID) {
  return unitID < Special_Add ? UnitID{static_cast<int>(unitID) + kAlternateOffset} : unitID;
}

UnitID UnitCharDef::GetUnSpecialUnitID(UnitID unitID) {
  return unitID >= Special_Add ? UnitID{static_cast<int>(unitID) - kAlternateOffset} : unitID;
}

// Special_Add itself is only the offset, hence the strict comparison.
bool UnitCharDef::IsUnitIDMorphOrCompanion(UnitID uid) { return uid > Special_Add && uid != normalgaia && uid != alec; }

UnitID UnitCharDef::GetBaseUnitID(UnitID uid) { return IsUnitIDMorphOrCompanion(uid) ? GetUnSpecialUnitID(uid) : uid; }

bool UnitCharDef::HasAlternateUnit(UnitID uid) {
  const UnitID alternate = GetSpecialUnitID(uid);
  // The range test comes first because normalgaia and alec pass through GetSpecialUnitID unchanged
  // and would otherwise count as their own alternates.
  return IsUnitIDMorphOrCompanion(alternate) && FindRow(alternate);
}

UnitID UnitCharDef::GetCompanionUnitID(UnitID uid) {
  const IdPair* pair = FindOwner(uid);
  // An owner paired with itself, such as balt, lays traps and so has no companion.
  return pair && pair->second != uid ? pair->second : None;
}

bool UnitCharDef::IsCompanionUnit(UnitID uid) {
  const auto* pair = std::ranges::find(kCompanions, uid, &IdPair::second);
  const bool found = pair != std::end(kCompanions);
  LOG_WARNING(" Is Companion {}: Key={} : Value={}", ToString(uid), found ? ToString(pair->first) : "None",
              found ? ToString(pair->second) : "None");
  // The logged pair and the answer can differ: for balt the log shows a pair, but the result is
  // false because balt is its own token.
  return IsCompanionToken(uid);
}

bool UnitCharDef::IsCompanionToken(UnitID uid) {
  const auto* pair = std::ranges::find(kCompanions, uid, &IdPair::second);
  return pair != std::end(kCompanions) && pair->first != uid;
}

// Searches owners only, so it is true for balt and hanzo but false for the token basho.
bool UnitCharDef::IsTrapTypeUnit(UnitID uid) { return FindOwner(uid) != nullptr; }

std::span<const IdPair> UnitCharDef::GetMorphCharList() { return kMorphs; }

}  // namespace hexwatch

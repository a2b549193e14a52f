/*
 * Finds the sheet row for a unit, rank and expression, and loads, hands out and releases the
 * atlases that such rows name. The sheet comes first: until LoadFolioCharacterMaster has ended,
 * the lookups answer with an empty name or null. A row gives two names, the file that is loaded as
 * an atlas and the pattern inside it. Loads end in a callback that fills the table, and the
 * getters read that table without starting a load.
 */
#include "assets/dicing_texture_manager.h"

#include <algorithm>

#include "data/master/find_row.h"
#include "engine/core/log.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/diced_image.h"
#include "net/asset_load_manager.h"

namespace hexwatch {
namespace {

constexpr int kBaseRank = 0;
constexpr int kDefaultRank = -1;

std::string AddressOf(const std::string& name) { return DicingTextureManager::DICING_TEXTURES_ASSET_BASE_PATH + name; }

// True for 1 and above and for -1. Rank 0 is left out because the exact search has already covered
// it.
bool FallsBackToBaseRank(int rank) { return rank > kBaseRank || rank == kDefaultRank; }

// How the log names a row.
const char* RowText(bool found) { return found ? "UCharacterData" : ""; }

}  // namespace

DicingTextureManager& DicingTextureManager::Instance() { return Shared<DicingTextureManager>(); }

// The member is set even when the load brings nothing, so a failed load leaves it null and the
// lookups go on answering empty.
void DicingTextureManager::LoadFolioCharacterMaster() {
  const auto store = [this](AssetLoadConnect* record) {
    uquorin_character_master_ = record->GetAsset<UQuorinCharacter>();
    if (!uquorin_character_master_) LOG_ERROR("The master {} did not load", record->path);
  };
  AssetLoadManager::Instance().Load<UQuorinCharacter>(UQUORIN_CHARACTER_MASTER_ASSET_PATH, {this, store});
}

void DicingTextureManager::ReleaseFolioCharacterMaster() {
  uquorin_character_master_.reset();
  AssetLoadManager::Release(UQUORIN_CHARACTER_MASTER_ASSET_PATH);
}

// Searches from the closest match to the loosest. For unit 12, rank 2, expression 5 it tries (12,
// 2, 5), then (12, 0, 5), then unit 12 at rank 0 with whatever expression. The fit tells the
// caller which step answered, so that it can log the fallback. The sheet is read without a check,
// so callers must test that it is loaded first.
DicingTextureManager::Match DicingTextureManager::FindPicture(int unit_id, int rank, int pattern_no) const {
  const auto find = [&](int wanted_rank, std::optional<int> expression) {
    return FindRowIf(uquorin_character_master_->data_list, [&](const UCharacterData& row) {
      // Without a wanted expression the row's own ExpID is compared with itself, so that part of
      // the test holds for any row.
      return row.ChrID == unit_id && row.Rank == wanted_rank && row.ExpID == expression.value_or(row.ExpID);
    });
  };
  if (const UCharacterData* row = find(rank, pattern_no)) return {row, Fit::Exact};
  if (const UCharacterData* row = find(kBaseRank, pattern_no); row && FallsBackToBaseRank(rank))
    return {row, Fit::BaseRank};
  // This step does not ask for a fallback rank, so it also serves rank 0 with an unknown
  // expression.
  if (const UCharacterData* row = find(kBaseRank, std::nullopt)) return {row, Fit::AnyExpression};
  return {};
}

std::string DicingTextureManager::GetDicingTexturesAssetPathFromUnitID(UnitKey unit_id, int rank,
                                                                       int pattern_no) const {
  if (!uquorin_character_master_) return {};
  if (unit_id.Id() == UnitID::None) {
    LOG_WARNING("Get Dicing AssetPathUnitID=None");
    return {};
  }
  const std::string unit = ToString(unit_id.Id());
  const auto [row, fit] = FindPicture(unit_id.number, rank, pattern_no);
  // Logged before the test for a missing row, so the rank fallback is reported even when nothing
  // was found in the end.
  if (fit != Fit::Exact && FallsBackToBaseRank(rank)) {
    LOG_WARNING("Get Dicing AssetPathFallback {} :U={}", rank > kBaseRank ? "R>0" : "R=-1", unit);
  }
  if (!row) return {};
  // The file still belongs to the unit, but the row has another expression than the one asked for,
  // so the log gives both.
  if (fit == Fit::AnyExpression)
    LOG_ERROR("Get Dicing AssetPathFallback R=OUT :U={} :P={} E={}", unit, pattern_no, row->ExpID);
  LOG_INFO("Get Dicing AssetPath :U={} :R={} :P={} E={} :N= {}", unit, rank, pattern_no, row->ExpID, row->FileName);
  return row->FileName;
}

// Uses the same search as the file name. With the same arguments both names therefore come from
// one row, and the pattern belongs to the atlas that was loaded for it.
std::string DicingTextureManager::GetDicingTexturesPatternName(UnitKey unit_id, int rank, int pattern_no) const {
  if (!uquorin_character_master_) return {};
  if (unit_id.Id() == UnitID::None) {
    LOG_WARNING("Get Dicing SubName None");
    return {};
  }
  const std::string unit = ToString(unit_id.Id());
  const auto [row, fit] = FindPicture(unit_id.number, rank, pattern_no);
  if (fit != Fit::Exact && FallsBackToBaseRank(rank)) {
    LOG_WARNING("Get Dicing SubName Fallback {} :U={} :F={}", rank > kBaseRank ? "R>0" : "SUB R=-1", unit,
                RowText(fit == Fit::BaseRank));
  }
  // Can follow the warning above in the same call: rank 2 with an expression that the unit lacks
  // logs both.
  if (fit == Fit::AnyExpression || fit == Fit::None) {
    LOG_WARNING("Get Dicing SubName Fallback ExpID U={} :E={} :F={}", unit, pattern_no, RowText(row != nullptr));
  }
  if (!row) {
    LOG_ERROR("Get SubName NULL : {} :R= {} :E={}", unit, rank, pattern_no);
    return {};
  }
  LOG_INFO("Get SubName {} :N= {}", RowText(true), row->SubFileName);
  return row->SubFileName;
}

// Unlike FindPicture, this falls back only from ranks above 0, so -1 without a row of its own
// gives null. The result points into the sheet and must not be used after the sheet is released.
const UCharacterData* DicingTextureManager::GetUCharacterDataFromSignature(UnitKey unit_id, int rank,
                                                                           std::string_view sig) const {
  if (!uquorin_character_master_) return nullptr;
  const auto find = [&](int wanted_rank) {
    return FindRowIf(uquorin_character_master_->data_list, [&](const UCharacterData& row) {
      return row.ChrID == unit_id.number && row.Rank == wanted_rank && row.Signature == sig;
    });
  };
  if (const UCharacterData* row = find(rank); row || rank <= kBaseRank) return row;
  const UCharacterData* base = find(kBaseRank);
  if (base)
    LOG_WARNING("Signiture Fallback: {}({}) R={} D={} S={}", ToString(unit_id.Id()), unit_id.number, rank, base->Rank,
                sig);
  return base;
}

// Many rows can share one file, since an atlas holds several patterns. Each name is listed once,
// in the order of the sheet, and rows without a file are left out.
std::vector<std::string> DicingTextureManager::getAllDicingTexturesFileName() const {
  std::vector<std::string> names;
  if (!uquorin_character_master_) return names;
  for (const UCharacterData& row : uquorin_character_master_->data_list) {
    if (!row.FileName.empty() && std::ranges::find(names, row.FileName) == names.end()) names.push_back(row.FileName);
  }
  return names;
}

// Works from the sheet and leaves the table alone. Without the sheet the list is empty and nothing
// is asked for.
void DicingTextureManager::AllLoadDicingTexturesFileSize() const {
  for (const std::string& name : getAllDicingTexturesFileName())
    AssetLoadManager::Instance().LoadDownloadSize(AddressOf(name));
}

void DicingTextureManager::AllDownloadDicingTextures() const {
  for (const std::string& name : getAllDicingTexturesFileName())
    AssetLoadManager::Instance().DownloadOnly(AddressOf(name));
}

void DicingTextureManager::LoadDicingTextures(const std::string& name) {
  LOG_INFO("LoadDicingTexture : {}", name);
  // Only finished loads are in the table, so a name whose load is still running passes this test
  // and goes on to the loader.
  if (dicing_tex_list_.contains(name)) return;

  AssetLoadManager& loader = AssetLoadManager::Instance();
  // A failed record would answer at once with nothing. It is released only now, when nobody waits on it any more.
  if (AssetLoadConnect* old = loader.GetLoadConnectFromPath(AddressOf(name)); old && old->is_error)
    loader.ReleaseAssetConnect(old);
  // The name is captured by value because the callback can run after the caller's string is gone.
  const auto store = [this, name](AssetLoadConnect* record) {
    // A load without an atlas adds no entry, so the name can be asked for again. If two loads of
    // one name end, the first atlas stays.
    if (auto atlas = record->GetAsset<SpriteAtlas>()) dicing_tex_list_.try_emplace(name, std::move(atlas));
  };
  loader.Load<SpriteAtlas>(AddressOf(name), {this, store});
}

void DicingTextureManager::LoadDicingTextures(UnitKey unit_id, int rank, int pattern) {
  LOG_INFO("Load Dicing U={} :R={} :P={}", ToString(unit_id.Id()), rank, pattern);
  LoadDicingTextures(GetDicingTexturesAssetPathFromUnitID(unit_id, rank, pattern));
}

std::shared_ptr<SpriteAtlas> DicingTextureManager::GetDicingTextures(const std::string& name) const {
  const auto* atlas = FindValue(dicing_tex_list_, name);
  return atlas ? *atlas : nullptr;
}

std::shared_ptr<SpriteAtlas> DicingTextureManager::GetDicingTextures(UnitKey unit_id, int rank, int pattern) const {
  return GetDicingTextures(GetDicingTexturesAssetPathFromUnitID(unit_id, rank, pattern));
}

// Gives up the loader's record and the table's share. Whoever still holds the shared pointer keeps
// the atlas alive.
void DicingTextureManager::ReleaseDicingTextures(const std::string& name) {
  AssetLoadManager::Release(AddressOf(name));
  dicing_tex_list_.erase(name);
}

void DicingTextureManager::AllReleaseDicingTextures() {
  // The addresses are built from the table's keys, so this loop has to run before the table is
  // cleared.
  for (const auto& [name, atlas] : dicing_tex_list_) AssetLoadManager::Release(AddressOf(name));
  dicing_tex_list_.clear();
}

// Returns true for a fallback pattern too. When there is no name the image is left as it was.
bool DicingTextureManager::ChangeDicingImage(DicedImage& img, UnitKey unit_id, int rank, int pattern) const {
  const std::string name = GetDicingTexturesPatternName(unit_id, rank, pattern);
  if (name.empty()) return false;
  img.SetPattern(name);
  // Comes after SetPattern because the size wanted is that of the new pattern.
  img.SetNativeSize();
  return true;
}

}  // namespace hexwatch

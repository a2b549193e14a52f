// The story's character pictures, for use outside the story. Each character file is an atlas of patterns (expressions).
// The character sheet says which file and pattern show a unit at a rank with an expression; where it has no such row,
// the base rank stands in, and then any expression of the base rank.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/story_character_master.h"
#include "data/unit_id.h"
#include "engine/core/handle.h"

namespace hexwatch {

class DicedImage;
class SpriteAtlas;

class DicingTextureManager : public Trackable {
 public:
  static constexpr const char* UQUORIN_CHARACTER_MASTER_ASSET_PATH = "UQuorinCharacter.asset";
  static constexpr const char* DICING_TEXTURES_ASSET_BASE_PATH = "Texture/Character/";

  static DicingTextureManager& Instance();

  void LoadFolioCharacterMaster();
  void ReleaseFolioCharacterMaster();
  // None until it is loaded.
  const UQuorinCharacter* GetFolioCharacterMaster() const { return uquorin_character_master_.get(); }

  // Empty when the sheet is not loaded or has nothing for the unit.
  std::string GetDicingTexturesAssetPathFromUnitID(UnitKey unit_id, int rank, int pattern_no) const;
  std::string GetDicingTexturesPatternName(UnitKey unit_id, int rank, int pattern_no) const;
  const UCharacterData* GetUCharacterDataFromSignature(UnitKey unit_id, int rank, std::string_view sig) const;
  std::vector<std::string> getAllDicingTexturesFileName() const;

  void AllLoadDicingTexturesFileSize() const;
  void AllDownloadDicingTextures() const;

  // An atlas is in the table from the end of its load. A load that failed may be asked for again.
  void LoadDicingTextures(const std::string& name);
  void LoadDicingTextures(UnitKey unit_id, int rank, int pattern);
  std::shared_ptr<SpriteAtlas> GetDicingTextures(const std::string& name) const;
  std::shared_ptr<SpriteAtlas> GetDicingTextures(UnitKey unit_id, int rank, int pattern) const;
  void ReleaseDicingTextures(const std::string& name);
  void AllReleaseDicingTextures();

  // Shows the expression, at its own size, on an image that has the unit's atlas. False when there is no such pattern.
  bool ChangeDicingImage(DicedImage& img, UnitKey unit_id, int rank, int pattern) const;

 private:
  enum class Fit { Exact, BaseRank, AnyExpression, None };

  struct Match {
    const UCharacterData* row = nullptr;
    Fit fit = Fit::None;
  };

  Match FindPicture(int unit_id, int rank, int pattern_no) const;

  std::shared_ptr<UQuorinCharacter> uquorin_character_master_;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> dicing_tex_list_;  // By file name.
};

}  // namespace hexwatch

// The character sheet of the story: for each unit, rank and expression, the atlas that holds the picture and its name
// in there. A data asset of the catalogue.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct UCharacterData {
  std::string CharacterName;
  std::string NameText;
  std::string Pattern;
  float X = 0, Y = 0, Z = 0;
  std::string Pivot;
  float Scale = 0;
  std::string FileName;     // The atlas, under "Texture/Character/".
  std::string SubFileName;  // The pattern in the atlas.
  std::string Base;
  std::string ChrName;
  int ExpID = 0;          // Expression number.
  int ChrID = 0;          // UnitID.
  std::string Signature;  // The home screen shows the row marked "y".
  int Rank = -1;          // 0 is the base picture.
  std::string UID;
  FIELDS(CharacterName, NameText, Pattern, X, Y, Z, Pivot, Scale, FileName, SubFileName, Base, ChrName, ExpID, ChrID,
         Signature, Rank, UID)
};

struct UQuorinCharacter {
  std::vector<UCharacterData> data_list;
  FIELDS(data_list)
};

}  // namespace hexwatch

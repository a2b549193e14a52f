/*
 * Fills one tile from a unit's master data and places its parts by arithmetic on their anchored
 * positions. The page position changes only x and the slide changes only y, so the two can be
 * applied in either order. OnCreate resets the slide's direction, so a reversal has to be set
 * after the tile is created.
 */
#include "scenes/gacha_shop/result/result_panel.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/item_kinds.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {

void ResultPanel::OnCreate() {
  Util::UpdateLocalizeTextMesh(mTmpMemoryText.get());
  mProgressReverse = false;
  ready_ = true;
}

void ResultPanel::Set10Position(int index) {
  const Vec2 at = transform().AnchoredPosition();
  // With a pitch of 175, indices 0, 1 and 2 land at 175, 350 and 525.
  transform().SetAnchoredPosition({static_cast<float>(index + 1) * tile_pitch, at.y});
}

void ResultPanel::Set11Position(int index) {
  const Vec2 at = transform().AnchoredPosition();
  // Half a pitch further left than in a page of ten: index 0 lands at 87.5 and index 10 at 1837.5,
  // so eleven tiles keep the same middle, 962.5.
  transform().SetAnchoredPosition({static_cast<float>(index) * tile_pitch + tile_pitch / 2, at.y});
}

void ResultPanel::SetPanelInfo(UnitID unit_id, bool is_new) {
  ResourceManager& resources = ResourceManager::Instance();
  // A unit without master data leaves an empty name, no class icon and rarity 0.
  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(unit_id);
  if (mTmpNameText) mTmpNameText->SetText(unit ? unit->Name() : std::string());
  if (mImgCharacter) mImgCharacter->SetSprite(resources.GetSSP(unit_id, 1));
  if (mImgClassIcon) mImgClassIcon->SetSprite(unit ? resources.GetClassIcon(unit->ClassID) : nullptr);

  const int rarity = unit ? unit->Rarity : 0;
  setStarNum(rarity);
  if (mImgBG && !RARITY_COLOR.empty()) {
    const int last = static_cast<int>(RARITY_COLOR.size()) - 1;
    // The clamp keeps the index inside the list: with eight colours, rarity 9 takes the colour at
    // 7.
    mImgBG->SetColor(RARITY_COLOR[static_cast<std::size_t>(std::clamp(rarity, 0, last))]);
  }

  if (mImgMemory) {
    mImgMemory->object().SetActive(!is_new);
    if (!is_new) mImgMemory->SetSprite(resources.GetItemIcon(ShardItemId(static_cast<int>(unit_id))));
  }
  if (mObjNew) mObjNew->SetActive(is_new);
}

void ResultPanel::setStarNum(int rarity) {
  int count = rarity;
  // Seven or more shows six stars, zero or less shows one.
  if (rarity >= 7) {
    LOG_WARNING("Rarity: {}", rarity);
    count = STARS_NUM;
  } else if (rarity <= 0) {
    LOG_INFO("Rarity: {}", rarity);
    count = 1;
  }
  for (int i = 0; i < static_cast<int>(mRtfStars.size()); ++i) {
    GameObject& star_object = *mRtfStars[static_cast<std::size_t>(i)];
    Transform& star = star_object.transform();
    const bool shown = i < count;
    star_object.SetActive(shown);
    if (!shown) continue;
    // Centred on the tile, spaced evenly.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * star_spacing;
    // Three stars 26 apart stand at -26, 0 and 26, two at -13 and 13.
    star.SetAnchoredPosition({x, star.AnchoredPosition().y});
  }
}

void ResultPanel::SetProgress(float progress) {
  const float left = 1 - progress;
  const Vec2 at = transform().AnchoredPosition();
  const float direction = mProgressReverse ? -1.0f : 1.0f;
  transform().SetAnchoredPosition({at.x, direction * slide_height * left});
  if (mRtfClass) {
    const Vec2 plate = mRtfClass->transform().AnchoredPosition();
    // At progress 0.5 with the default sizes the tile is at 150 and the plate at -120 - 450 =
    // -570; at 1 they rest at 0 and -240.
    mRtfClass->transform().SetAnchoredPosition({plate.x, plate_y * progress - direction * plate_travel * left});
  }
}

}  // namespace hexwatch

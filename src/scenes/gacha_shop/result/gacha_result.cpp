/*
 * Plays the result of a draw as a state machine: each unit is revealed in turn, then the units are
 * shown on pages of tiles, or, for a rank-up, a greeting follows the first reveal.
 * StartContinuousGacha or StartBonusGacha fills mChars and requests the pictures; from then on
 * OnUpdate advances one timer and lets Step change modes. The AnimStat timelines all read that
 * timer, so each must be reset to a time on it before it starts. Animations end by themselves or
 * by input, and both ways go through the same finish method, which sets the final look. endScene
 * hands control back to the result scene.
 */
#include "scenes/gacha_shop/result/gacha_result.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/item_kinds.h"
#include "data/master/service_rows.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/effects/bloom.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/s_audio.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "scenes/gacha_shop/result/gacha_result_scene.h"
#include "scenes/gacha_shop/result/result_panel.h"

namespace hexwatch {
namespace {

constexpr float kBloomFlash = 10;

void SetShown(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetY(Transform& transform, float degrees) {
  Vec3 angles = transform.EulerAngles();
  angles.y = degrees;
  transform.SetEulerAngles(angles);
}

}  // namespace

void GachaResult::OnCreate() {
  for (std::size_t i = 0; i < mResultPanel.size(); ++i) {
    // The tiles are numbered from 1: the even ones come up from below.
    if (mResultPanel[i]) mResultPanel[i]->SetProgressReverse((i + 1) % 2 == 0);
  }
  SetShown(mObjResultPanelGroup, false);
  SetShown(mObjDebugModeText, false);
  for (auto& star : mRtfStars) {
    if (star) star->transform().SetEulerAngles(HIDE_ROT);
  }
  mMode = MODE::NONE;
}

void GachaResult::StartContinuousGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks,
                                       const std::vector<bool>& is_new) {
  mIsGachaWithBonus = false;
  startGacha(units, ranks, is_new);
}

// The bonus flag puts the whole draw on one page in the eleven-tile layout, where a continuous
// draw is split into pages.
void GachaResult::StartBonusGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks,
                                  const std::vector<bool>& is_new) {
  mIsGachaWithBonus = true;
  startGacha(units, ranks, is_new);
}

// The tile animation uses the panel handles without testing them, so this has to be true before
// the tile pages are reached.
bool GachaResult::IsReadyGacha() const {
  return mResultPanel.size() == RESULTPANEL_NUM &&
         std::ranges::all_of(mResultPanel, [](const Handle<ResultPanel>& panel) { return panel && panel->IsReady(); });
}

void GachaResult::startGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks,
                             const std::vector<bool>& is_new) {
  // This must come first: it leaves the background clear, the tile group shown and the bloom
  // changed, and the calls after it set the look for the loading phase.
  startScene();
  SetTint(0);
  SetBGAlpha(1);
  SetBloom(0, 0);

  mCurrentPerformanceNum = 0;
  mCurrentPanelIndex = 0;
  // The callers build the lists alike; a shorter one would only cut the show short.
  const std::size_t count = std::min({units.size(), ranks.size(), is_new.size()});
  if (count != units.size())
    LOG_WARNING("GachaResult: lists of {}, {} and {}", units.size(), ranks.size(), is_new.size());
  mMaxPerformanceNum = static_cast<int>(count);
  // Pictures for the whole draw are requested up front, and LOAD_WAIT holds the show until no
  // asset connection is running, so no reveal has to wait for its own download.
  mChars.clear();
  ResourceManager& resources = ResourceManager::Instance();
  for (std::size_t i = 0; i < count; ++i) {
    mChars.push_back({units[i], ranks[i], is_new[i]});
    resources.LoadFULL(units[i], ranks[i]);
    resources.LoadSSP(units[i], ranks[i]);
  }
  SetShown(mObjResultPanelGroup, false);
  mMode = MODE::LOAD_WAIT;
  mRankupActive = Common().keepGachaData.IsRankup;
}

void GachaResult::startScene() {
  // The resting position has to be read before setViewInitial, since SetSmoke writes a position
  // relative to it.
  if (mTrfSmokeParticle) mVecSmokeParticlePos = mTrfSmokeParticle->transform().LocalPosition();
  setViewInitial();
}

void GachaResult::setViewInitial() {
  for (auto& panel : mResultPanel) {
    if (panel) panel->SetProgress(0);
  }
  mBGAnim.Stop();
  mSmokeAnim.Stop();
  mBloomAnim.Stop();
  mMaterialAnim.Stop();
  for (auto& star : mStars) star.Stop();
  SetShown(mObjStatus, false);
  SetShown(mObjCharImage, false);
  SetShown(mObjRankup, false);
  SetShown(mObjGreeting, false);
  SetBloom(1, 0);
  SetBGAlpha(0);
  SetSmoke(0);
  for (auto& star : mRtfStars) {
    if (star) star->transform().SetEulerAngles(HIDE_ROT);
  }
  SetShown(mObjResultPanelGroup, true);
}

void GachaResult::OnUpdate() {
  mGlobalAnimTimer += Time::Delta();
  while (Step()) {
  }
}

// Returns true when the next mode should run within the same frame, false to wait for the next
// one. A tap in SHOW_WAIT with units left runs SHOW_WAIT, SHOW_NEXT and SHOW_START in one frame
// and stops there, with SHOW set for the next frame.
bool GachaResult::Step() {
  switch (mMode) {
    case MODE::NONE:
    case MODE::SCENE_END:
    case MODE::RANKUP_END:
      return false;
    case MODE::LOAD_WAIT:
      if (ConnectManager::IsAssetConnect()) return false;
      ConnectManager::ClearDownloadProgress();
      mMode = MODE::SHOW_START;
      return false;
    case MODE::SHOW_START:
      // The index is used before it is raised, so from SHOW onwards mCurrentPerformanceNum is the
      // number of units revealed so far, which SHOW_NEXT compares with the total.
      setCharacterResources(mCurrentPerformanceNum);
      initPerformAnim();
      // The reveal timelines were reset to time 0, so the timer has to restart with them.
      mGlobalAnimTimer = 0;
      mMode = MODE::SHOW;
      ++mCurrentPerformanceNum;
      mNextButton = false;
      return false;
    case MODE::SHOW:
      updatePerformAnim();
      if (!mFinishGachaAnim && !AnyInput()) return false;
      // The tap is used up here; otherwise SHOW_WAIT, which can run in this same frame, would take
      // it as a second tap. The skip flag stays set so that SHOW_NEXT can still see it and leave
      // out the remaining reveals.
      mNextButton = false;
      mSkipRankup = mSkipButton;
      finishGachaAnim();
      mMode = mRankupActive ? MODE::RANKUP : MODE::SHOW_WAIT;
      return true;
    case MODE::SHOW_WAIT:
      if (!AnyInput()) return false;
      mNextButton = false;
      mMode = MODE::SHOW_NEXT;
      return true;
    case MODE::SHOW_NEXT:
      if (mSkipButton) {
        mSkipButton = false;
        mMode = MODE::SHOW_END;
      } else {
        mNextButton = false;
        mMode = mCurrentPerformanceNum < mMaxPerformanceNum ? MODE::SHOW_START : MODE::SHOW_END;
      }
      return true;
    case MODE::SHOW_END:
      // A single draw has nothing to gather on tiles and ends right after its reveal.
      mMode = mMaxPerformanceNum == 1 ? MODE::ALL_END : MODE::RESULTPANEL_START;
      return true;
    case MODE::RESULTPANEL_START:
      initResultPanelAnim();
      startResultPanelAnim();
      mNextButton = false;
      mMode = MODE::RESULTPANEL;
      return true;
    case MODE::RESULTPANEL:
      updateResultPanelAnim();
      if (!mFinishResultPanelAnim && !AnyInput()) return false;
      mNextButton = false;
      finishResultPanelAnim();
      mMode = MODE::RESULTPANEL_WAIT;
      return true;
    case MODE::RESULTPANEL_WAIT:
      if (!AnyInput()) return false;
      mNextButton = false;
      mMode = MODE::RESULTPANEL_NEXT;
      return true;
    case MODE::RESULTPANEL_NEXT:
      mSkipButton = mNextButton = false;
      // Moves on by the size of the page just shown. A bonus draw of 11 takes one page: the index
      // goes from 0 to 11, which is no longer below the total, so the pages end.
      mCurrentPanelIndex += mCurrentPanelNum;
      mMode = mCurrentPanelIndex < mMaxPerformanceNum ? MODE::RESULTPANEL_START : MODE::RESULTPANEL_END;
      return true;
    case MODE::RESULTPANEL_END:
      mMode = MODE::ALL_END;
      return true;
    case MODE::ALL_END:
      endScene();
      mMode = MODE::SCENE_END;
      return false;
    // The rank-up path goes from here to the greeting and then to ALL_END, so neither further
    // reveals nor tile pages follow it.
    case MODE::RANKUP:
      startRankup();
      mNextButton = false;
      mMode = MODE::RANKUP_WAIT;
      return true;
    case MODE::RANKUP_WAIT:
      updateRankup();
      if (!AnyInput()) return false;
      // Both flags are cleared because the greeting starts and its wait mode runs in this same
      // frame; input left standing could close the greeting before it is seen.
      mSkipButton = mNextButton = false;
      mMode = MODE::RANKUP_GREETING;
      return true;
    case MODE::RANKUP_GREETING:
      startGreeting();
      mMode = MODE::RANKUP_GREETING_WAIT;
      return true;
    case MODE::RANKUP_GREETING_WAIT:
      updateRankup();
      if (!AnyInput()) return false;
      mNextButton = false;
      mMode = MODE::ALL_END;
      return true;
  }
  return false;
}

// Fills the reveal for one entry of mChars, which must exist at that index. Without a position row
// the default place and scale are used. Without master data the name, class and icon stay empty
// and the rarity is 0, so no star turns.
void GachaResult::setCharacterResources(int index) {
  const CharData& shown = mChars[static_cast<std::size_t>(index)];
  ResourceManager& resources = ResourceManager::Instance();
  if (mImgCharImage) {
    std::shared_ptr<Sprite> picture = resources.GetFULL(shown.mCharID, shown.mRank);
    const bool has_picture = picture != nullptr;
    mImgCharImage->SetSprite(std::move(picture));
    // Sizing to the picture makes sense just when there is one, so the null check is taken before
    // the pointer is moved away.
    if (has_picture) mImgCharImage->SetNativeSize();
  }
  SetShown(mObjNew, shown.mIsNew);
  SetShown(mObjMemory, false);
  if (mObjMemory && mTmpMemoryText) {
    const ApiResponseMasterItemData* memory =
        MasterDataManager::GetItemData(ShardItemId(static_cast<int>(shown.mCharID)));
    const std::string name = memory ? memory->Name() : std::string();
    Util::SetTmpLanguageText(mTmpMemoryText.get(), "Obtain a " + name, name + " を入手", "獲得 " + name);
  }

  // The table is asked with the rank less one: a unit of rank 1 looks up 0.
  const auto* row = MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::SCOUT,
                                                       static_cast<int>(shown.mCharID), shown.mRank - 1);
  const float scale = row ? row->scale : default_char_scale;
  if (mImgCharImage) {
    mImgCharImage->transform().SetAnchoredPosition(row ? row->position : default_char_position);
    mImgCharImage->transform().SetScale({scale, scale, 1});
  }

  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(shown.mCharID);
  if (mImgClassIcon) mImgClassIcon->SetSprite(unit ? resources.GetClassIcon(unit->ClassID) : nullptr);
  if (mTmpNameText) mTmpNameText->SetText(unit ? unit->Name() : std::string());
  if (mTmpClassText) {
    mTmpClassText->SetText(unit ? MasterDataManager::GetLocalizeText(EnumLocalize::Category::CLASS, unit->ClassID)
                                : std::string());
  }
  mCurrentRarity = unit ? unit->Rarity : 0;
}

// Background and smoke start at once, while bloom and tint are merely reset here. updateStar
// starts those two when the last star has settled, so the picture stays a silhouette until then.
void GachaResult::initPerformAnim() {
  mFinishGachaAnim = false;
  SetShown(mObjCharImage, true);
  SetShown(mObjStatus, false);
  initStar();
  mBGAnim.Reset(0);
  mBGAnim.Start();
  SetBGAlpha(1);
  mSmokeAnim.Reset(0);
  mSmokeAnim.Start();
  SetSmoke(0);
  mBloomAnim.Reset(0);
  SetBloom(0, 0);
  mMaterialAnim.Reset(0);
  SetTint(0);
  initRankup();
}

// Stars below the rarity start 0.3 seconds apart: the first at 0.5, the second at 0.8, the third
// at 1.1. The others are never started and keep their hidden angle. Each entry is replaced whole,
// so its star handle has to be assigned afterwards.
void GachaResult::initStar() {
  for (int i = 0; i < STARS_NUM; ++i) {
    const bool shown = i < mCurrentRarity;
    StarAnimStat& star = mStars[static_cast<std::size_t>(i)];
    star =
        StarAnimStat(shown ? std::vector<float>{5, 0} : std::vector<float>{0, 0}, 0.5f + 0.3f * static_cast<float>(i));
    if (shown) star.Start();
    star.mIsRot = shown;
    star.mRtfStar =
        i < static_cast<int>(mRtfStars.size()) ? mRtfStars[static_cast<std::size_t>(i)] : Handle<GameObject>();
    if (star.mRtfStar) star.mRtfStar->transform().SetEulerAngles(HIDE_ROT);
  }
  mStarAnimActive = true;
}

// The greeting belongs to the first unit of the kept result list and is chosen by its promotion
// count less one. A unit the player does not own counts as promotion 1 and so uses text 0. The
// jingle times are taken from the wall clock, not from the animation timer.
void GachaResult::initRankup() {
  if (mRankupActive) {
    const auto& list = Common().keepGachaData.GachaResultList;
    const UnitID first = list.empty() ? UnitID::Invalid : list.front();
    const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(first);
    const UserCharacterData* owned = UserDataManager::GetCharacterData(first);
    const int promotion = owned ? owned->PromotionNum : 1;
    if (mTmpGreetingText) {
      mTmpGreetingText->SetText(unit ? unit->GetRankupGreetingText(promotion - 1) : std::string());
      Util::SetTmpLanguageFont(mTmpGreetingText.get(), FontManager::FontType::SERIF);
    }
    SetShown(mObjNew, false);
    SetShown(mObjStars, false);
    SAudio::PlaySE("RANKUP_JINGLE_1");
    mRankupStartTime = WallClock::UtcNow();
    mRankupEffectActive = true;
    mRankupPlaySEFlags = {};
  } else if (mTmpGreetingText) {
    mTmpGreetingText->SetText({});
  }
  SetShown(mObjRankup, false);
  SetShown(mObjGreeting, false);
}

void GachaResult::updatePerformAnim() {
  // The stars go first because the call that finds them settled starts bloom and tint at the
  // current timer, and both then enter their first phase in this same frame.
  updateStar();

  const float bg = mBGAnim.NextPhase(mGlobalAnimTimer);
  // A timeline that has not begun returns -1, and skipping it leaves the value set by
  // initPerformAnim. A finished one returns 1, which keeps the background fully clear.
  if (bg >= 0) SetBGAlpha(1 - bg);

  const float smoke = mSmokeAnim.NextPhase(mGlobalAnimTimer);
  if (smoke >= 0) SetSmoke(smoke);

  const float bloom = mBloomAnim.NextPhase(mGlobalAnimTimer);
  // The flash climbs to its peak in phase 1 and falls back in phase 2: halfway through either,
  // intensity and diffusion are both 5.
  if (mBloomAnim.mPhase == 1) SetBloom(kBloomFlash * bloom, kBloomFlash * bloom);
  if (mBloomAnim.mPhase == 2) SetBloom(kBloomFlash * (1 - bloom), kBloomFlash * (1 - bloom));

  const float tint = mMaterialAnim.NextPhase(mGlobalAnimTimer);
  // Silhouette, then brightening to burnt out, then settling to normal: halfway through phase 3
  // the grey is 1 - 0.25 = 0.75.
  switch (mMaterialAnim.mPhase) {
    case 1:
      SetTint(0);
      break;
    case 2:
      SetTint(tint);
      break;
    case 3:
      SetTint(1 - 0.5f * tint);
      // True just in the call that enters the phase, so the status or rank-up display is switched
      // once, at the brightest moment.
      if (mMaterialAnim.mTrig) {
        SetShown(mObjStatus, !mRankupActive);
        SetShown(mObjRankup, mRankupActive);
      }
      break;
    default:
      if (mMaterialAnim.IsFinished()) {
        mFinishGachaAnim = true;
        SetTint(0.5f);
      }
      break;
  }
  updateRankup();
}

void GachaResult::updateStar() {
  if (!mStarAnimActive) return;
  bool spinning = false;
  for (std::size_t i = 0; i < mStars.size(); ++i) {
    StarAnimStat& star = mStars[i];
    if (!star.mIsRot) continue;
    // A star still waiting for its delay counts as spinning too; otherwise the flash would begin
    // in the first frame.
    spinning = true;
    if (star.NextPhase(mGlobalAnimTimer) < 0 || !star.mRtfStar) continue;
    // The angle is measured from the start of the current phase. The turn therefore has to finish
    // within the star's 5 second phase, because entering the next one moves mStartTime and would
    // begin the angle again.
    const float angle = HIDE_ROT.y + mStarRotateSpeed * (mGlobalAnimTimer - star.mStartTime);
    // The first two turn one and a half times, the others two and a half.
    const float last = i < 2 ? 540.0f : 900.0f;
    if (angle >= last) {
      star.mRtfStar->transform().SetEulerAngles(SHOW_ROT);
      star.mIsRot = false;
    } else {
      SetY(star.mRtfStar->transform(), angle);
    }
  }
  // Reached once, when no star is left turning. Bloom and tint are reset to the current timer so
  // that their phases count from this moment; with rarity 0 that is the first frame.
  if (spinning) return;
  mStarAnimActive = false;
  mBloomAnim.Reset(mGlobalAnimTimer);
  mBloomAnim.Start();
  mMaterialAnim.Reset(mGlobalAnimTimer);
  mMaterialAnim.Start();
  if (mRankupActive) {
    mRankupDiffuseEffectActive = true;
    mRankupDiffuseStartTime = WallClock::UtcNow();
  }
}

// Plays the second jingle one second after the reveal began, and the third and fourth two and
// three seconds after the stars settled. The flags keep each from repeating. If input ends the
// reveal before the stars settle, the last two are not started.
void GachaResult::updateRankup() {
  if (!mRankupActive) return;
  const DateTime now = WallClock::UtcNow();
  if (mRankupEffectActive && now - mRankupStartTime >= std::chrono::seconds(1)) {
    if (!mRankupPlaySEFlags[0]) SAudio::PlaySE("RANKUP_JINGLE_2");
    mRankupPlaySEFlags[0] = true;
    mRankupEffectActive = false;
  }
  if (mRankupDiffuseEffectActive && !mSkipRankup) {
    if (!mRankupPlaySEFlags[1] && now - mRankupDiffuseStartTime >= std::chrono::seconds(2)) {
      SAudio::PlaySE("RANKUP_JINGLE_3");
      mRankupPlaySEFlags[1] = true;
    }
    if (!mRankupPlaySEFlags[2] && now - mRankupDiffuseStartTime >= std::chrono::seconds(3)) {
      SAudio::PlaySE("RANKUP_JINGLE_4");
      mRankupPlaySEFlags[2] = true;
      mRankupDiffuseEffectActive = false;
    }
  }
}

// Sets the final look outright, so it serves both a reveal that ran to its end and one cut short
// at any point. The timelines are stopped first, and the stars are snapped to the angles their
// rarity calls for.
void GachaResult::finishGachaAnim() {
  for (auto& star : mStars) star.Stop();
  mStarAnimActive = false;
  mBGAnim.Stop();
  mSmokeAnim.Stop();
  mBloomAnim.Stop();
  mMaterialAnim.Stop();
  SetBloom(0, 0);
  SetBGAlpha(0);
  SetSmoke(1);
  SetTint(0.5f);
  mFinishGachaAnim = false;
  SetShown(mObjStatus, !mRankupActive);
  setStarShowByRarity();
}

void GachaResult::setStarShowByRarity() {
  for (std::size_t i = 0; i < mRtfStars.size(); ++i) {
    if (mRtfStars[i])
      mRtfStars[i]->transform().SetEulerAngles(static_cast<int>(i) < mCurrentRarity ? SHOW_ROT : HIDE_ROT);
  }
}

void GachaResult::initResultPanelAnim() {
  SetShown(mObjNew, false);
  SetShown(mObjStars, false);
  SetShown(mObjStatus, false);
  SetShown(mObjCharImage, false);
  SetSmoke(0);

  const int left = mMaxPerformanceNum - mCurrentPanelIndex;
  // The bonus layout takes whatever is left on one page; otherwise a page holds at most
  // RESULTPANEL_NUM_10 units and the last may hold fewer, with its spare tiles hidden below.
  mCurrentPanelNum = mIsGachaWithBonus ? left : std::min(left, RESULTPANEL_NUM_10);
  const int tiles = static_cast<int>(mResultPanel.size());
  for (int k = 0; k < std::min(mCurrentPanelNum, tiles); ++k) {
    const CharData& unit = mChars[static_cast<std::size_t>(mCurrentPanelIndex) + static_cast<std::size_t>(k)];
    mResultPanel[static_cast<std::size_t>(k)]->SetPanelInfo(unit.mCharID, unit.mIsNew);
  }
  SetShown(mObjResultPanelGroup, true);
  for (int k = 0; k < tiles; ++k) {
    ResultPanel& panel = *mResultPanel[static_cast<std::size_t>(k)];
    if (mIsGachaWithBonus) {
      panel.Set11Position(k);
      panel.Show();
    } else if (k < mCurrentPanelNum) {
      panel.Set10Position(k);
      panel.Show();
    } else {
      panel.Hide();
    }
    panel.SetProgress(0);
  }
  // The timer has been running since the last reveal began, so these timelines count from its
  // present value, not from 0.
  mResultPanelAnim.Reset(mGlobalAnimTimer);
  mResultPanelDiffusionAnim.Reset(mGlobalAnimTimer);
  SetBloom(1, 1);
}

void GachaResult::startResultPanelAnim() {
  mResultPanelAnim.Start();
  mResultPanelDiffusionAnim.Start();
  mFinishResultPanelAnim = false;
}

void GachaResult::updateResultPanelAnim() {
  const float slide = mResultPanelAnim.NextPhase(mGlobalAnimTimer);
  if (slide >= 0) {
    // The fourth power makes the tiles start slowly and arrive fast: halfway through the phase
    // they have covered 0.0625 of the way.
    const float eased = slide * slide * slide * slide;
    for (auto& panel : mResultPanel) panel->SetProgress(eased);
  }
  const float p = mResultPanelDiffusionAnim.NextPhase(mGlobalAnimTimer);
  switch (mResultPanelDiffusionAnim.mPhase) {
    case 2:
      // Diffusion shoots up from 2 towards 10 and levels off: at a tenth of the phase it is
      // already 2 + 8 * 0.5 = 6. The curve alone would stop just short of 10, so the end is set
      // exactly. Intensity is kept as it was.
      SetBloom(mBloom.intensity, p >= 1 ? 10 : 2 + 8 * (1 - std::exp2(-10 * p)));
      break;
    case 3:
      // The entering frame flashes at intensity 2, and later ones return to 1. Diffusion eases
      // from 10 to 1, passing 3.25 halfway, and so meets the values that finishResultPanelAnim
      // sets.
      SetBloom(mResultPanelDiffusionAnim.mTrig ? 2 : 1, 10 - 9 * (2 * p - p * p));
      break;
    default:
      if (mResultPanelDiffusionAnim.IsFinished()) mFinishResultPanelAnim = true;
      break;
  }
}

// Gives the same end state whether the slide ran out or input cut it short, so the waiting page
// looks the same either way.
void GachaResult::finishResultPanelAnim() {
  for (auto& panel : mResultPanel) panel->SetProgress(1);
  SetBloom(1, 1);
  mFinishResultPanelAnim = true;
}

void GachaResult::startRankup() {
  SetSmoke(1);
  SetBloom(1, 0);
  SetShown(mObjStatus, false);
  SetShown(mObjRankup, true);
  SetShown(mObjGreeting, false);
  SetShown(mObjSkip, true);
  mSkipRankup = false;
  mFinishRankupGreeting = false;
}

// The skip control goes away here, as the greeting is the last step before the scene ends.
void GachaResult::startGreeting() {
  SetShown(mObjStatus, false);
  SetShown(mObjRankup, false);
  SetShown(mObjGreeting, true);
  SetShown(mObjSkip, false);
}

void GachaResult::endScene() {
  if (mGachaResultScene) mGachaResultScene->EndGachaResultScene();
  mRankupEffectActive = false;
  mRankupDiffuseEffectActive = false;
  SetBloom(0, 1);
}

void GachaResult::SetBloom(float intensity, float diffusion) {
  // The values are remembered even when there is no bloom effect to receive them, because the tile
  // animation reads the intensity back from here.
  mBloom = {intensity, diffusion};
  auto* bloom = mPostProcessVolume ? mPostProcessVolume->GetComponent<hexwatch::Bloom>() : nullptr;
  if (!bloom) return;
  bloom->intensity = intensity;
  bloom->diffusion = diffusion;
}

// The picture is drawn doubled: 0.5 shows it as it is, 1 burns it out, 0 is its silhouette.
void GachaResult::SetTint(float grey) {
  if (mImgCharImage) mImgCharImage->SetColor({grey, grey, grey, 1});
}

// The offset is added to the stored resting position, not to the current one, so repeated calls do
// not add up: 0 is at rest and 1 is fully raised.
void GachaResult::SetSmoke(float rise) {
  if (mTrfSmokeParticle)
    mTrfSmokeParticle->transform().SetLocalPosition(mVecSmokeParticlePos + Vec3(0, smoke_rise * rise, 0));
}

void GachaResult::SetBGAlpha(float alpha) {
  if (mImgBG) mImgBG->SetColor(Color::Black().WithAlpha(alpha));
}

}  // namespace hexwatch

// The result overlay of the scene "GachaResult": for each unit in turn a reveal (the dark clearing, smoke rising, the
// rarity stars spinning in one after another, a flash and the figure brightening from a silhouette, then its name,
// class and "new" mark), then, for more than one unit, pages of up to ten result tiles that slide in with a pulse. A
// rank-up plays the same reveal with its jingles and then the unit's greeting. A tap completes what runs and then
// advances; the skip completes the reveal and goes straight to the tiles. All timing but the jingles' is the sum of
// frame times, so a run repeats exactly.
#pragma once

#include <array>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "scenes/gacha_shop/result/anim_stat.h"

namespace hexwatch {

class GachaResultScene;
class Image;
class ParticleSystem;
class ResultPanel;
class RichText;

class GachaResult : public Component {
 public:
  using SceneEndCallback = Callback;

  enum class MODE {
    NONE = 0,
    LOAD_WAIT = 1,
    SHOW_START = 2,
    SHOW = 3,
    SHOW_WAIT = 4,
    SHOW_NEXT = 5,
    SHOW_END = 6,
    RESULTPANEL_START = 7,
    RESULTPANEL = 8,
    RESULTPANEL_WAIT = 9,
    RESULTPANEL_NEXT = 10,
    RESULTPANEL_END = 11,
    ALL_END = 12,
    SCENE_END = 13,
    RANKUP = 14,
    RANKUP_WAIT = 15,
    RANKUP_GREETING = 16,
    RANKUP_GREETING_WAIT = 17,
    RANKUP_END = 18,
  };

  struct CharData {
    UnitID mCharID = UnitID::Invalid;
    int mRank = 1;  // The rank whose pictures are shown, 1 to 3.
    bool mIsNew = false;
  };

  // The glow over the picture. 10 is a flash, 1 a shimmer; the diffusion is how far it spreads, 1 to 10.
  struct BloomSettings {
    float intensity = 0;
    float diffusion = 0;
  };

  static constexpr int STARS_NUM = 6;
  static constexpr int RESULTPANEL_NUM = 11;
  static constexpr int RESULTPANEL_NUM_10 = 10;
  static constexpr float mStarRotateSpeed = 400;  // Degrees a second.
  static inline const Vec3 SHOW_ROT{0, 0, 0};
  static inline const Vec3 HIDE_ROT{0, 90, 0};

  // The three lists run side by side.
  void StartContinuousGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks,
                            const std::vector<bool>& is_new);
  void StartBonusGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks,
                       const std::vector<bool>& is_new);
  void startGacha(const std::vector<UnitID>& units, const std::vector<int>& ranks, const std::vector<bool>& is_new);
  bool IsReadyGacha() const;

  void onClickSkip() { mSkipButton = true; }
  void OnClickSkip() { onClickSkip(); }
  void onClickBG() { mNextButton = true; }
  void OnClickBG() { onClickBG(); }

  MODE Mode() const { return mMode; }
  int CurrentRarity() const { return mCurrentRarity; }
  const BloomSettings& Bloom() const { return mBloom; }

  Handle<GachaResultScene> mGachaResultScene;
  OptionalHandle<GameObject> mPostProcessVolume;  // The overlay's camera, which bears the bloom.
  Handle<GameObject> mObjNew;
  Handle<GameObject> mObjCharImage;
  Handle<Image> mImgCharImage;
  Handle<GameObject> mObjMemory;
  Handle<RichText> mTmpMemoryText;
  Handle<Image> mImgClassIcon;
  Handle<GameObject> mObjStatus;
  Handle<RichText> mTmpNameText;
  Handle<RichText> mTmpClassText;
  Handle<GameObject> mObjStars;
  Handle<GameObject> mObjRankup;
  Handle<GameObject> mObjGreeting;
  Handle<RichText> mTmpGreetingText;
  Handle<GameObject> mObjSkip;
  Handle<Image> mImgBG;
  std::vector<Handle<GameObject>> mRtfStars;
  Handle<GameObject> mTrfSmokeParticle;
  Handle<GameObject> mObjResultPanelGroup;
  std::vector<Handle<ResultPanel>> mResultPanel;
  Handle<GameObject> mObjDebugModeText;
  // For a unit without a row in the table of positions.
  Vec2 default_char_position;
  float default_char_scale = 0.9f;
  float smoke_rise = 15;  // How far the smoke's emitter climbs during a reveal.
  FIELDS(mGachaResultScene, mPostProcessVolume, mObjNew, mObjCharImage, mImgCharImage, mObjMemory, mTmpMemoryText,
         mImgClassIcon, mObjStatus, mTmpNameText, mTmpClassText, mObjStars, mObjRankup, mObjGreeting, mTmpGreetingText,
         mObjSkip, mImgBG, mRtfStars, mTrfSmokeParticle, mObjResultPanelGroup, mResultPanel, mObjDebugModeText,
         default_char_position, default_char_scale, smoke_rise)

  // Set by the result scene from its panel.
  bool mSkipButton = false;
  bool mNextButton = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  // One step of the mode machine; answers whether the next mode's step runs in the same frame.
  bool Step();
  bool AnyInput() const { return mSkipButton || mNextButton; }

  void startScene();
  void setViewInitial();
  void setCharacterResources(int index);
  void initPerformAnim();
  void initStar();
  void initRankup();
  void updatePerformAnim();
  void updateStar();
  void updateRankup();
  void finishGachaAnim();
  void setStarShowByRarity();
  void initResultPanelAnim();
  void startResultPanelAnim();
  void updateResultPanelAnim();
  void finishResultPanelAnim();
  void startRankup();
  void startGreeting();
  void endScene();

  void SetBloom(float intensity, float diffusion);
  void SetTint(float grey);
  void SetSmoke(float rise);
  void SetBGAlpha(float alpha);

  MODE mMode = MODE::NONE;
  int mCurrentPerformanceNum = 0;
  int mMaxPerformanceNum = 0;
  bool mIsGachaWithBonus = false;
  int mCurrentRarity = 0;
  bool mFinishGachaAnim = false;
  bool mFinishResultPanelAnim = false;
  std::vector<CharData> mChars;
  float mGlobalAnimTimer = 0;
  BloomSettings mBloom;
  std::array<StarAnimStat, STARS_NUM> mStars;
  bool mStarAnimActive = false;
  AnimStat mBGAnim{{1}, 0};
  Vec3 mVecSmokeParticlePos;
  AnimStat mSmokeAnim{{5}, 0};
  AnimStat mBloomAnim{{2, 1}, 0};
  AnimStat mMaterialAnim{{1.3f, 0.7f, 1.0f}, 0};
  AnimStat mResultPanelAnim{{0.8f}, 0};
  AnimStat mResultPanelDiffusionAnim{{0.8f, 0.2f, 1.0f}, 0};
  bool mRankupActive = false;
  bool mRankupEffectActive = false;
  bool mRankupDiffuseEffectActive = false;
  DateTime mRankupStartTime;
  DateTime mRankupDiffuseStartTime;
  std::array<bool, 3> mRankupPlaySEFlags{};
  bool mSkipRankup = false;
  bool mFinishRankupGreeting = false;
  int mCurrentPanelIndex = 0;
  int mCurrentPanelNum = 0;
};

}  // namespace hexwatch

// The five timed sections of the draw presentation and its cards. Section 0 shows the host and the first balloon and
// waits for a tap; 1 changes the host's pose, brings the second balloon and, for a gold or silver card, the aura and a
// wink; 2 wipes to the card table, where a hand deals the cards; 3 withdraws the hand and settles the cards; 4 snaps
// them into place and ends. A tap while a section runs skips to the final layout. The timelines are in
// bar_sections.cpp.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "scenes/gacha_shop/gacha/bar_places.h"
#include "scenes/gacha_shop/gacha/gacha_constants.h"

namespace hexwatch {

class CanvasGroup;
class Image;
class RawImage;
class Sequence;
struct Sprite;
class Texture;

namespace gacha {

class CardManager;
class EffectManager;

class BarVisual : public Component {
 public:
  using GachaCallback = Callback;
  using GachaTweenCallback = Delegate<void(bool indicate)>;

  void SetupBarVisual();
  bool Initialize();
  void Reset();
  CardManager* Play(Color paper_color, int class_id, int star_num);
  std::vector<CardManager*> Play(const std::vector<Color>& paper_colors, const std::vector<int>& class_ids,
                                 const std::vector<int>& star_nums);
  // The number of the next section, -1 when not initialised, -2 when a running section may not be skipped.
  int Next();
  int SingleNext() { return Step(GachaType::Single); }
  int MultiNext() { return Step(GachaType::Multi); }
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void SetCallbacks(GachaCallback begin, GachaCallback end, GachaCallback skip);
  void SetTweenCallbacks(GachaTweenCallback begin, GachaTweenCallback end);
  void SetRenderTextures(std::shared_ptr<Texture> aura, std::shared_ptr<Texture> particle);
  void EffectsCanSkip(bool skip) { _canSkipEffects = skip; }
  bool IsTweening() const { return _isTweening; }
  int SectionNumber() const { return _sectionNumber; }

  void Section0(Sequence& sequence, GachaType type);
  void Section1(Sequence& sequence, GachaType type);
  void Section2(Sequence& sequence, GachaType type);
  void Section3(Sequence& sequence, GachaType type);
  void Section4(Sequence& sequence, GachaType type);

  std::vector<Handle<CanvasGroup>> _section;
  Handle<Image> _mask;
  std::vector<Handle<Image>> _character;
  Handle<EffectManager> _aura;
  std::vector<Handle<CanvasGroup>> _balloon;
  Handle<Image> mImageWord0;
  Handle<Image> mImageWord1;
  std::vector<std::shared_ptr<Sprite>> mWord0;  // Japanese, Chinese, English.
  std::vector<std::shared_ptr<Sprite>> mWord1;
  Handle<GameObject> _starsHolder;
  std::vector<Handle<Image>> _stars;
  Handle<GameObject> _hand;
  Handle<Image> _handImage;
  Template _cardTemplate;
  Handle<GameObject> _cardHome;
  Handle<GameObject> _cardHolder;
  std::vector<Handle<GameObject>> _cardHolders;
  std::vector<std::shared_ptr<Sprite>> _baseTextures;   // Normal, silver, gold.
  std::vector<std::shared_ptr<Sprite>> _stainTextures;  // Normal, silver, gold.
  std::vector<std::shared_ptr<Sprite>> _classTextures;  // By class id.
  std::vector<std::shared_ptr<Sprite>> _iconTextures;   // By class id.
  Handle<RawImage> _auraImage;
  Handle<RawImage> _particleImage;
  BarPlaces places;
  FIELDS(_section, _mask, _character, _aura, _balloon, mImageWord0, mImageWord1, mWord0, mWord1, _starsHolder, _stars,
         _hand, _handImage, _cardTemplate, _cardHome, _cardHolder, _cardHolders, _baseTextures, _stainTextures,
         _classTextures, _iconTextures, _auraImage, _particleImage, places)

 private:
  void OnCreate() override;

  int Step(GachaType type);
  void SetupCard(CardManager& card, Color paper_color, int class_id, int star_num);
  void BuildSection(Sequence& sequence, int number, GachaType type);
  // The cards of this draw with their places.
  std::vector<std::pair<CardManager*, GameObject*>> CardsOf(GachaType type) const;
  void ShowCardHolders(GachaType type);
  void Sway(GameObject& balloon);
  void BalloonPop(Sequence& sequence, GameObject& balloon, float at, Vec3 scale);
  void StarBurst(Sequence& sequence, float at, int index, bool animated);

  // The handlers of the sections.
  void BeginSection(bool indicate);
  void EndSection(bool indicate);
  void Section0Begin();
  void Section0End();
  void Section1Begin();
  void Section1End();
  void Section2Begin();
  void Section2End();
  void Section3Begin();
  void Section3End();
  void Section4Begin();
  void Section4End();
  void HideStars();
  void PlayAura();
  void PlayPopSound();
  void PlayWinkSound();
  void PlayWipeSound();
  void PlayDealSound();

  CardManager* _card = nullptr;
  std::vector<CardManager*> _cards;
  GachaCallback _gachaBeginCallback, _gachaEndCallback, _gachaSkipCallback;
  GachaTweenCallback _gachaTweenBeginCallback, _gachaTweenEndCallback;
  GachaType next_type_ = GachaType::Single;  // Which stepper Next runs.
  bool _initialized = false;
  bool _canSkipEffects = false;
  bool _isTweening = false;
  int _sectionNumber = 0;
  int _rareCards = 0;
  Color _highestColor = Constants::ColorNormal;
  bool wink_ = false;  // Of the section 1 being played.
  GachaType section_type_ = GachaType::Single;
  Tween sway_;
  std::vector<Tween> sections_;  // Those built since the last reset.
  RandomSource random_;
};

}  // namespace gacha
}  // namespace hexwatch

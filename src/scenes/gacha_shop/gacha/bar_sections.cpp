// The timelines of the presentation's five sections. Times are seconds from the start of a section. A change written
// with From sets its first value as soon as the section is built.
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/s_audio.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/card_manager.h"
#include "scenes/gacha_shop/gacha/effect_manager.h"

namespace hexwatch::gacha {
namespace {

constexpr Shake kBalloonShake{.strength = 0.5f, .vibrations = 20, .randomness = 90, .fade_out = true};
// BalloonPop tilts a balloon to minus this angle and Sway starts from the same value, so the two
// movements join without a jump.
constexpr float kSwayAngle = 5;
// Time for one swing from side to side; with the yoyo loop a full cycle takes twice this, 6
// seconds.
constexpr float kSwaySeconds = 3;

}  // namespace

// --- Section 0: the host and the first balloon, which then sways until the player taps.

void BarVisual::BalloonPop(Sequence& sequence, GameObject& balloon, float at, Vec3 scale) {
  // From hides the balloon and shrinks it to nothing as soon as the section is built, so
  // activating it in the Begin handler shows nothing early. Counted from at, it grows until 0.5,
  // shakes until 1.0, and has its tilt finished at 2.0.
  sequence.Insert(at, TweenOpacity(balloon, 1, 0.5f).From(0));
  sequence.Insert(at, TweenScale(balloon, scale, 0.5f).From(Vec3(0)).SetEase(Ease::InExpo));
  sequence.InsertCallback(at, {this, &BarVisual::PlayPopSound});
  sequence.Insert(at + 0.5f, ShakeScale(balloon, 0.5f, kBalloonShake));
  // Brings the balloon back to exactly the wanted scale, whatever the shake left behind.
  sequence.Insert(at + 1.0f, TweenScale(balloon, scale, 0.5f));
  sequence.Insert(at + 1.0f, TweenRotation(balloon, -kSwayAngle, 1).SetEase(Ease::Linear));
}

// Runs outside the section's sequence because it is endless: inside it, the sequence would never
// complete and its End handler would never run. Both balloons share the one handle, so the earlier
// sway is killed before the next begins.
void BarVisual::Sway(GameObject& balloon) {
  sway_.Kill();
  sway_ = TweenRotation(balloon, kSwayAngle, kSwaySeconds, Turn::AsWritten)
              .From(-kSwayAngle)
              .SetEase(Ease::InOutSine)
              .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

// Everything visible is switched in the Begin handler, while the sequence itself holds just the
// balloon's entry, about 2 seconds long.
void BarVisual::Section0(Sequence& sequence, GachaType) {
  BalloonPop(sequence, _balloon[0]->object(), 0, Vec3(1));
  sequence.OnStart({this, &BarVisual::Section0Begin}).OnComplete({this, &BarVisual::Section0End});
}

void BarVisual::Section0Begin() {
  BeginSection(true);
  _section[0]->object().SetActive(true);
  _character[0]->object().SetActive(true);
  _character[1]->object().SetActive(false);
  _character[2]->object().SetActive(false);
  _balloon[0]->object().SetActive(true);
  _mask->object().SetActive(false);
  _starsHolder->SetActive(false);
  _gachaBeginCallback();
}

// Unlike the End handlers of sections 1 to 3, this one does not call Next, so the presentation
// rests here until a caller steps it on.
void BarVisual::Section0End() {
  EndSection(true);
  Sway(_balloon[0]->object());
}

// --- Section 1: the second pose and balloon; for a gold or silver card the aura and a wink with stars.

void BarVisual::StarBurst(Sequence& sequence, float at, int index, bool animated) {
  // A star that should not fly still gets an instant fade to 0, which keeps it unseen while its
  // holder is active.
  GameObject& star = _stars[static_cast<std::size_t>(index)]->object();
  if (!animated) {
    sequence.Insert(at, TweenOpacity(star, 0, 0));
    return;
  }
  // One sub-timeline, whose whole progress is bent by the ease.
  Sequence burst;
  // The star starts at its origin, flies through its two points within 0.3 seconds, and is fully
  // visible at 0.2 before fading until 1.2. InCirc delays all of that: at 0.6 seconds, half the
  // time, it yields 1 - sqrt(1 - 0.25), about 0.13, so the burst has only reached about 0.16
  // seconds of its own timeline.
  burst.Append(TweenOpacity(star, 0, 0));
  burst.Append(TweenOpacity(star, 1, 0.2f));
  burst.Insert(0, TweenLocalPosition(star, Vec3(0), 0));
  burst.Insert(0, TweenScale(star, Vec3(1), 0.3f).From(Vec3(0.5f)).SetEase(Ease::OutExpo));
  const auto which = static_cast<std::size_t>(index);
  burst.Insert(
      0, TweenLocalPath(star, {places.star_first[which], places.star_second[which]}, 0.3f, 10).SetEase(Ease::OutExpo));
  burst.Insert(0.2f, TweenOpacity(star, 0, 1.0f));
  burst.SetEase(Ease::InCirc);
  sequence.Insert(at, burst);
}

// Decides the wink while building and keeps it in wink_ for Section1Begin. A rare card puts the
// balloon back by one second to leave room for the aura: the balloon then pops at 1.0 and a wink
// comes at 3.0. Without a rare card the balloon pops at 0 and there is neither aura nor wink.
void BarVisual::Section1(Sequence& sequence, GachaType) {
  wink_ = _rareCards > 0 && random_.Value() < Constants::WinkProbability;
  const float rare = _rareCards > 0 ? 1.0f : 0.0f;
  sequence.Insert(0, TweenOpacity(_character[0]->object(), 0, 1).From(1));
  sequence.Insert(0, TweenOpacity(_character[1]->object(), 1, 1).From(0));
  if (_rareCards > 0) sequence.InsertCallback(1.0f, {this, &BarVisual::PlayAura});
  BalloonPop(sequence, _balloon[1]->object(), rare, Vec3(-1, 1, 1));
  if (wink_) {
    // The balloon's entry takes 2 seconds from its start at rare, so the wink follows just as the
    // tilt ends.
    const float wink = rare + 2.0f;
    GameObject& pose = _character[2]->object();
    // The winking pose appears at once, holds for a quarter of a second and fades over the next
    // 0.3.
    sequence.Insert(wink, TweenOpacity(pose, 1, 0).From(0));
    sequence.Insert(wink + 0.25f, TweenOpacity(pose, 0, 0.3f));
    sequence.InsertCallback(wink, {this, &BarVisual::PlayWinkSound});
    const bool gold = SameColor(_highestColor, Constants::ColorGold);
    const bool silver = SameColor(_highestColor, Constants::ColorSilver);
    // Gold sends out all three stars, silver just the first.
    for (int i = 0; i < 3; ++i) StarBurst(sequence, wink, i, gold || (silver && i == 0));
  }
  sequence.OnStart({this, &BarVisual::Section1Begin}).OnComplete({this, &BarVisual::Section1End});
}

// The second pose and the winking pose can be activated here without a flash, since From already
// set their opacity to 0 when the section was built.
void BarVisual::Section1Begin() {
  BeginSection(true);
  _character[1]->object().SetActive(true);
  _balloon[0]->object().SetActive(false);
  _balloon[1]->object().SetActive(true);
  if (!wink_) return;
  _character[2]->object().SetActive(true);
  _starsHolder->SetActive(true);
  // The bursts do not begin until the wink, so the stars must be invisible from the moment their
  // holder is shown.
  HideStars();
}

// EndSection has to come before Next: while _isTweening is still true, Step takes the call for a
// tap that wants to skip. Alpha goes back to 1 on the hidden first pose because section 0
// activates it without fading it in.
void BarVisual::Section1End() {
  EndSection(false);
  Sway(_balloon[1]->object());
  _character[0]->SetAlpha(1);
  _character[0]->object().SetActive(false);
  Next();
}

void BarVisual::HideStars() {
  for (const auto& star : _stars) star->SetAlpha(0);
}

void BarVisual::PlayAura() {
  _aura->Play();
  SAudio::PlaySE("BUFF");
}

void BarVisual::PlayPopSound() { SAudio::PlaySE("SELECT"); }
void BarVisual::PlayWinkSound() { SAudio::PlaySE("STAR"); }

// --- Section 2: the wipe to the card table, the hand, and the cards dealt out one after another.

void BarVisual::Section2(Sequence& sequence, GachaType type) {
  // The Begin and End handlers take no arguments, so the draw type is kept here for them.
  section_type_ = type;
  // The mask moves linearly for 2 seconds, so at 1.0 it is halfway across, and that is the moment
  // when the host vanishes and the card table appears.
  sequence.Insert(0,
                  TweenLocalPosition(_mask->object(), places.mask_to, 2).From(places.mask_from).SetEase(Ease::Linear));
  sequence.InsertCallback(0, {this, &BarVisual::PlayWipeSound});
  sequence.Insert(1.0f, TweenOpacity(_character[1]->object(), 0, 0).From(1));
  sequence.Insert(1.0f, TweenOpacity(_section[2]->object(), 1, 0).From(0));
  sequence.Insert(1.0f, TweenLocalY(*_hand, 0, 1).From(places.hand_from_y).SetEase(Ease::OutQuint));
  sequence.Insert(1.0f, TweenOpacity(_handImage->object(), 1, 0.5f).From(0));

  // Positions, delays and angles are all drawn while building, so the whole deal is fixed before
  // it starts playing.
  const Vec3 home = _cardHome->transform().WorldPosition();
  float start = 1.0f;
  for (const auto& [card, holder] : CardsOf(type)) {
    // The delays add up from card to card. The first card leaves between 1.0 and 1.3, and the
    // tenth of a multi draw somewhere between 1.0 and 4.0, on average at 2.5.
    start += random_.Range(0.0f, 0.3f);
    GameObject& shown = card->object();
    const float reach = places.card_scatter;
    // With a card_scatter of 20, each axis draws from 0 to 40 and subtracts 20, giving an offset
    // between -20 and 20. The local position must be read before the tween below is made, because
    // its From moves the card to the home position at once.
    const Vec3 scatter = shown.transform().LocalPosition() +
                         Vec3(random_.Range(0.0f, 2 * reach) - reach, random_.Range(0.0f, 2 * reach) - reach, 0);
    const Vec3 spot = holder->transform().LocalToWorld(scatter);
    sequence.Insert(start,
                    TweenWorldPosition(shown, spot, random_.Range(0.3f, 0.6f)).From(home).SetEase(Ease::OutExpo));
    sequence.Insert(start,
                    TweenRotation(shown, random_.Range(-30.0f, 30.0f), random_.Range(1.0f, 2.0f), Turn::AsWritten)
                        .From(random_.Range(-180.0f, 180.0f))
                        .SetEase(Ease::OutExpo));
    // Dealt cards are enlarged to one and a half times their size; section 3 or 4 brings them back
    // to 1.
    sequence.Insert(start, TweenScale(shown, Vec3(1.5f), 0.5f));
    sequence.InsertCallback(start, {this, &BarVisual::PlayDealSound});
  }
  sequence.OnStart({this, &BarVisual::Section2Begin}).OnComplete({this, &BarVisual::Section2End});
}

// The table can be activated now although the mask has yet to cross, because its opacity stays 0
// until 1.0.
void BarVisual::Section2Begin() {
  BeginSection(false);
  _section[2]->object().SetActive(true);
  _hand->SetActive(true);
  _mask->object().SetActive(true);
  _aura->Stop();
  ShowCardHolders(section_type_);
}

void BarVisual::Section2End() {
  EndSection(false);
  for (const std::size_t pose : {1u, 2u}) {
    _character[pose]->SetAlpha(1);
    _character[pose]->object().SetActive(false);
  }
  // The sway is endless and would go on turning the hidden balloon if it were not killed.
  sway_.Kill();
  _balloon[1]->object().SetActive(false);
  _starsHolder->SetActive(false);
  Next();
}

void BarVisual::PlayWipeSound() { SAudio::PlaySE("WIND"); }
void BarVisual::PlayDealSound() { SAudio::PlaySE("PAGE"); }

// --- Section 3: the hand withdraws and the cards settle; the gold and silver ones then shine.

void BarVisual::Section3(Sequence& sequence, GachaType type) {
  // The cards wait half a second for the hand to move off, then lose their scatter, tilt and extra
  // size within 0.6 seconds. No From is used, so each one starts from wherever section 2 left it.
  section_type_ = type;
  sequence.Insert(0, TweenLocalY(*_hand, places.hand_away_y, 1).SetEase(Ease::OutQuint));
  sequence.Insert(0.5f, TweenOpacity(_handImage->object(), 0, 0.5f));
  for (const auto& [card, holder] : CardsOf(type)) {
    GameObject& shown = card->object();
    sequence.Insert(0.5f, TweenWorldPosition(shown, holder->transform().WorldPosition(), random_.Range(0.3f, 0.6f))
                              .SetEase(Ease::OutExpo));
    sequence.Insert(0.5f, TweenRotation(shown, 0, random_.Range(0.3f, 0.6f)).SetEase(Ease::OutExpo));
    sequence.Insert(0.5f, TweenScale(shown, Vec3(1), 0.5f));
  }
  sequence.OnStart({this, &BarVisual::Section3Begin}).OnComplete({this, &BarVisual::Section3End});
}

void BarVisual::Section3Begin() {
  BeginSection(false);
  _mask->object().SetActive(false);
}

void BarVisual::Section3End() {
  EndSection(false);
  _handImage->SetAlpha(1);
  _hand->SetActive(false);
  // Polish does nothing for a normal card, so no test is needed here. Its sweep is a tween of its
  // own and goes on while section 4 plays. A tap that skips from section 0, 1 or 2 goes straight
  // to section 4 and passes this by.
  for (const auto& [card, holder] : CardsOf(section_type_)) card->Polish();
  Next();
}

// --- Section 4: every card snaps onto its place.

void BarVisual::Section4(Sequence& sequence, GachaType type) {
  // After section 3 the cards are already in place and these instant changes alter nothing. After
  // a skip they do the real work, as the cards may have been left scattered or never dealt.
  section_type_ = type;
  for (const auto& [card, holder] : CardsOf(type)) {
    GameObject& shown = card->object();
    sequence.Insert(0, TweenWorldPosition(shown, holder->transform().WorldPosition(), 0));
    sequence.Insert(0, TweenRotation(shown, 0, 0));
    sequence.Insert(0, TweenScale(shown, Vec3(1), 0));
  }
  sequence.OnStart({this, &BarVisual::Section4Begin}).OnComplete({this, &BarVisual::Section4End});
}

// Repeats the table and holder setup of Section2Begin, since a skip from section 0 or 1 arrives
// here without section 2 having run.
void BarVisual::Section4Begin() {
  BeginSection(true);
  _section[2]->object().SetActive(true);
  _hand->SetActive(false);
  _mask->object().SetActive(false);
  _aura->Stop();
  ShowCardHolders(section_type_);
}

// Ends the chain: it reports the end of the draw and does not call Next.
void BarVisual::Section4End() {
  EndSection(false);
  _gachaEndCallback();
}

}  // namespace hexwatch::gacha

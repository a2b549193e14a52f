/*
 * Prepares the cards of a draw and steps through its five timed sections. SetupBarVisual checks
 * the layout, creates the cards and rewinds; Play then dresses the cards, works out the highest
 * tier and starts section 0. Each Step builds the section at _sectionNumber and raises that
 * number, so it names the next section while one is running. The section handlers report back
 * through BeginSection and EndSection, whose _isTweening flag decides whether the next Step
 * advances or skips.
 */
#include "scenes/gacha_shop/gacha/bar_visual.h"

#include <algorithm>

#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "scenes/gacha_shop/gacha/card_manager.h"
#include "scenes/gacha_shop/gacha/effect_manager.h"

namespace hexwatch::gacha {
namespace {

constexpr int kSectionCount = 5;

// Tests only the first count entries; a longer list passes and a shorter one fails.
template <class T>
bool AllSet(const std::vector<T>& list, std::size_t count) {
  return list.size() >= count && std::all_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count),
                                             [](const T& entry) { return bool(entry); });
}

// Makes the same test as AllSet, but logs the first entry that is missing, or the list's name when
// it is empty.
template <class T>
bool CheckList(const std::vector<Handle<T>>& list, std::size_t count, std::string_view name) {
  if (list.empty()) {
    LOG_INFO("{} is null", name);
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= list.size() || !list[i]) {
      LOG_INFO("{}: {} is null", name, i);
      return false;
    }
  }
  return true;
}

}  // namespace

// Gives each instance its own random source, seeded once from the shared one.
void BarVisual::OnCreate() { random_ = RandomSource(static_cast<std::uint64_t>(Random::Range(0, 1 << 30))); }

// Clears the flag first, so any early return leaves Play and Step refusing to work. It may be
// called repeatedly: cards that already exist are kept and not instantiated again.
bool BarVisual::Initialize() {
  _initialized = false;
  if (!CheckList(_section, 3, "_section")) return false;
  if (!_mask) {
    LOG_INFO("_mask is null");
    return false;
  }
  if (!CheckList(_character, 3, "_character")) return false;
  if (!_aura) {
    LOG_INFO("_aura is null");
    return false;
  }
  if (!AllSet(_balloon, 2) || !_starsHolder || !AllSet(_stars, 3) || !_hand || !_handImage || !_cardTemplate ||
      !_cardHome || !_cardHolder || !AllSet(_cardHolders, Constants::GachaMultiMaxValue) ||
      !AllSet(_classTextures, 8) || !AllSet(_iconTextures, 8) || !AllSet(_baseTextures, 3) ||
      !AllSet(_stainTextures, 3))
    return false;
  // A card sits at the zero point of its holder, which is why sections 3 and 4 can use the
  // holder's world position as the card's final place. A failed instantiation is passed on as null
  // and caught by the last check.
  auto make_card = [&](GameObject& holder) {
    CardManager* card = _cardTemplate.Instantiate<CardManager>(&holder);
    if (card) {
      card->transform().SetLocalPosition(Vec3(0));
      card->transform().SetScale(1);
    }
    return card;
  };
  if (!_card) _card = make_card(*_cardHolder);
  if (_cards.empty()) {
    for (int i = 0; i < Constants::GachaMultiMaxValue; ++i) _cards.push_back(make_card(*_cardHolders[i]));
  }
  _initialized = _auraImage && _particleImage && _card &&
                 std::ranges::all_of(_cards, [](const CardManager* card) { return card != nullptr; });
  return _initialized;
}

// Reset uses the layout handles without testing them, so it runs only after Initialize has
// succeeded.
void BarVisual::SetupBarVisual() {
  if (Initialize()) {
    Reset();
  } else {
    LOG_ERROR("BarVisual initialize failed.");
  }
}

// Rewinds to section 0 and has to run before every new draw. Play does not touch _sectionNumber,
// which is at least 5 after a finished draw, so without a reset Step would build nothing.
void BarVisual::Reset() {
  for (Tween& section : sections_) section.Kill();
  sections_.clear();
  sway_.Kill();
  _isTweening = false;
  _sectionNumber = 0;
  for (const int group : {0, 2}) _section[static_cast<std::size_t>(group)]->object().SetActive(false);
  for (const auto& pose : _character) pose->object().SetActive(false);
  for (const auto& balloon : _balloon) balloon->object().SetActive(false);
  using Language = UserSettingData::Language;
  const Language language = UserDataManager::GetSettingData().language;
  // Index into the word sprites; every language other than JP and CN gets the third, English.
  const std::size_t word = language == Language::JP ? 0 : language == Language::CN ? 1 : 2;
  if (mImageWord0 && word < mWord0.size()) mImageWord0->SetSprite(mWord0[word]);
  if (mImageWord1 && word < mWord1.size()) mImageWord1->SetSprite(mWord1[word]);
  // The English words are wider, and the second balloon is mirrored.
  if (mImageWord1 && word == 2) mImageWord1->transform().SetScale({-1.5f, 1.5f, 1.5f});
  _starsHolder->SetActive(false);
  _mask->object().SetActive(false);
}

// The paper's tier picks both frame and pattern, while the class picks emblem and silhouette.
void BarVisual::SetupCard(CardManager& card, Color paper_color, int class_id, int star_num) {
  const std::size_t row = static_cast<std::size_t>(TextureRow(paper_color));
  // Class ids come from the unit table; anything outside the eight classes shows the first.
  const std::size_t kind = class_id >= 0 && class_id < 8 ? static_cast<std::size_t>(class_id) : 0;
  card.Setup(paper_color, _classTextures[kind], _iconTextures[kind], _baseTextures[row], _stainTextures[row], star_num);
}

// Stores the tier and rare count before stepping, because section 1 reads them when it is built.
// Returns null when the component is not initialised.
CardManager* BarVisual::Play(Color paper_color, int class_id, int star_num) {
  if (!_initialized) return nullptr;
  SetupCard(*_card, paper_color, class_id, star_num);
  _rareCards = IsRare(paper_color) ? 1 : 0;
  _highestColor = paper_color;
  _aura->SetColor(_highestColor);
  next_type_ = GachaType::Single;
  SingleNext();
  return _card;
}

// Dresses every card and keeps the best tier found. Papers of silver, gold, silver give a count of
// 3 and take the highest colour from normal to silver to gold, where the last silver no longer
// changes it.
std::vector<CardManager*> BarVisual::Play(const std::vector<Color>& paper_colors, const std::vector<int>& class_ids,
                                          const std::vector<int>& star_nums) {
  if (!_initialized) return {};
  _rareCards = 0;
  _highestColor = Constants::ColorNormal;
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    // A shorter list than ten leaves the remaining cards as plain paper.
    const Color paper = i < paper_colors.size() ? paper_colors[i] : Constants::ColorNormal;
    SetupCard(*_cards[i], paper, i < class_ids.size() ? class_ids[i] : 0, i < star_nums.size() ? star_nums[i] : 0);
    if (!IsRare(paper)) continue;
    ++_rareCards;
    if (SameColor(paper, Constants::ColorGold)) {
      // Gold wins at once, whatever came before it.
      _highestColor = Constants::ColorGold;
    } else if (!SameColor(_highestColor, Constants::ColorGold)) {
      _highestColor = Constants::ColorSilver;
    }
  }
  _aura->SetColor(_highestColor);
  // The End handlers call Next, which relies on this to carry on with the same kind of draw.
  next_type_ = GachaType::Multi;
  MultiNext();
  return _cards;
}

int BarVisual::Next() { return next_type_ == GachaType::Single ? SingleNext() : MultiNext(); }

// Returns the raised number, so the first step of a draw builds section 0 and returns 1. A number
// past the last section builds nothing.
int BarVisual::Step(GachaType type) {
  if (!_initialized) return -1;
  if (_isTweening) {
    if (!_canSkipEffects) return -2;
    // Must be set before the sections are completed, because their End handlers call Next. If
    // section 1 is running, Section1End then builds section 4 and the number becomes 5, so nothing
    // more is built below. Section0End does not call Next, so there the code below builds section
    // 4. The loop runs over a copy because Next appends to sections_.
    _sectionNumber = 4;
    // Completing a section may build the next one, which then plays normally.
    for (Tween section : std::vector(sections_)) section.Complete();
    _gachaSkipCallback();
  }
  Sequence sequence;
  if (_sectionNumber >= 0 && _sectionNumber < kSectionCount) {
    BuildSection(sequence, _sectionNumber, type);
    // At once, and not when the sequence starts with the next step, so that a tap in between skips it.
    _isTweening = true;
  }
  sections_.push_back(sequence);
  return ++_sectionNumber;
}

void BarVisual::BuildSection(Sequence& sequence, int number, GachaType type) {
  switch (number) {
    case 0:
      return Section0(sequence, type);
    case 1:
      return Section1(sequence, type);
    case 2:
      return Section2(sequence, type);
    case 3:
      return Section3(sequence, type);
    case 4:
      return Section4(sequence, type);
    default:
      return;
  }
}

void BarVisual::SetCallbacks(GachaCallback begin, GachaCallback end, GachaCallback skip) {
  _gachaBeginCallback = std::move(begin);
  _gachaEndCallback = std::move(end);
  _gachaSkipCallback = std::move(skip);
}

void BarVisual::SetTweenCallbacks(GachaTweenCallback begin, GachaTweenCallback end) {
  _gachaTweenBeginCallback = std::move(begin);
  _gachaTweenEndCallback = std::move(end);
}

// A missing image is passed over here, but it makes Initialize fail.
void BarVisual::SetRenderTextures(std::shared_ptr<Texture> aura, std::shared_ptr<Texture> particle) {
  if (_auraImage) _auraImage->texture = std::move(aura);
  if (_particleImage) _particleImage->texture = std::move(particle);
}

// Lets the sections treat both kinds of draw alike: a single draw yields one pair, a multi draw
// pairs card i with holder i. Initialize has made sure there is a holder for each card.
std::vector<std::pair<CardManager*, GameObject*>> BarVisual::CardsOf(GachaType type) const {
  if (type != GachaType::Multi) return {{_card, _cardHolder.get()}};
  std::vector<std::pair<CardManager*, GameObject*>> cards;
  for (std::size_t i = 0; i < _cards.size(); ++i) cards.emplace_back(_cards[i], _cardHolders[i].get());
  return cards;
}

// Shows either the single holder or the multi holders, never both.
void BarVisual::ShowCardHolders(GachaType type) {
  const bool multi = type == GachaType::Multi;
  _cardHolder->SetActive(!multi);
  for (const auto& holder : _cardHolders) holder->SetActive(multi);
}

void BarVisual::BeginSection(bool indicate) {
  _isTweening = true;
  _gachaTweenBeginCallback(indicate);
}

// Clears the flag before the callback, so a listener that asks IsTweening already sees the section
// as finished.
void BarVisual::EndSection(bool indicate) {
  _isTweening = false;
  _gachaTweenEndCallback(indicate);
}

}  // namespace hexwatch::gacha

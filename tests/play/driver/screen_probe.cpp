#include "play/driver/screen_probe.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/core/utf8.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/base/selectable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/panel/localize_rich_text.h"
#include "play/driver/fade_cover.h"
#include "play/driver/story_cover.h"
#include "support/line_rules.h"
#include "tools/debug/debug_window.h"
#include "tools/tool_list.h"

namespace hexwatch::play {
namespace {

// Where in its visible rectangle a finger tries an object: the middle first, then around it.
constexpr float kTrySpots[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// One step of a path: "Name", "Name[2]" or "Name{text}".
struct Selector {
  explicit Selector(const std::string& step) {
    const std::size_t open = std::min(step.find_first_of("[{"), step.size());
    name = step.substr(0, open);
    if (open + 2 > step.size()) return;
    const std::string inside = step.substr(open + 1, step.size() - open - 2);
    if (step[open] == '[') {
      ordinal = ParseInt(inside);
    } else {
      text = inside;
    }
  }

  bool Matches(GameObject& object) const {
    return object.name() == name && (text.empty() || Contains(Join(TextsIn(object), "\n"), text));
  }

  std::string name;
  std::optional<int> ordinal;
  std::string text;
};

// Something in the 3D world is wherever the last camera that sees its layer shows it.
Aim AimIntoWorld(GameObject& object) {
  const Camera* viewer = nullptr;
  const auto look = [&](GameObject& holder) {
    const auto* camera = holder.GetComponent<Camera>();
    if (camera && !camera->target && camera->SeesLayer(object.layer())) viewer = camera;
  };
  World::Instance().VisitObjects(look, IncludeInactive::No);
  if (!viewer) return {{}, object.Path() + " is on no canvas and before no camera"};
  const Vec2 point(viewer->WorldToScreenPoint(object.transform().WorldPosition()));
  const GameObject* cover = HitAt(point);
  return {point, cover ? fmt::format("{} is covered by {}", object.Path(), cover->Path()) : ""};
}

}  // namespace

Aim AimAtObject(GameObject& object) {
  if (!ScreenRectOf(object)) return AimIntoWorld(object);
  const std::optional<Rect> visible = VisibleRectOf(object);
  if (!visible || visible->IsEmpty()) return {ScreenRectOf(object)->Center(), object.Path() + " is out of view"};
  if (!IsInteractable(object)) return {visible->Center(), object.Path() + " is disabled"};
  for (const float y : kTrySpots) {
    for (const float x : kTrySpots) {
      const Vec2 point = visible->min + visible->Size() * Vec2(x, y);
      GameObject* hit = HitAt(point);
      if (!hit || hit->IsInside(object) || object.IsInside(*hit)) return {point};
    }
  }
  return {visible->Center(), fmt::format("{} is covered by {}", object.Path(), HitAt(visible->Center())->Path())};
}

namespace {

// The player's language is one that is written in Chinese characters or kana.
bool IsInCjk() {
  using Language = UserSettingData::Language;
  const Language language = UserDataManager::GetSettingData().language;
  return language == Language::JP || language == Language::CN;
}

// A "{0}" that a text was meant to have replaced, or the mark of a text number that the table lacks.
bool HasOpenBlank(std::string_view text) {
  if (text.find("[undefined") != std::string_view::npos) return true;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    if (at + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}')
      return true;
  }
  return false;
}

// Names that are written in Latin letters in every language.
constexpr std::string_view kLatinNames[] = {"Hexwatch Atelier"};

// Two or more words of Latin letters and nothing written in another script: an English text left untranslated. Names
// and marks such as "Lv." are single words, and capitals alone ("NEW", "ATK400 / DEF185") are abbreviations that the
// Japanese and Chinese screens use as they are.
bool LooksEnglish(std::string_view text) {
  if (std::ranges::find(kLatinNames, text) != std::end(kLatinNames)) return false;
  int words = 0;
  std::size_t letters = 0;
  bool lower = false;
  const auto word_ends = [&] {
    if (letters >= 2 && lower) ++words;
    letters = 0;
    lower = false;
  };
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (std::isalpha(static_cast<unsigned char>(c))) {
      ++letters;
      lower = lower || std::islower(static_cast<unsigned char>(c));
      continue;
    }
    word_ends();
  }
  word_ends();
  return words >= 2;
}

// The developer tools, and the developer window over the game, speak English only.
bool InDeveloperTool(const GameObject& object) {
  if (object.GetComponentInParent<DebugWindow>()) return true;
  const std::string_view scene = object.scene().name();
  return std::ranges::any_of(Tools(), [&](const ToolEntry& tool) { return tool.scene == scene; });
}

// Why an empty text that the UI table fills is a fault: its number has no text, or it was never filled.
std::string MissingText(const RichText& text) {
  const auto* localized = text.GetComponent<LocalizeRichText>();
  if (!localized || !InRange(localized->select_text_index, localized->text_no_list)) return "";
  const int number = localized->text_no_list[localized->select_text_index];
  if (number == 0) return "";
  return MasterDataManager::GetLocalizeData(EnumLocalize::Category::UI, number)
             ? fmt::format("is empty, though it shows text {}", number)
             : fmt::format("shows text {}, which has no entry", number);
}

// A picture that the game has given a sprite that did not load, or one without a texture. A picture that the layout
// leaves empty is one that the screen does not use.
bool LacksPicture(const Image& image) {
  const std::shared_ptr<Sprite>& sprite = image.GetSprite();
  if (sprite) return !sprite->texture;
  return image.IsSpriteSet() && !image.transform().LocalRect().IsEmpty();
}

// The smallest size of text, on the 1920 × 1080 canvas that the screens are laid out on.
constexpr float kSmallestSize = 22;
constexpr float kSizeSlack = 0.25f;

// The size at which a text's smallest letters show, in units of that canvas: one shrunk to fit, inside a scaled
// object or in the 3D world shows smaller than its font size.
std::optional<float> SizeOnCanvas(const RichText& text) {
  const std::optional<Rect> box = ScreenRectOf(text.object());
  const Rect local = text.transform().LocalRect();
  if (!box || local.Height() <= 0 || box->Height() <= 0 || text.SmallestShownSize() <= 0) return std::nullopt;
  const float unit = ReferenceScale(Screen::Size());
  return text.SmallestShownSize() * box->Height() / local.Height() / unit;
}

// At most this many characters, without spaces, make a name or a short label rather than a sentence.
constexpr int kShortLabel = 12;

// A name or a short label in Japanese or Chinese that a line break cuts in two, as "ゲスト専用ス" over "テージ": it
// belongs on one line, smaller if it must be.
bool BreaksShortLabel(const RichText& text, std::string_view plain) {
  if (!text.WrapsInsideWord()) return false;
  const std::u32string characters = DecodeUtf8(plain);
  return std::ranges::count_if(characters, [](char32_t c) { return c > U' ' && c != U'\u3000'; }) <= kShortLabel;
}

// Buttons that a player could tap, that are not masked away, and whose unmasked part reaches beyond the screen's edge
// outside a scroll view.
std::vector<const GameObject*> ButtonsOffScreen() {
  std::vector<const GameObject*> found;
  const Rect screen{{}, Vec2(Screen::Size())};
  constexpr float kSlack = 1;
  const auto consider = [&](GameObject& object) {
    const auto* button = object.GetComponent<Selectable>();
    if (!button || !button->AcceptsInput() || object.GetComponentInParent<ScrollView>()) return;
    const std::optional<Rect> whole = ScreenRectOf(object);
    if (!whole || whole->IsEmpty()) return;
    Rect shown = *whole;
    for (const GameObject* above = &object; above; above = above->parent()) {
      const Influence influence = InfluenceOf(*above);
      if (influence.tint.a <= 0) return;
      if (influence.clips && above != &object) shown = shown.Intersection(ScreenRectOf(*above).value_or(shown));
    }
    if (shown.IsEmpty()) return;
    if (shown.min.x < screen.min.x - kSlack || shown.min.y < screen.min.y - kSlack ||
        shown.max.x > screen.max.x + kSlack || shown.max.y > screen.max.y + kSlack)
      found.push_back(&object);
  };
  World::Instance().VisitObjects(consider, IncludeInactive::No);
  return found;
}

// A text's lines or an icon, where they show on the screen, for the check that they keep clear of each other.
struct Mark {
  const Graphic* graphic = nullptr;
  const RichText* text = nullptr;  // Null for an icon.
  Rect rect;
  int order = 0;  // In drawing order.
};

// Pictures at most this large, in units of their canvas, are icons; larger ones are panels and art that texts lie on.
constexpr float kIconSide = 200;
// Less than this much in pixels, in both directions, is a touch rather than an overlap.
constexpr float kTouch = 2;

// The part of the screen that a text's glyphs take: its lines, less the room between lines, inside what its masks let
// show.
std::optional<Rect> InkOnScreen(const RichText& text) {
  const std::optional<Rect> box = ScreenRectOf(text.object());
  const std::optional<Rect> visible = VisibleRectOf(text.object());
  const Rect local = text.transform().LocalRect();
  Rect ink = text.InkRect();
  if (!box || !visible || ink.IsEmpty() || local.IsEmpty()) return std::nullopt;
  const float leading = text.ShownSize() * std::max(text.line_height - 1, 0.0f) / 2;
  ink.min.y += leading;
  ink.max.y -= leading;
  const Vec2 scale = box->Size() / local.Size();
  const Rect shown = Rect{box->min + (ink.min - local.min) * scale, box->min + (ink.max - local.min) * scale};
  const Rect kept = shown.Intersection(*visible);
  return kept.IsEmpty() ? std::nullopt : std::optional(kept);
}

constexpr float kRead = 0.5f;

bool IsOnScreenCanvas(const GameObject& object) {
  const Canvas* canvas = Canvas::Of(object);
  return canvas && canvas->Root().mode != CanvasMode::World;
}

// Whether `inner` lies within `outer`, give or take a pixel.
bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - 1 && inner.min.y >= outer.min.y - 1 && inner.max.x <= outer.max.x + 1 &&
         inner.max.y <= outer.max.y + 1;
}

// Where several texts and icons of one panel lie over each other. A text that lies wholly on an icon, as a label on a
// badge does, is meant; a picture drawn between two of them that hides where they meet puts them on different panels,
// as a dialog over a screen does; and one drawn over both hides the overlap.
std::vector<std::string> Overlaps() {
  const std::vector<Graphic*> graphics = ShowingGraphics();
  std::vector<Mark> marks;
  std::vector<std::pair<Rect, int>> covers;
  for (int order = 0; order < std::ssize(graphics); ++order) {
    const Graphic& graphic = *graphics[order];
    const GameObject& object = graphic.object();
    if (!IsOnScreenCanvas(object) || InDeveloperTool(object) || ShownAlpha(graphic) < kRead) continue;
    if (const auto* text = dynamic_cast<const RichText*>(&graphic)) {
      if (text->Text().empty() || graphic.may_overlap) continue;
      if (const std::optional<Rect> ink = InkOnScreen(*text)) marks.push_back({&graphic, text, *ink, order});
      continue;
    }
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const std::optional<Rect> visible = image ? VisibleRectOf(object) : std::nullopt;
    if (!visible) continue;
    covers.emplace_back(*visible, order);
    const std::optional<Rect> whole = ScreenRectOf(object);
    const float icon_side = kIconSide * Canvas::Of(object)->ScaleFactor() + 1;
    if (image->GetSprite() && !graphic.may_overlap && whole && whole->Width() <= icon_side &&
        whole->Height() <= icon_side)
      marks.push_back({&graphic, nullptr, *visible, order});
  }
  // A picture between them parts their panels, and one over both hides where they meet.
  const auto covered = [&](const Mark& low, const Mark& high, const Rect& meeting) {
    return std::ranges::any_of(covers, [&](const auto& cover) {
      return cover.second > low.order && cover.second != high.order && Holds(cover.first, meeting);
    });
  };
  std::vector<std::string> found;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    for (std::size_t j = i + 1; j < marks.size(); ++j) {
      const Mark& low = marks[i];
      const Mark& high = marks[j];
      if (!low.text && !high.text) continue;
      if (&low.graphic->object().scene() != &high.graphic->object().scene()) continue;
      const Rect meeting = low.rect.Intersection(high.rect);
      if (meeting.Width() < kTouch || meeting.Height() < kTouch) continue;
      if (low.text && high.text && low.text->PlainText() == high.text->PlainText()) continue;  // A shadow.
      const Mark& text = low.text ? low : high;
      const Mark& other = low.text ? high : low;
      if (!other.text && Holds(other.rect, text.rect)) continue;
      if (covered(low, high, meeting)) continue;
      found.push_back(fmt::format("{} overlaps {}: \"{}\"", text.graphic->object().Path(),
                                  other.graphic->object().Path(), text.text->PlainText()));
    }
  }
  return found;
}

// An open drop-down is a scroll view drawn over texts of its own panel, with nothing between. It has to hide that
// panel over the whole of its rectangle: a picture on it or inside it, drawn over those texts, as opaque at its
// corners as in its middle, in a colour that stands apart from the panel's, so that its rows read as lying on it rather
// than floating over the form.
namespace drop_downs {

// How far in from a sprite's corner, in its pixels, the corner is looked at; a rounded corner is not a hole.
constexpr int kCornerInset = 6;
constexpr std::uint8_t kOpaque = 230;
// Less than this much, in any channel out of 255, and two colours read as one.
constexpr int kApart = 24;

class Pictures {
 public:
  // The colour that an image shows at a point of its sprite, from 0 to 1 across and down it; its own colour
  // without a sprite.
  Color At(const Image& image, Vec2 where) {
    const Color tint = image.GetColor();
    const Sprite* sprite = image.GetSprite().get();
    if (!sprite || !sprite->texture) return tint;
    const Bitmap* pixels = Of(*sprite->texture);
    const PixelRect& region = sprite->region;
    if (!pixels || region.IsEmpty()) return tint;
    const auto along = [](int start, int length, float fraction) {
      const int inset = std::min(kCornerInset, length / 4);
      return start + std::clamp(static_cast<int>(fraction * static_cast<float>(length)), inset, length - 1 - inset);
    };
    const int x = std::clamp(along(region.x, region.width, where.x), 0, pixels->width - 1);
    const int y = std::clamp(along(region.y, region.height, where.y), 0, pixels->height - 1);
    const Pixel& pixel = pixels->At(x, y);
    return {tint.r * static_cast<float>(pixel.r) / 255, tint.g * static_cast<float>(pixel.g) / 255,
            tint.b * static_cast<float>(pixel.b) / 255, tint.a * static_cast<float>(pixel.a) / 255};
  }

 private:
  const Bitmap* Of(const Texture& texture) {
    if (const Bitmap* kept = texture.PixelsIfKept()) return kept;
    auto [entry, added] = decoded_.try_emplace(&texture);
    if (added) entry->second = texture.ToBitmap();
    return entry->second ? &*entry->second : nullptr;
  }

  std::map<const Texture*, std::optional<Bitmap>> decoded_;
};

int Difference(Color a, Color b) {
  const float most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  return static_cast<int>(most * 255);
}

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

// What is wrong with the drop-down of `view`, drawn from `first` on, over `under`; empty when nothing is.
std::string FaultOf(const std::vector<Graphic*>& graphics, std::size_t first, const GameObject& view, const Rect& area,
                    std::size_t under, Pictures& pictures) {
  const Image* backing = nullptr;
  for (std::size_t at = first; at < graphics.size() && !backing; ++at) {
    const auto* image = dynamic_cast<const Image*>(graphics[at]);
    if (!image || !image->object().IsInside(view) || ShownAlpha(*image) < 0.99f) continue;
    const std::optional<Rect> whole = ScreenRectOf(image->object());
    if (whole && Holds(*whole, area)) backing = image;
  }
  if (!backing) return "has no opaque ground over the whole of it";
  if (std::ranges::any_of(kCorners, [&](Vec2 corner) { return pictures.At(*backing, corner).a * 255 < kOpaque; }))
    return "lets it show at its corners";
  const Image* panel = nullptr;
  for (std::size_t at = under + 1; at < first; ++at) {
    const auto* image = dynamic_cast<const Image*>(graphics[at]);
    const std::optional<Rect> whole = image ? ScreenRectOf(image->object()) : std::nullopt;
    if (whole && Holds(*whole, area)) panel = image;
  }
  for (std::size_t at = under; !panel && at-- > 0;) {
    const auto* image = dynamic_cast<const Image*>(graphics[at]);
    const std::optional<Rect> whole = image ? ScreenRectOf(image->object()) : std::nullopt;
    if (whole && Holds(*whole, area) && ShownAlpha(*image) >= kRead) panel = image;
  }
  if (panel && Difference(pictures.At(*backing, {0.5f, 0.5f}), pictures.At(*panel, {0.5f, 0.5f})) < kApart)
    return fmt::format("is of the colour of {}", panel->object().Path());
  return "";
}

std::vector<std::string> ShowingThrough() {
  const std::vector<Graphic*> graphics = ShowingGraphics();
  Pictures pictures;
  std::vector<std::string> found;
  const auto consider = [&](GameObject& object) {
    const auto* view = object.GetComponent<ScrollView>();
    if (!view || !view->IsEnabled() || !IsOnScreenCanvas(object) || InDeveloperTool(object)) return;
    const std::optional<Rect> area = VisibleRectOf(object);
    if (!area || area->IsEmpty()) return;
    const auto first = static_cast<std::size_t>(
        std::ranges::find_if(graphics, [&](const Graphic* graphic) { return graphic->object().IsInside(object); }) -
        graphics.begin());
    if (first == graphics.size()) return;
    // The latest control of the same scene that the view is drawn over, with no picture between that hides the
    // meeting. Lists that stay where they are keep clear of the controls beside them; one that opens over a form
    // lies on its fields and buttons.
    std::optional<std::size_t> under;
    const Selectable* control = nullptr;
    for (std::size_t at = 0; at < first; ++at) {
      const Graphic& graphic = *graphics[at];
      const auto* owner = graphic.object().GetComponentInParent<Selectable>();
      if (!owner || !owner->AcceptsInput() || &graphic.object().scene() != &object.scene() ||
          owner->object().IsInside(object) || object.IsInside(owner->object()) || ShownAlpha(graphic) < kRead)
        continue;
      const std::optional<Rect> shown = VisibleRectOf(graphic.object());
      if (!shown) continue;
      const Rect meeting = shown->Intersection(*area);
      if (meeting.Width() < kTouch || meeting.Height() < kTouch) continue;
      const auto hides = [&](const Graphic* cover) {
        const std::optional<Rect> over = dynamic_cast<const Image*>(cover) && !cover->object().IsInside(owner->object())
                                             ? VisibleRectOf(cover->object())
                                             : std::nullopt;
        return over && Holds(*over, meeting);
      };
      if (std::any_of(graphics.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                      graphics.begin() + static_cast<std::ptrdiff_t>(first), hides))
        continue;
      under = at;
      control = owner;
    }
    if (!under) return;
    if (const std::string fault = FaultOf(graphics, first, object, *area, *under, pictures); !fault.empty())
      found.push_back(fmt::format("{} is a drop-down that lets the panel under it show through: it {}, over {}",
                                  object.Path(), fault, control->object().Path()));
  };
  World::Instance().VisitObjects(consider, IncludeInactive::No);
  return found;
}

}  // namespace drop_downs

}  // namespace

float ShownAlpha(const Graphic& graphic) {
  float alpha = graphic.Alpha();
  for (const GameObject* above = &graphic.object(); above; above = above->parent()) alpha *= InfluenceOf(*above).tint.a;
  return alpha;
}

std::vector<GameObject*> FindShown(const std::string& name) {
  std::optional<std::vector<GameObject*>> scopes;
  for (const std::string& step : Split(name, '/')) {
    const Selector selector(step);
    std::vector<GameObject*> found;
    const auto consider = [&](GameObject& object) {
      const auto holds = [&](const GameObject* scope) { return &object != scope && object.IsInside(*scope); };
      if (object.name() == selector.name && (!scopes || std::ranges::any_of(*scopes, holds)) &&
          selector.Matches(object))
        found.push_back(&object);
    };
    World::Instance().VisitObjects(consider, IncludeInactive::No);
    if (selector.ordinal)
      found = InRange(*selector.ordinal - 1, found) ? std::vector{found[*selector.ordinal - 1]}
                                                    : std::vector<GameObject*>();
    scopes = std::move(found);
  }
  return *scopes;
}

std::vector<std::string> TextsIn(GameObject& object) {
  std::vector<std::string> texts;
  for (const RichText* text : object.GetComponentsInChildren<RichText>(IncludeInactive::No)) {
    if (text->IsEnabled() && !text->Text().empty()) texts.push_back(text->PlainText());
  }
  return texts;
}

std::vector<std::string> TextsOnScreen() {
  std::vector<std::string> texts;
  for (const RichText* text : VisibleTexts()) texts.push_back(text->PlainText());
  return texts;
}

bool IsInteractable(GameObject& object) {
  const auto* control = object.GetComponentInParent<Selectable>();
  return !control || control->AcceptsInput();
}

Aim AimAt(const std::string& name) {
  std::optional<Aim> first;
  for (GameObject* object : FindShown(name)) {
    Aim aim = AimAtObject(*object);
    if (aim.obstacle.empty()) return aim;
    if (!first) first = std::move(aim);
  }
  return first.value_or(Aim{{}, name + " is not shown"});
}

std::vector<std::string> FindBlemishes() {
  std::vector<std::string> blemishes;
  const auto note = [&](const GameObject& object, std::string_view fault, std::string_view text = {}) {
    blemishes.push_back(text.empty() ? fmt::format("{} {}", object.Path(), fault)
                                     : fmt::format("{} {}: \"{}\"", object.Path(), fault, text));
  };
  const bool in_cjk = IsInCjk();
  for (const Graphic* graphic : ShowingGraphics()) {
    if (const auto* text = dynamic_cast<const RichText*>(graphic)) {
      if (text->Text().empty()) {
        if (const std::string fault = MissingText(*text); !fault.empty()) note(text->object(), fault);
        continue;
      }
      const std::string plain = text->PlainText();
      if (text->Overflows()) note(text->object(), "does not fit its box", plain);
      if (text->LacksGlyph()) note(text->object(), "lacks a glyph", plain);
      if (HasOpenBlank(plain)) note(text->object(), "has a blank that was never filled", plain);
      if (in_cjk && !text->literal && LooksEnglish(plain) && !InDeveloperTool(text->object()))
        note(text->object(), "is not translated", plain);
      if (in_cjk && BreaksShortLabel(*text, plain)) note(text->object(), "breaks a short label across lines", plain);
      // Where a line starts or ends against the rules of Japanese and Chinese (support/line_rules.h).
      if (const std::vector<std::string> places =
              in_cjk && !text->literal ? LineRuleBreaks(text->Lines()) : std::vector<std::string>();
          !places.empty())
        note(text->object(), fmt::format("breaks a line against its language's rules at \"{}\"", places[0]), plain);
      const std::optional<float> size = SizeOnCanvas(*text);
      if (size && *size < kSmallestSize - kSizeSlack && ShownAlpha(*text) >= kRead && !InDeveloperTool(text->object()))
        note(text->object(), fmt::format("shows at {:.1f}, under the smallest size of {}", *size, kSmallestSize),
             plain);
    } else if (const auto* image = dynamic_cast<const Image*>(graphic); image && LacksPicture(*image)) {
      note(image->object(), "has no picture");
    }
  }
  for (const GameObject* button : ButtonsOffScreen()) note(*button, "is a button off the screen");
  for (std::string& fade : FadesOverScreen()) blemishes.push_back(std::move(fade));
  for (std::string& cover : StoryCovers()) blemishes.push_back(std::move(cover));
  for (std::string& cover : TextsUnderTutorialHint()) blemishes.push_back(std::move(cover));
  for (std::string& overlap : Overlaps()) blemishes.push_back(std::move(overlap));
  for (std::string& drop_down : drop_downs::ShowingThrough()) blemishes.push_back(std::move(drop_down));
  return blemishes;
}

std::string DescribeScreen() {
  std::vector<std::string> scenes;
  for (const auto& scene : World::Instance().scenes()) scenes.push_back(scene->name());
  return fmt::format("  step {}; scenes: {} (active: {})\n  texts: {}\n", Time::FrameCount(), Join(scenes, ", "),
                     World::Instance().ActiveScene().name(), ReplaceAll(Join(TextsOnScreen(), " | "), "\n", " "));
}

}  // namespace hexwatch::play

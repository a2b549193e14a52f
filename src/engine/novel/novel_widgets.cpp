/*
 * Shows scenario pictures, pages, choices and the backlog, and passes taps on to the engine. The
 * player keeps the timing: the message window takes a page's text once, then copies the count of
 * shown characters in its late update. Layers remember the placement they were created with and
 * return to it for each new picture. Choices and backlog rows are made from templates, and the old
 * ones are destroyed before new ones are added.
 */
#include "engine/novel/novel_widgets.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/novel/novel_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {

void NovelLayer::OnCreate() {
  // The placement at creation is the home that ResetPlacement and Reset go back to, so it must be
  // read before anything moves the layer.
  home_position_ = transform().Position();
  home_scale_ = transform().Scale();
  image->SetAlpha(0);
}

void NovelLayer::ResetPlacement() {
  transform().SetPosition(home_position_);
  transform().SetScale(home_scale_);
  // Called last, so whoever listens finds the layer back at its home placement.
  on_reset(*this);
}

// A new fade stops the one under way, or that one would go on setting the layer's opacity.
void NovelLayer::FadeTo(float alpha, float seconds) {
  fade_.Kill();
  // With no duration the opacity is set at once. The old fade has already been stopped, so it
  // cannot overwrite this.
  if (seconds <= 0) return image->SetAlpha(alpha);
  fade_ = TweenOpacity(object(), alpha, seconds).SetEase(Ease::Linear);
}

void NovelLayer::ShowPicture(std::shared_ptr<Sprite> sprite, float seconds) {
  pattern_.clear();
  // A layer shows either a plain sprite or a character's atlas, so each kind of picture removes
  // the other.
  image->SetDicingTextures(nullptr);
  image->SetSprite(std::move(sprite));
  shown_ = true;
  ResetPlacement();
  FadeTo(1, seconds);
}

void NovelLayer::ShowCharacter(std::shared_ptr<SpriteAtlas> atlas, const std::string& pattern, float seconds) {
  // A change of expression on a character already shown does not fade it again.
  const bool was_shown = shown_ && image->DicingTextures() == atlas;
  // was_shown had to be worked out before this point, as the atlas it compares with is now
  // replaced.
  image->SetSprite(nullptr);
  image->SetDicingTextures(std::move(atlas));
  image->SetPattern(pattern);
  pattern_ = pattern;
  shown_ = true;
  ResetPlacement();
  // A duration of 0 also completes a fade-in that is still under way.
  FadeTo(1, was_shown ? 0 : seconds);
}

// Unlike Hide alone, this lets go of the picture too. The layer goes home without calling
// on_reset.
void NovelLayer::Reset() {
  Hide(0);
  image->SetSprite(nullptr);
  image->SetDicingTextures(nullptr);
  transform().SetPosition(home_position_);
  transform().SetScale(home_scale_);
}

void NovelLayer::Hide(float seconds) {
  // The picture stays in place while it fades out. Clearing this flag makes the same character
  // fade in again when it is next shown.
  shown_ = false;
  pattern_.clear();
  FadeTo(0, seconds);
}

// Keeps the room around the text and changes only the height. With a window 200 high and a text
// box of 140, the room is 60; a text that needs 108 gives a window of 168. A short text still gets
// the height of min_lines, which counts as at least 1.
void FitWindowToText(GameObject& window, const RichText& text, int min_lines) {
  Transform& frame = window.transform();
  const float room = frame.Size().y - text.transform().Size().y;
  const float lines = text.font_size * text.line_height * static_cast<float>(std::max(min_lines, 1));
  frame.SetSize({frame.Size().x, room + std::max(text.PreferredHeight(), lines)});
}

void NovelMessageWindow::OnInit() {
  const auto wire = [this](const OptionalHandle<Button>& button, void (NovelMessageWindow::*tap)()) {
    if (button) button->on_click.Add({this, tap});
  };
  wire(close_button, &NovelMessageWindow::OnTapCloseWindow);
  wire(backlog_button, &NovelMessageWindow::OnTapBackLog);
  if (skip_button) skip_button->on_click.Add({this, [this] { OnTapSkip(!Engine().Player().IsAutoAdvance()); }});
  if (auto_button) auto_button->on_click.Add({this, [this] { OnTapAuto(0); }});
  ClearPage();
}

void NovelMessageWindow::ShowPage(const NovelPage& page) {
  // Zero before the new text goes in, so the page starts empty and is typed out by
  // OnLateUpdateWindow.
  text->visible_characters = 0;
  text->SetText(page.text);
  if (name_text) name_text->SetText(page.speaker_name);
  if (name_plate) name_plate->SetActive(!page.speaker_name.empty());
  // A window that the user has hidden stays hidden when the next page comes.
  window->SetActive(!Engine().IsWindowHidden());
  // Has to follow SetText, since the height is measured from the new text.
  if (fits_text) FitWindowToText(*window, *text, min_lines);
}

void NovelMessageWindow::ClearPage() {
  text->SetText({});
  if (name_plate) name_plate->SetActive(false);
  if (cursor) cursor->SetActive(false);
  window->SetActive(false);
}

void NovelMessageWindow::OnLateUpdateWindow() {
  const NovelPlayer& player = Engine().Player();
  // Outside a page the player reports 0 shown characters, so the text is left alone then.
  if (player.GetState() != NovelPlayer::State::Page) return;
  text->visible_characters = player.ShownCharacters();
  text->OnFieldsChanged();
  if (cursor) cursor->SetActive(player.IsPageComplete());
}

void NovelMessageWindow::OnTapCloseWindow() { Engine().SetWindowHidden(true); }

void NovelMessageWindow::OnTapBackLog() { Engine().OpenBacklog(); }

void NovelMessageWindow::OnTapSkip(bool) { OnTapAuto(0); }

// Switches auto advance on or off in the player; the skip button ends up here as well.
void NovelMessageWindow::OnTapAuto(int) {
  NovelPlayer& player = Engine().Player();
  player.SetAutoAdvance(!player.IsAutoAdvance());
}

void NovelSelection::ShowOptions(const std::vector<std::string>& options) {
  Clear();
  if (backing) backing->SetActive(!options.empty());
  for (int index = 0; index < std::ssize(options); ++index) {
    GameObject* option = option_template.Instantiate(content.get());
    if (!option) return;
    option->SetName(fmt::format("Option{}", index + 1));
    if (auto* label = option->GetComponentInChildren<RichText>()) label->SetText(options[index]);
    if (auto* button = option->GetComponent<Button>()) {
      // The index is captured by value, so each button passes on its own position, counted from 0,
      // while the object names count from 1.
      button->on_click.Add({this, [this, index] { engine->Choose(index); }});
    }
  }
}

void NovelSelection::Clear() {
  // Removes whatever is under the content object, so nothing permanent may be placed there.
  content->DestroyChildren();
  if (backing) backing->SetActive(false);
}

void NovelBacklogRow::Init(const NovelBacklogEntry& entry) {
  // The row keeps its own copy, because the click handler below reads it long after the caller's
  // entry may have gone.
  entry_ = entry;
  text->SetText(entry.text);
  if (name_text) name_text->SetText(entry.speaker_name);
  if (sound_icon) sound_icon->SetActive(!entry.voices.empty());
  if (button) {
    button->on_click.Add({this, [this] { OnClicked(entry_.voices.empty() ? std::string() : entry_.voices.front()); }});
  }
}

void NovelBacklogRow::OnClicked(const std::string&) {}

void NovelBacklog::OnCreate() {
  if (close_button) close_button->on_click.Add({this, &NovelBacklog::Close});
  root->SetActive(false);
}

void NovelBacklog::Open(const std::vector<NovelBacklogEntry>& entries) {
  // The rows are rebuilt at each opening, so they match the entries handed in.
  content->DestroyChildren();
  for (const NovelBacklogEntry& entry : entries) {
    if (auto* row = row_template.Instantiate<NovelBacklogRow>(content.get())) row->Init(entry);
  }
  root->SetActive(true);
  // The player adds new pages at the end, so the bottom of the list is the latest one.
  list->ScrollToBottom();
}

void NovelBacklog::Close() { root->SetActive(false); }

}  // namespace hexwatch

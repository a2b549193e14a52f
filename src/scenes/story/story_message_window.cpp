/*
 * Extends the player's message window, its backlog rows and its page cursor. Taps mostly change
 * shared state: the player's auto advance, the global time scale, and the flags vtuberDisp (the
 * viewer's choice) and menuOff (hidden for now). OnLateUpdateWindow turns that state and the
 * scenario's parameters into what is on screen, once the starter has finished loading. The backlog
 * rows size themselves to their text and close the backlog on a tap, while the cursor swings
 * between two points by chaining tweens.
 */
#include "scenes/story/story_message_window.h"

#include "engine/motion/tweens.h"
#include "engine/render/effects/screen_ripple.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "scenes/story/story_engine_controller.h"

namespace hexwatch {
namespace {

constexpr double kAutoIconSeconds = 0.5;
constexpr int kBacklogLevels = 3;

void SetSprite(const OptionalHandle<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace

StoryEngineStarter& quorinAdvMesWindow::Starter() const { return advController->AdvEngineStarter(); }

void quorinAdvMesWindow::OnInit() {
  NovelMessageWindow::OnInit();
  if (exit_button) exit_button->on_click.Add({this, &quorinAdvMesWindow::onTapExit});
  if (vtuber_button) vtuber_button->on_click.Add({this, [this] { vtuberOnOff(true); }});
  // OnLateUpdateWindow looks the layer up again, and retries each frame until it exists.
  vtuber = nullptr;
  ShowVTuberButton();
  ShowAutoIcon();
}

void quorinAdvMesWindow::OnWindowOn() {
  if (Engine().IsBacklogShown()) turnOnVTuber();
  if (Engine().Player().IsAutoAdvance()) {
    timeNow = Time::Now();
    autoAnim = 0;
  }
  ShowAutoIcon();
}

void quorinAdvMesWindow::ShowAutoIcon() {
  SetSprite(autoStatus, Engine().Player().IsAutoAdvance() ? autoPlay[autoAnim] : autoOff);
}

// The button shows what its next tap will do.
void quorinAdvMesWindow::ShowVTuberButton() { SetSprite(vTuberButton, vtuberDisp ? vtuberOff : vtuberOn); }

// From scale 1 with auto off, a tap sets scale 10 and OnTapAuto turns auto on; the next tap sets
// scale 1 and OnTapAuto turns auto off. The exact comparison works because the scale is set from
// the same constant.
void quorinAdvMesWindow::OnTapSkip(bool) {
  Time::SetScale(Time::Scale() == kSkipScale ? 1 : kSkipScale);
  OnTapAuto(0);
}

void quorinAdvMesWindow::OnTapAuto(int) {
  NovelPlayer& player = Engine().Player();
  LOG_INFO("On Tap Auto {}", player.IsAutoAdvance());
  if (player.IsAutoAdvance()) {
    player.SetAutoAdvance(false);
    // Skipping depends on auto advance, so stopping auto must also end the tenfold speed.
    Time::SetScale(1);
  } else {
    player.SetAutoAdvance(true);
    timeNow = Time::Now();
    autoAnim = 0;
  }
  ShowAutoIcon();
}

// A choice ends a skip but leaves plain auto advance running. OnTapAuto is a toggle, so this
// relies on auto being on whenever the skip scale is set.
void quorinAdvMesWindow::OnSelectionBegin() {
  if (Time::Scale() != kSkipScale) return;
  Time::SetScale(1);
  OnTapAuto(0);
}

void quorinAdvMesWindow::OnTapBackLog() {
  NovelMessageWindow::OnTapBackLog();
  if (AlwaysButton) AlwaysButton->SetActive(false);
  turnOffVTuber();
}

void quorinAdvMesWindow::OnTapCloseWindow() {
  NovelMessageWindow::OnTapCloseWindow();
  if (AlwaysButton) AlwaysButton->SetActive(false);
  turnOffVTuber();
}

NovelLayer* quorinAdvMesWindow::FindVTuber() const { return Engine().FindLayer("vtuber"); }

// Leaves vtuberDisp alone, so that turnOnVTuber can restore what the viewer had chosen.
void quorinAdvMesWindow::turnOffVTuber() {
  if (NovelLayer* layer = FindVTuber()) {
    layer->object().SetLayer(kHiddenLayer);
    layer->object().SetActive(false);
  }
  menuOff = true;
}

void quorinAdvMesWindow::turnOnVTuber() {
  NovelLayer* layer = FindVTuber();
  if (layer && vtuberDisp) {
    layer->object().SetLayer(kShownLayer);
    layer->object().SetActive(true);
  }
  if (AlwaysButton) AlwaysButton->SetActive(true);
  menuOff = false;
}

// The argument is ignored: each call flips the choice, unless the scenario forces the overlay. The
// layer itself follows in OnLateUpdateWindow.
void quorinAdvMesWindow::vtuberOnOff(bool) {
  if (Engine().Player().Get<bool>("sysVTuberForce").value_or(false)) return;
  vtuberDisp = !vtuberDisp;
  ShowVTuberButton();
}

void quorinAdvMesWindow::onTapExit() { Engine().EndScenario(); }

void quorinAdvMesWindow::StartRipple() {
  NovelPlayer& player = Engine().Player();
  const int x = player.Get<int>("sysRippleX").value_or(0);
  const int y = player.Get<int>("sysRippleY").value_or(0);
  const int row = player.Get<int>("sysRippleType").value_or(0);
  // Cleared before the early returns, or a request with a bad type would be taken up and logged
  // again every frame.
  player.Set("sysRippleOn", false);
  if (row < 0 || row >= kRippleRows) {
    LOG_WARNING("there is no ripple of type {}", row);
    return;
  }
  ScreenRipple* ripple = spriteCamera ? spriteCamera->GetComponent<ScreenRipple>() : nullptr;
  if (!ripple) return;
  const RippleRow& settings = rippleParams[row];
  ripple->wave_time = settings[0];
  ripple->inner_radius = settings[1];
  ripple->outer_radius = settings[2];
  ripple->wave_scale = settings[3];
  ripple->wave_speed = settings[4];
  ripple->wave_frequency = settings[5];
  ripple->circle_scale = {settings[6], 1};
  ripple->StartRipple({static_cast<float>(x), static_cast<float>(y)});
}

void quorinAdvMesWindow::OnLateUpdateWindow() {
  if (advController && Starter().FinishLoadAll()) {
    NovelPlayer& player = Engine().Player();
    if (!vtuber) vtuber = FindVTuber();
    if (vtuber) {
      if (player.Get<bool>("sysVTuberForce").value_or(false)) {
        // Forcing overwrites the viewer's choice, so the overlay stays on after the force ends,
        // until the next tap.
        vtuberDisp = true;
        ShowVTuberButton();
      }
      const bool shown = vtuberDisp && !menuOff;
      vtuber->object().SetLayer(shown ? kShownLayer : kHiddenLayer);
      vtuber->object().SetActive(shown);
    }
    // Runs before the menu is updated: turnOnVTuber shows the menu unconditionally, and the next
    // statement hides it again if the story is idle or at a choice.
    if (menuOff && !Engine().IsWindowHidden() && !Engine().IsBacklogShown()) turnOnVTuber();
    // An idle story shows nothing that could be in the way.
    // The options of a choice take the menu's place.
    if (AlwaysButton)
      AlwaysButton->SetActive(!menuOff && player.IsRunning() && player.GetState() != NovelPlayer::State::Choice);
    if (player.Get<bool>("sysRippleOn").value_or(false)) StartRipple();
    if (player.IsAutoAdvance() && Time::Now() - timeNow > kAutoIconSeconds) {
      autoAnim = (autoAnim + 1) % 3;
      timeNow = Time::Now();
      ShowAutoIcon();
    }
  }
  NovelMessageWindow::OnLateUpdateWindow();
}

void quorinBacklog::Init(const NovelBacklogEntry& entry) {
  // Climbs at most three parents and stops early at a root; OnClicked searches for the backlog
  // from there.
  GameObject* above = &object();
  for (int level = 0; level < kBacklogLevels && above->parent(); ++level) above = above->parent();
  objBacklog = above;
  entry_ = entry;
  if (several_texts_per_page) {
    const float old_height = text->transform().Size().y;
    text->SetText(entry.text);
    const float preferred = text->PreferredHeight();
    text->transform().SetSize({text->transform().Size().x, preferred});
    // The text's growth is converted from its own units to the row's. If the text grows from 40 to
    // 100 at scale 0.5 in a row of scale 1, the row gains 30. A row scale of zero uses the ratio
    // 1, which avoids a division by zero.
    const float text_scale = text->transform().WorldMatrix()[1][1];
    const float row_scale = transform().WorldMatrix()[1][1];
    const Vec2 size = transform().Size();
    transform().SetSize({size.x, size.y + (preferred - old_height) * (row_scale != 0 ? text_scale / row_scale : 1)});
  } else {
    text->SetText(entry.text);
  }
  if (name_text) name_text->SetText(entry.speaker_name);
  if (entry.voices.empty()) {
    if (sound_icon) sound_icon->SetActive(false);
    if (button) button->on_click.Add({this, [this] { OnClicked({}); }});
  } else if (entry.voices.size() == 1 && !several_texts_per_page) {
    if (button) button->on_click.Add({this, [this] { OnClicked(entry_.voices.front()); }});
  } else {
    text->on_link.Add({this, [this](const std::string& link) {
                         OnClickHitArea(link);
                         OnClicked(link);
                       }});
  }
}

void quorinBacklog::OnClickHitArea(const std::string&) { LOG_INFO("OnClickHitArea"); }

// Voices are not played; a tap closes the backlog, whose manager holds the list that holds the rows.
void quorinBacklog::OnClicked(const std::string&) {
  if (!objBacklog) return;
  if (auto* backlog = objBacklog->GetComponentInParent<NovelBacklog>()) backlog->Close();
}

void advCursorAnimation::OnEnable() {
  getupFlag = false;
  zoomFlip = 0;
  if (scaleX == 0) scaleX = 1;
  if (scaleY == 0) scaleY = 1;
  if (!has_home_) {
    // Home is taken only once; taking it on every enable could record a point in mid-bounce and
    // let the cursor drift.
    home_ = transform().Position();
    has_home_ = true;
  }
  transform().SetPosition(home_);
  // A disable on the way back leaves the offset reversed, such as {0, -8, 0}; this makes the first
  // move go up again.
  if (moveAmount.y < 0) moveAmount = -moveAmount;
  Bounce();
}

void advCursorAnimation::OnDisable() {
  // Killed first, so that the tween cannot move the cursor off home afterwards.
  bounce_.Kill();
  if (has_home_) transform().SetPosition(home_);
}

void advCursorAnimation::Bounce() {
  if (!object().IsActiveInHierarchy()) return;
  bounce_ = TweenPosition(object(), transform().Position() + moveAmount, animDuration)
                .SetEase(Ease::InOutSine)
                .OnComplete({this, &advCursorAnimation::OnTweenEnd});
}

void advCursorAnimation::OnTweenEnd() {
  // Must be reversed before Bounce, which adds it to the current position: from y 100 the cursor
  // goes to 108, then back to 100. The chain ends when Bounce finds the object inactive.
  moveAmount = -moveAmount;
  zoomFlip = zoomFlip == 0 ? 1 : 0;
  Bounce();
}

}  // namespace hexwatch

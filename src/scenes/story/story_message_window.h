// The story's own message window and backlog rows, over the scenario player's. The window adds a skip that runs the
// whole game ten times faster with auto advance, an auto icon that turns while auto runs, the "vtuber" overlay that the
// player may hide and a scenario may force, the menu that goes with it, and a screen ripple that scenarios start.
#pragma once

#include <array>
#include <memory>

#include "engine/motion/tween.h"
#include "engine/novel/novel_widgets.h"

namespace hexwatch {

class Image;
class ScreenRipple;
class StoryEngineController;
class StoryEngineStarter;
struct Sprite;

class quorinAdvMesWindow : public NovelMessageWindow {
 public:
  // A row for each value of "sysRippleType": wave time, inner and outer radius, wave scale, speed, frequency and the
  // horizontal circle scale.
  static constexpr int kRippleRows = 3;
  using RippleRow = std::array<float, 7>;
  static constexpr std::array<RippleRow, kRippleRows> kDefaultRipples = {{
      {4.0f, 0.9f, 0.2f, 6.0f, 0.24f, 2.0f, 1.0f},
      {2.0f, 0.4f, 0.2f, 6.0f, 0.24f, 2.0f, 1.0f},
      {3.0f, 0.8f, 0.07f, 6.0f, 0.24f, 2.6f, 2.0f},
  }};
  static constexpr int kShownLayer = 9;
  static constexpr int kHiddenLayer = 0;
  static constexpr float kSkipScale = 10;

  void OnTapCloseWindow() override;
  void OnTapBackLog() override;
  void OnTapSkip(bool is_on) override;
  void OnSelectionBegin() override;
  void OnTapAuto(int place) override;

  void onTapExit();
  void turnOffVTuber();
  void turnOnVTuber();
  void vtuberOnOff(bool is_on_off);
  bool IsVTuberShown() const { return vtuberDisp; }

  OptionalHandle<Image> autoStatus;
  std::shared_ptr<Sprite> autoOff;
  std::array<std::shared_ptr<Sprite>, 3> autoPlay;
  OptionalHandle<GameObject> AlwaysButton;
  OptionalHandle<Image> vTuberButton;
  std::shared_ptr<Sprite> vtuberOn;
  std::shared_ptr<Sprite> vtuberOff;
  OptionalHandle<GameObject> spriteCamera;  // Bears the ScreenRipple.
  Handle<StoryEngineController> advController;
  OptionalHandle<Button> exit_button;
  OptionalHandle<Button> vtuber_button;
  DERIVED_FIELDS(NovelMessageWindow, autoStatus, autoOff, autoPlay, AlwaysButton, vTuberButton, vtuberOn, vtuberOff,
                 spriteCamera, advController, exit_button, vtuber_button)

  std::array<RippleRow, kRippleRows> rippleParams = kDefaultRipples;
  int autoAnim = 0;
  double timeNow = 0;
  bool vtuberDisp = true;
  bool menuOff = false;

 private:
  void OnInit() override;
  void OnLateUpdateWindow() override;
  void OnWindowOn() override;

  StoryEngineStarter& Starter() const;
  void ShowAutoIcon();
  void ShowVTuberButton();
  void StartRipple();
  NovelLayer* FindVTuber() const;

  Handle<NovelLayer> vtuber;
};

class quorinBacklog : public NovelBacklogRow {
 public:
  void Init(const NovelBacklogEntry& entry) override;
  void OnClickHitArea(const std::string& link);
  void OnClicked(const std::string& voiceFileName) override;

  Handle<GameObject> objBacklog;
};

// The bounce of the cursor at the end of a page.
class advCursorAnimation : public Component {
 public:
  void StartMove() {}
  void OnTweenEnd();

  Vec3 moveAmount{0, 8, 0};
  float scaleX = 1;
  float scaleY = 1;
  float animDuration = 0.5f;
  FIELDS(moveAmount, scaleX, scaleY, animDuration)

  bool getupFlag = false;
  int zoomFlip = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { getupFlag = true; }
  void Bounce();

  Vec3 home_;
  bool has_home_ = false;
  Tween bounce_;
};

}  // namespace hexwatch

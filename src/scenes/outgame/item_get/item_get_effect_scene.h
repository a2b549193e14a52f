// The overlay that shows what the player has just received: one icon per item, popping in one after another under a
// title. A tap on the background first shows them all at once and then closes the overlay. Callers add "ItemGetEffect"
// with "MaxNum", "0_ItemID", "0_Num" ... and optionally "TitleIndex", and wait until it is no longer active.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class Button;
class Image;
class LocalizeRichTextUI;
class RichText;

class ItemGetEffectScene : public SceneBase {
 public:
  // One shown item. It owns nothing: the object belongs to the scene.
  class ItemIcon {
   public:
    static constexpr double OPEN_ANIM_TIME = 0.5;

    // The object has the children "ItemIcon", "NameFrame" and "NumFrame", each frame with its text first.
    void Init(GameObject& obj, int item_id, int num);
    void StartAnim();
    void UpdateAnim();
    void EndAnim();
    bool IsOpen() const { return is_open; }
    bool IsEnd() const { return is_end; }
    // The pop-in's scale at `t` seconds: from 0 over about 1.51 to 1.
    static float OpenScale(double t);

    Handle<GameObject> Obj;
    Handle<Image> IconImage;
    Handle<GameObject> NameFrameRectTransform;
    Handle<GameObject> NumFrameRectTransform;
    Handle<RichText> NameText;
    Handle<RichText> NumText;

   private:
    bool is_open = false;
    std::int64_t open_start_time = 0;  // Milliseconds of the step clock.
    bool is_end = false;
  };

  // The slots of the parameters, in order, without those that lack a positive id or count.
  static OrderedMap<int, int> ReadItems(const Params& params);

  void BackgroundClick();

  Handle<GameObject> template_item_obj;
  Handle<GameObject> item_parent_rt;
  Handle<LocalizeRichTextUI> localize_text_mesh;
  Handle<LocalizeRichTextUI> localize_tap_text_mesh;
  Handle<Button> background_button;
  FIELDS(template_item_obj, item_parent_rt, localize_text_mesh, localize_tap_text_mesh, background_button)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool isControlBGM() override { return false; }

  void makeItem();
  void updateAnimation();

  int title_text_index = 0;
  OrderedMap<int, int> param_item_info;
  std::vector<ItemIcon> item_icon_list;
  bool is_animation = false;
  int anim_index = 0;
};

}  // namespace hexwatch

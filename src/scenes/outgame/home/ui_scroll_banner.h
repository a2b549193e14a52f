// The home screen's carousel of rotating banners: equal pages in a sideways scroll view with a mark for each under
// them. Every five seconds it slides on by a page, from the last back to the first; a drag moves it freely and it then
// snaps to the nearest page. A tapped page reports "Banner" with its "BannerID".
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class CustomScrollRect;
class Image;
struct PointerEvent;
struct Sprite;

class UIScrollBanner : public UIBase {
 public:
  enum class Action { Banner };

  static constexpr double END_SCROLL_TIME = 0.5;
  static constexpr double AUTO_INTERVAL_SCROLL_TIME = 5;
  static constexpr double AUTO_SCROLL_TIME = 0.5;

  struct Banner {
    int banner_id = 0;
    Handle<GameObject> object;
    Handle<Image> image;
  };
  struct PageMark {
    Handle<GameObject> object;
    Handle<GameObject> active_mark_image;
  };

  // The page whose mark is lit at the content's x.
  static int MarkPage(float content_x, float page_width);
  // Where an advance from x goes, with n pages.
  static float AutoScrollTarget(float content_x, float page_width, int n);
  // Where a drag that ended at x settles, with n pages; none when it is exactly between two.
  static std::optional<float> EndScrollTarget(float content_x, float page_width, int n);

  void AddBanner(int banner_id, std::shared_ptr<Sprite> image);
  void AllClearBanner();
  void AllPageMarkClear();
  int PageCount() const { return static_cast<int>(banner_list.size()); }
  float ContentX() const;

  Handle<CustomScrollRect> scroll_view;
  Handle<GameObject> page_mark_parent;
  Handle<GameObject> template_banner_object;
  Handle<GameObject> template_page_mark_object;
  Vec2 banner_size;
  Vec2 page_mark_size;
  float page_mark_y = 0;
  float page_mark_distance_width = 0;
  DERIVED_FIELDS(UIBase, scroll_view, page_mark_parent, template_banner_object, template_page_mark_object, banner_size,
                 page_mark_size, page_mark_y, page_mark_distance_width)

 private:
  void uiAwake() override;
  bool uiReady() override;
  void uiUpdate() override;

  void OnBeginDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  void OnBannerClick(int banner_id);
  void updatePageMarkActive();
  void startAutoScroll();
  void startEndScroll();
  void StartSlide(float target, double duration);
  void updateAutoScroll();
  void SetContentX(float x);

  std::vector<Banner> banner_list;
  std::vector<PageMark> page_mark_list;
  double auto_scroll_check_time = 0;
  bool is_auto_scroll = false;
  bool is_end_scroll = false;
  float auto_scroll_start_x = 0;
  float auto_scroll_end_x = 0;
  float auto_scroll_dist_width = 0;
  double auto_scroll_start_time = 0;
  double auto_scroll_end_time = 0;
};

}  // namespace hexwatch

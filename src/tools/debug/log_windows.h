// Two developer windows for text logs. `DebugLogWindow` mirrors the log's lines into a scrolling text, keeping the
// last 101, once something connects it to the log (`Connect`); it hides itself when created. `UITextLog` is a panel
// of rows with a delete button each, a clear-all button and a switch that docks it at the top or the bottom; Shift+L
// opens and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class ScrollView;
class Toggle;

class DebugLogWindow : public Component {
 public:
  static constexpr int kLongestLine = 100;
  static constexpr int kLines = 100;

  void LoggedCb(const std::string& logstr, const std::string& stacktrace, LogLevel type);
  void ButtonOpenClose() {}
  // Starts taking the log's lines.
  void Connect();

  int logcnt = 0;
  Handle<RichText> logText;
  Handle<ScrollView> scrollRect;
  OptionalHandle<GameObject> ShowRoot;
  FIELDS(logcnt, logText, scrollRect, ShowRoot)

 protected:
  void OnCreate() override { object().SetActive(false); }
  void OnDestroy() override;
};

class UITextLog : public UIBase {
 public:
  static constexpr float kLineHeight = 31;

  void AddText(const std::string& text_str);
  void AllClear();
  void ChangeLayout(bool is_top);
  void TopBottomToggleChangeListener(bool is_on) { ChangeLayout(is_on); }
  void DeleteButtonListener(Button& btn);
  static float getTextHeight(const std::string& text);
  size_t RowCount() const { return text_obj_list.size(); }

  Handle<ScrollView> scroll_rect;
  Handle<GameObject> template_text_obj;
  Handle<GameObject> head_panel_rt;
  Handle<Toggle> top_bottom_toggle;
  DERIVED_FIELDS(UIBase, scroll_rect, template_text_obj, head_panel_rt, top_bottom_toggle)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;

  std::vector<Handle<GameObject>> text_obj_list;
};

// The log windows' tool: both windows take every line of the log, and a button writes one.
class LogWindowsTool : public Component {
 public:
  Handle<DebugLogWindow> debug_log_window;
  Handle<UITextLog> text_log;
  Handle<Button> write_button;
  FIELDS(debug_log_window, text_log, write_button)

 protected:
  void OnStart() override;

 private:
  int written_ = 0;
};

}  // namespace hexwatch

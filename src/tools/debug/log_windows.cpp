/*
 * Feeds log lines into two on-screen views and runs the row panel's controls. A written line
 * reaches the scrolling text through LoggedCb and the panel through AddText, both by way of
 * subscriptions to the shared log. The panel clones a hidden template for each text and keeps the
 * clones in text_obj_list, which the delete and clear buttons must keep in step with the scene.
 */
#include "tools/debug/log_windows.h"

#include <algorithm>

#include "engine/core/instances.h"
#include "engine/core/string_utils.h"
#include "engine/core/utf8.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace hexwatch {

void DebugLogWindow::Connect() {
  Shared<Log>().written.Add(
      {this, [this](const LogLine& line) { LoggedCb(std::string(line.Message()), "", line.level); }});
}

// The subscription captures this, so it has to go before the window does.
void DebugLogWindow::OnDestroy() { Shared<Log>().written.RemoveTarget(this); }

void DebugLogWindow::LoggedCb(const std::string& logstr, const std::string&, LogLevel) {
  const std::string line(FirstCharacters(logstr, kLongestLine));
  std::string text = logText->Text();
  // The count starts at 0 and stops at 101, so the 102nd call is the first to drop a line from the
  // top. Text without a line break is emptied whole.
  if (logcnt > kLines) {
    const size_t end = text.find('\n');
    text.erase(0, end == std::string::npos ? text.size() : end + 1);
  } else {
    ++logcnt;
  }
  logText->SetText(text + line + "\n");
  scrollRect->ScrollToBottom();
}

void UITextLog::uiAwake() {
  text_obj_list.clear();
  template_text_obj->SetActive(false);
  top_bottom_toggle->on_changed.Add({this, &UITextLog::TopBottomToggleChangeListener});
  ChangeLayout(false);
  Hide();
}

// Key repeats are ignored, or holding Shift+L would flip the panel open and shut.
void UITextLog::uiUpdate() {
  const bool shift_l = std::ranges::any_of(Input::Keyboard(), [](const KeyboardInput& input) {
    const auto* key = std::get_if<KeyInput>(&input);
    return key && key->key == Key::L && key->shift && !key->repeat;
  });
  if (shift_l) SetShown(!IsShow());
}

void UITextLog::uiButtonClick(Button& button) {
  if (button.object().name() == "AllClearButton") AllClear();
  if (button.object().name() == "CloseButton") Hide();
}

void UITextLog::AllClear() {
  for (const Handle<GameObject>& row : text_obj_list) {
    if (row) row->Destroy();
  }
  text_obj_list.clear();
}

void UITextLog::ChangeLayout(bool is_top) {
  // Without Notify::No the toggle would call back into this method.
  top_bottom_toggle->SetOn(is_top, Notify::No);
  const float edge = is_top ? 1 : 0;
  Transform& head = head_panel_rt->transform();
  Transform& list = scroll_rect->transform();
  for (Transform* part : {&head, &list}) part->SetAnchors({0, edge}, {1, edge});
  // Either way the head sits 290 above the list: -40 against -330 at the top, 540 against 250 at
  // the bottom.
  head.SetAnchoredPosition({0, is_top ? -40.0f : 540.0f});
  list.SetAnchoredPosition({0, is_top ? -330.0f : 250.0f});
}

void UITextLog::AddText(const std::string& text_str) {
  GameObject& row = template_text_obj->Clone(scroll_rect->content.get());
  row.SetName("Log");
  row.GetComponentInChildren<RichText>()->SetText(text_str);
  Transform& rect = row.transform();
  rect.SetSize({rect.Size().x, getTextHeight(text_str)});
  Button* remove = row.GetComponentInChildren<Button>();
  remove->on_click.Add({this, [this, remove] { DeleteButtonListener(*remove); }});
  row.SetActive(true);
  text_obj_list.emplace_back(&row);
}

// Two lines give (2 + 1) * 31 + 10 = 103; a single line gets a fixed 60.
float UITextLog::getTextHeight(const std::string& text) {
  const size_t lines = Split(text, '\n').size();
  return lines > 1 ? static_cast<float>(lines + 1) * kLineHeight + 10 : 60;
}

void UITextLog::DeleteButtonListener(Button& btn) {
  // The button has to be a direct child of its row, as its parent is what gets destroyed.
  GameObject* row = btn.object().parent();
  std::erase_if(text_obj_list, [&](const Handle<GameObject>& entry) { return entry.get() == row || !entry; });
  row->Destroy();
}

void LogWindowsTool::OnStart() {
  debug_log_window->object().SetActive(true);
  debug_log_window->Connect();
  Shared<Log>().written.Add({this, [this](const LogLine& line) {
                               if (text_log) text_log->AddText(std::string(line.Message()));
                             }});
  write_button->on_click.Add({this, [this] { LOG_INFO("A line from the tool, number {}", ++written_); }});
}

}  // namespace hexwatch

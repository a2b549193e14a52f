/*
 * Fills one row of the announcement list and turns a tap on it into a "Select" action. Init copies
 * the announcement into the row, and that copy later supplies the "ID" of the tap and the result
 * of Data().
 */
#include "scenes/outgame/announce/ui_announce_item.h"

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {
namespace {

constexpr std::string_view kDateFormat = "MM/dd";

std::string TitleIn(const ApiResponseMasterAnnounce& data, UserSettingData::Language language) {
  using enum UserSettingData::Language;
  // A language other than these three gets an empty title rather than another language's.
  return language == JP ? data.title_ja : language == EN ? data.title_en : language == CN ? data.title_zh : "";
}

// An open start, or one that is not a date, shows no day.
std::string StartDay(const ApiResponseMasterAnnounce& data) {
  const std::optional<DateTime> start = Util::ConvDateTimeParse_UTC(data.valid_period_start);
  // Parsed as UTC but printed in local time: a start at 20:00 UTC on 1 March reads 03/02 at UTC+9.
  return start ? Util::ConvDateTimeString_Local(*start, kDateFormat) : "";
}

}  // namespace

void UIAnnounceItem::Init(int idx, const ApiResponseMasterAnnounce& data) {
  param_announce_data = data;
  index = idx;
  const std::string title = TitleIn(data, UserDataManager::GetSettingData().language);
  for (RichText* text : title_texts) text->SetText(title);
  const std::string day = StartDay(data);
  for (RichText* text : date_texts) text->SetText(day);
  SetActive(false);
}

void UIAnnounceItem::SetActive(bool active) { active_object->SetActive(active); }

void UIAnnounceItem::uiButtonClick(Button& button) {
  if (button.name() == "Button") CallAction(Action::Select, {{"ID", param_announce_data.id}});
}

}  // namespace hexwatch

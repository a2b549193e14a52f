/*
 * Lets a running scenario ask for the hero's name through a panel that is hidden the rest of the
 * time. OnCreate registers the component with the player as its last step, and commands are then
 * sorted by their name. The panel's active state is what holds the scenario: OnWait reads it, so
 * hiding the panel lets the story go on. The confirm button leads to the step that stores the
 * name.
 */
#include "scenes/story/story_receive_message.h"

#include "engine/novel/novel_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "scenes/story/folio_scene.h"

namespace hexwatch {
namespace {

constexpr const char* kPrompt =
    "主人公の名前を入力してください。\n全角10文字以内|Input protagonist's name.\n10 Full-Width Characters or "
    "Less|請輸入主角的名字\n全形10個字以內";
constexpr const char* kLaterNote = "名前は後で変更可能です|You can change the name later.|名字後續仍然可以修改";

}  // namespace

void quorinReceiveMessage::OnCreate() {
  NameInput = inputField->object().parent();
  if (NameInput) NameInput->SetActive(false);
  folioObj = folioScene->GetComponent<FolioScene>();
  if (confirm_button) confirm_button->on_click.Add({this, &quorinReceiveMessage::onClickHandler});
  engine->Player().SetReceiver(this);
}

void quorinReceiveMessage::OnDoCommand(NovelMessage& command) {
  LOG_INFO("来たヨ");
  if (command.name == "DebugLog") return DebugLog(command);
  if (command.name == "InputField") return InputField(command);
  LOG_INFO("Unknown Message:{}", command.name);
}

void quorinReceiveMessage::OnWait(NovelMessage& command) {
  command.wait = command.name == "InputField" && NameInput && NameInput->IsActive();
}

// Closes the panel without storing a name. OnWait looks only at whether it is active, so this ends
// the wait too.
void quorinReceiveMessage::OnAgingInput(NovelMessage& command) {
  if (command.name == "InputField" && NameInput) NameInput->SetActive(false);
}

void quorinReceiveMessage::DebugLog(NovelMessage& command) { LOG_INFO("{}", command.Arg(0)); }

void quorinReceiveMessage::SetInfoText(const char* child, const char* text) {
  GameObject* found = NameInput->Find(child);
  RichText* shown = found ? found->GetComponent<RichText>() : nullptr;
  if (shown) shown->SetText(folioObj ? folioObj->getLocalizeString(text) : std::string());
}

void quorinReceiveMessage::InputField(NovelMessage& command) {
  LOG_INFO("Input Field 生成したよ {}", command.Arg(0));
  // Kept until the confirm click, which brings no parameter name of its own.
  folioArg2 = command.Arg(0);
  if (!NameInput) return;
  NameInput->SetActive(true);
  SetInfoText("Text_Info_001", kPrompt);
  SetInfoText("Text_Info_002", kLaterNote);
  inputField->on_end_edit.Clear();
}

// An empty field leaves the panel open, and so the scenario waiting.
void quorinReceiveMessage::onClickHandler() {
  if (!inputField->Text().empty()) OnEndEditinputField(inputField->Text());
}

void quorinReceiveMessage::OnEndEditinputField(const std::string& text) {
  LOG_INFO("名前設定: {}", text);
  if (text.empty()) {
    LOG_INFO("エラーだよ");
    return;
  }
  // A failed Set is only logged: the scene still gets the name and the panel still closes.
  if (!engine->Player().Set(folioArg2, text)) LOG_ERROR("{}is not found", folioArg2);
  if (folioObj) folioObj->strHeroName = text;
  if (NameInput) NameInput->SetActive(false);
}

}  // namespace hexwatch

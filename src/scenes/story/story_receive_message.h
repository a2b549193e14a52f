// Takes the messages that scenarios send to the game. "DebugLog" writes its text to the log; "InputField" asks for the
// hero's name, keeps the scenario waiting until one is given, and stores it in the parameter that the message names
// and in the story scene, which saves it at its end.
#pragma once

#include <string>

#include "engine/novel/novel_player.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class FolioScene;
class InputField;
class NovelEngine;
class RichText;

class quorinReceiveMessage : public Component, public NovelReceiver {
 public:
  void OnDoCommand(NovelMessage& command) override;
  void OnWait(NovelMessage& command) override;
  void OnAgingInput(NovelMessage& command) override;

  void DebugLog(NovelMessage& command);
  void InputField(NovelMessage& command);
  void onClickHandler();
  void OnEndEditinputField(const std::string& text);

  Handle<NovelEngine> engine;
  Handle<hexwatch::InputField> inputField;
  Handle<GameObject> folioScene;
  OptionalHandle<Button> confirm_button;
  FIELDS(engine, inputField, folioScene, confirm_button)

  Handle<GameObject> NameInput;
  Handle<FolioScene> folioObj;
  std::string folioArg2;

 private:
  void OnCreate() override;
  void SetInfoText(const char* child, const char* text);
};

}  // namespace hexwatch

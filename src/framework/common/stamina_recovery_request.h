// What a scene does when the player confirms the stamina window: it pays with gems (item 1) or uses a stamina item,
// and then waits for the answer, so that the window can show what is held now. Step it once a step.
#pragma once

#include <string_view>

namespace hexwatch {

class Params;
class UIBase;

class StaminaRecoveryRequest {
 public:
  // Does nothing while one is under way.
  void Start(int use_item, int use_count);
  // What a host does with the window's actions: "Close" hides it, "OK" with "UseItemID" and "UseNum" starts.
  void OnWindowAction(UIBase& window, std::string_view action, const Params& params);
  bool IsRunning() const { return running_; }
  // Answers true once, in the step after the answer has come.
  bool Update();

 private:
  bool running_ = false;
  bool answered_ = false;
};

}  // namespace hexwatch

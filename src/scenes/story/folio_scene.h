// The scene "Folio" plays one story scenario. Changed to with "next_scene_name", it is a full scene: it plays the
// common scene's kept label, fades in, and at the end fades out and changes to that scene ("Home" unless given).
// Added with "scenariokey", it is an overlay: it plays that label without fades and ends itself, except for
// "interact_base", which never ends by itself. Over a battle it passes one number each way through its mailboxes.
//
// At its end it stores the hero's name and sends it to the server, even when it has not changed.
#pragma once

#include <optional>
#include <string>

#include "framework/scene/scene_base.h"
#include "framework/scene/story_mailbox.h"

namespace hexwatch {

class NovelEngine;
class RichText;
class StoryEngineController;
class StoryEngineStarter;

class FolioScene : public SceneBase, public StoryMailbox {
 public:
  static constexpr const char* kTag = "FolioAdvEngineController";
  static constexpr const char* kInteractLabel = "interact_base";
  static constexpr const char* kPrologueLabel = "main_000_010";
  static constexpr const char* kDefaultHeroName = "ガイア";

  enum class EndStat { START = 0, SAVING = 10, DONE = 99 };

  void setFolioTo(int value) {
    folioTo = value;
    folioToCom = true;
  }
  bool isFolioTo() const { return folioToCom; }
  int getFolioFrom() override {
    folioFromCom = false;
    return folioFrom;
  }
  bool isFolioFrom() const override { return folioFromCom; }
  bool IsOverlay() const { return kickScenario.has_value(); }
  const std::string& StartLabel() const;
  // Over a battle: the window begins `overlay_window_left` from the left, keeping its right edge.
  void MakeRoomOverBattle();

  void setTextResources(const std::string& locationName);
  // The part of a "ja|en|zh" text in the language of the moment.
  std::string getLocalizeString(const std::string& labelText) const;

  std::string scenarioLabel;
  std::string strPlayerName;
  std::string strHeroName;
  std::string strFirstPerson;
  int numLang = 1;
  OptionalHandle<RichText> locText;
  bool showDebug = false;
  Handle<GameObject> mMesWinManager;
  Handle<StoryEngineController> advController;
  // Where the normal and the cinema menu containers move along x when the scenario puts the menu aside.
  float normal_menu_shift = 0;
  float cinema_menu_shift = 0;
  // Over a battle, how far from the screen's left edge the message window begins, so that it leaves the information
  // of the unit in hand free; 0 keeps it where it is.
  float overlay_window_left = 0;
  FIELDS(locText, showDebug, mMesWinManager, advController, normal_menu_shift, cinema_menu_shift, overlay_window_left)

  OptionalHandle<GameObject> mContainerCinema;
  OptionalHandle<GameObject> mContainerNormal;
  int folioTo = 0;
  bool folioToCom = false;
  int folioFrom = 0;
  bool folioFromCom = false;
  Handle<StoryEngineStarter> advEngineStarter;
  Handle<NovelEngine> advEngine;
  std::string next_scene_name = scene_name::kHome;
  std::string oldHeroName;
  std::optional<std::string> kickScenario;
  bool isEngineStart = false;
  std::string readyState = "start";
  EndStat endStat = EndStat::START;

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  void destroyScene() override;
  bool isControlBGM() override { return false; }

  void setLanguage(const std::string& name);
  void setPlayerNames();
  void setupUserData();
  void SceneLoadReady();
  void onComplete();
  void OnPageStart() { setTextResources({}); }
  Routine savePlayerData();
  void WireEngine();
};

}  // namespace hexwatch

// The developer tools: `tool NAME` has the game open that tool as `hexwatch --tool NAME` does. A running game is ended
// first, and the next step starts it again on the same files.
#include "play/driver/playthrough.h"
#include "play/driver/script.h"
#include "play/driver/vocabulary.h"
#include "tools/tool_list.h"

namespace hexwatch::play {

void AddToolWords(Vocabulary& vocabulary) {
  vocabulary.commands["tool"] = [](Playthrough& play, Words& words) {
    const std::string name = words.Take();
    if (!FindTool(name)) throw ScriptFailure("there is no tool " + name);
    play.StopGame();
    play.tool = name;
  };
}

}  // namespace hexwatch::play

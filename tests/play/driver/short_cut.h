// A way into the game for scripts that are not about its first screens.
#pragma once

#include "data/master/story_masters.h"

namespace hexwatch::play {

class Playthrough;
class Words;

// Steps until no request and no asset load is under way.
void AwaitTransfers(Playthrough& play);

// Starts the game without a first scene, logs in and loads what a battle and its result need. There is no bulk
// download, so it is much quicker than the title.
void StartPastTitle(Playthrough& play);

// Ends every scene but "Common", behind an open fade.
void CloseScenes(Playthrough& play);
// Reads a chapter's id, logging in first if the game has not started, and closes the open scenes.
StoryChapterData TakeChapter(Playthrough& play, Words& words);
// Leaves what the stage selection leaves for a sortie: the chapter, the party number, the guest party of that id (0 for
// none) and the four-star flag. The supporter is forgotten.
void HandOverChapter(const StoryChapterData& chapter, int party, int guests, bool challenge);
// Borrows the first supporter that the server offers.
void ChooseSupporter(Playthrough& play);

}  // namespace hexwatch::play

// A way into the game for scripts that are not about its first screens.
#pragma once

namespace hexwatch::play {

class Playthrough;

// Steps until no request and no asset load is under way.
void AwaitTransfers(Playthrough& play);

// Starts the game without a first scene, logs in and loads what a battle and its result need. There is no bulk
// download, so it is much quicker than the title.
void StartPastTitle(Playthrough& play);

// Ends every scene but "Common", behind an open fade.
void CloseScenes(Playthrough& play);

}  // namespace hexwatch::play

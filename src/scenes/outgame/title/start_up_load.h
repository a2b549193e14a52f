// What the title's start-up load shares with whoever enters the game without the title.
#pragma once

namespace hexwatch {

// Starts loading the masters that come as files of the catalogue.
void LoadMasterFiles();

}  // namespace hexwatch

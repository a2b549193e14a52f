// What the game assumes of a player who has not yet chosen anything.
#pragma once

#include <string>

namespace hexwatch {

// Takes the device's language if none is saved, and answers whether it did.
bool ChooseFirstLanguage();
// How the hero speaks of themselves in the saved language.
std::string UsualFirstPerson();

}  // namespace hexwatch

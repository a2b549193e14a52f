// Whether the screen is whole when its picture is taken: no fade over it, and no dimming without what it dims for.
#pragma once

#include <string>
#include <vector>

namespace hexwatch::play {

// What lies over the whole screen: the screen fade while it runs or keeps the screen hidden, and a plain layer of
// colour that dims the whole screen with nothing drawn over it. A dialog dims the screen behind it on purpose and
// stands over its dimming, so that is the screen the picture means; a dimming left behind when its dialog has gone, or
// a fade to black with nothing on it, is not.
std::vector<std::string> FadesOverScreen();

}  // namespace hexwatch::play

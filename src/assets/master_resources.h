// Lets MasterDataManager hand the story's pictures and the battle's files on to their holders in this layer. The
// common scene does this when it is made, as does anything else that starts the asset loader without it.
#pragma once

namespace hexwatch {

void ProvideMasterResources();

}  // namespace hexwatch

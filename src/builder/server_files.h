// What the server takes as it stands: content/server/NAME.yaml becomes masters/NAME.json, and
// content/pages is copied to pages/, its drawings as PNG.
#pragma once

namespace hexwatch {

class Build;

void BuildServerFiles(Build& build);

}  // namespace hexwatch

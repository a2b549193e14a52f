// Layouts go from content/layouts/PATH.yaml to the resource layouts/PATH. They are checked by the
// engine itself, which builds each one from the finished resources without waking it.
#pragma once

namespace hexwatch {

class Build;

void BuildLayouts(Build& build);

// Needs the output folder written.
void CheckLayouts(Build& build);

}  // namespace hexwatch

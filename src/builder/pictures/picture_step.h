// Publishes the drawings of content/art: those in atlases/, pictures/ and catalogue/ by where they
// lie, and any drawing as a pictures.yaml says. docs/content.md describes both.
#pragma once

namespace hexwatch {

class Build;

void BuildPictures(Build& build);

}  // namespace hexwatch

// What a story scene played over another scene hands back to it: one number at a time, with a flag that says one has
// come. The story scene implements it, so that scenes of a lower layer can read it without knowing that scene.
#pragma once

namespace hexwatch {

class StoryMailbox {
 public:
  virtual bool isFolioFrom() const = 0;
  // The number, which also takes it out of the box.
  virtual int getFolioFrom() = 0;

 protected:
  ~StoryMailbox() = default;
};

}  // namespace hexwatch

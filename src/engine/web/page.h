// One parsed HTML document with its style sheets and pictures. It fetches nothing itself: it takes what it is given and
// names what it still lacks. Scripts are never run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/web/page_drawing.h"

namespace hexwatch {

// The bytes of style sheets and pictures by absolute address; empty for one that could not be had.
using PageFiles = std::map<std::string, std::string>;

class Page {
 public:
  Page(std::string address, const std::string& html, const PageFiles& files);
  ~Page();

  const std::string& Address() const;
  // What the page asks for that was not among its files.
  const std::vector<std::string>& MissingFiles() const;

  // Lays the page out for a view of that size, in page pixels.
  PageDrawing LayOut(int width, int height);

  // These two read the latest layout.
  std::optional<std::string> LinkAt(int x, int y) const;
  std::optional<int> TopOfElement(const std::string& id) const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

}  // namespace hexwatch

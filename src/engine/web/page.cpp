/*
 * Parses HTML once and turns it into a list of drawing marks for whatever view size is asked. The
 * constructor builds the litehtml tree, which calls back into the host for fonts and files, and
 * the host notes the addresses it lacks. LayOut then renders and draws that tree into the host and
 * takes the result away. LinkAt and TopOfElement read positions from the same tree, so they depend
 * on an earlier LayOut.
 */
#include "engine/web/page.h"

#include <algorithm>

#include "engine/web/page_host.h"

namespace hexwatch {
namespace {

// How elements look before the page's own style sheets have their say.
constexpr const char* kBaseStyle = R"css(
  head, meta, title, link, style, script, template { display: none }
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, form, center, figure, figcaption,
  header, footer, main, nav, section, article, aside, address { display: block }
  html { width: 100%; height: 100%; position: relative }
  body { margin: 16px }
  p, ul, ol, dl, pre { margin: 1em 0 }
  blockquote, figure { margin: 1em 2em }
  h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
  h1 { font-size: 2em; margin: 0.67em 0 }
  h2 { font-size: 1.5em; margin: 0.83em 0 }
  h3 { font-size: 1.17em; margin: 1em 0 }
  h4, h5, h6 { margin: 1.33em 0 }
  i, em, cite { font-style: italic }
  small { font-size: 0.83em }
  u, a[href] { text-decoration: underline }
  s, del { text-decoration: line-through }
  a[href] { color: #1a5fb4 }
  center, th, caption { text-align: center }
  pre { white-space: pre-wrap }
  br { display: inline-block }
  img { display: inline-block }
  hr { margin: 0.5em 0; border-top: 1px solid #999 }
  ul, ol { padding-left: 2em }
  ul { list-style-type: disc }
  ol { list-style-type: decimal }
  li { display: list-item }
  dd { margin-left: 2em }
  table { display: table; border-collapse: separate; border-spacing: 2px }
  caption { display: table-caption }
  thead { display: table-header-group; vertical-align: middle }
  tbody { display: table-row-group; vertical-align: middle }
  tfoot { display: table-footer-group; vertical-align: middle }
  tr { display: table-row; vertical-align: inherit }
  td, th { display: table-cell; vertical-align: inherit; padding: 1px }
)css";

}  // namespace

// The tree is given pointers to the host and the context, so both are declared before it: members
// are built in this order and destroyed in reverse.
struct Page::Document {
  Document(std::string address, const std::string& html, const PageFiles& files) : host(std::move(address), files) {
    // The base style has to be in the context before the tree is created, because litehtml applies
    // it while building the elements.
    context.load_master_stylesheet(kBaseStyle);
    tree = litehtml::document::createFromUTF8(html.c_str(), &host, &context);
  }

  PageHost host;
  litehtml::context context;
  litehtml::document::ptr tree;
};

Page::Page(std::string address, const std::string& html, const PageFiles& files)
    : document_(std::make_unique<Document>(std::move(address), html, files)) {}

Page::~Page() = default;

const std::string& Page::Address() const { return document_->host.Address(); }

const std::vector<std::string>& Page::MissingFiles() const { return document_->host.MissingFiles(); }

PageDrawing Page::LayOut(int width, int height) {
  auto& [host, context, tree] = *document_;
  host.SetViewSize(width, height);
  // Media queries were first judged at parsing, before there was a view size, so they are judged
  // again now that the host can report one.
  tree->media_changed();
  tree->render(width);

  // A page shorter than the view still fills it: a 300 pixel page in a 600 pixel view gives a
  // drawing 600 high.
  const litehtml::position whole(0, 0, width, std::max(height, tree->height()));
  tree->draw(0, 0, 0, &whole);
  PageDrawing drawing = host.TakeDrawing();
  drawing.height = whole.height;
  return drawing;
}

std::optional<std::string> Page::LinkAt(int x, int y) const {
  const auto root = document_->tree->root();
  // The search starts at the element under the point and climbs, so a hit on bold text inside a
  // link still finds the link around it.
  for (auto element = root->get_element_by_point(x, y, x, y); element; element = element->parent()) {
    const char* link = element->get_attr("href");
    // Other elements, such as `link`, can carry an href too, hence the check of the tag.
    if (link != nullptr && std::string_view(element->get_tagName()) == "a") return link;
  }
  return std::nullopt;
}

std::optional<int> Page::TopOfElement(const std::string& id) const {
  // Where an id is repeated, the first match in the list wins.
  for (const auto& element : document_->tree->root()->select_all("[id]")) {
    if (element->get_attr("id") == id) return element->get_placement().y;
  }
  return std::nullopt;
}

}  // namespace hexwatch

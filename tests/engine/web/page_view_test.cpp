/*
 * Loads pages from a local content server into a page view and checks the pixels, the plain text,
 * the scroll position and the events that result. The fixture writes every event into one list
 * with a label in front, so a test can compare kinds and order together. Loading takes many steps,
 * so a test waits for the progress to reach 100 before it looks at the page.
 */
#include "engine/web/page_view.h"

#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/web/page_address.h"
#include "support/content_server.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class PageViewTest : public DrawingTest {
 protected:
  // The view is 1000 by 800 pixels at zoom 2, so it shows 500 by 400 units of the page.
  PageViewTest() {
    Shared<HttpClient>().SetLockstep(true);
    view = &Build("{Canvas: {}, children: [{name: View, anchor: bottom_left, size: [1000, 800]}]}")
                .Find("View")
                ->AddComponent<PageView>();
    view->zoom = 2;
    Record(view->on_message, "message");
    Record(view->on_error, "error");
    Record(view->on_http_error, "status");
    Record(view->on_loaded, "loaded");
    Record(view->on_hooked, "hooked");
  }

  // The server's root address is cut down to "/", which keeps the expected texts the same wherever
  // the server listens. The label is captured by value because the listener outlives this call.
  void Record(Event<const std::string&>& event, std::string label) {
    event.Add({this, [this, label](const std::string& text) {
                 events.push_back(label + " " + ReplaceAll(text, server.RootUrl(), "/"));
               }});
  }
  // A load that fails must reach 100 as well, as the tests of failures wait here too.
  void AwaitPage() {
    ASSERT_TRUE(StepUntil([&] { return view->Progress() == 100; }));
  }
  void Show(const std::string& path, const std::string& html) {
    server.Answer(path, html);
    view->Load(server.RootUrl() + path);
    AwaitPage();
  }
  // The word's place is local to the view and a tap needs a screen position. A word that is not on
  // the page fails at value(). A tap that loads nothing finds the progress still at 100.
  void TapWord(std::string_view word) {
    Tap(view->transform().LocalToWorld({view->FindWord(word).value(), 0}));
    AwaitPage();
  }
  // The colour at a point of the page, while that is not scrolled.
  static Color PageColor(const Bitmap& frame, Vec2 point) { return ColorAt(frame, {2 * point.x, 800 - 2 * point.y}); }

  ContentServer server;
  PageView* view = nullptr;
  std::vector<std::string> events;
};

TEST_F(PageViewTest, DrawsStyleSheetsAndPicturesInsideItsRectangle) {
  // The sheet imports itself, and loading must still come to an end.
  server.Answer("style/site.css",
                "@import url(site.css); body { margin: 0; background: #0000ff } "
                "div { width: 100px; height: 100px; border: 10px solid #ff0000; background: url(tile.png) }");
  server.Answer("style/tile.png", EncodePng(Bitmap(8, 8, {0, 255, 0, 255})));
  Show("page", R"(<link rel="stylesheet" href="style/site.css"><div></div><img src="gone.png">
                  <p style="height: 900px; background: white">)");

  const Bitmap frame = Capture();
  // The box is 120 wide with its border of 10, so 5 is border, 105 is tiled picture and 200 is
  // body. 510 is past the 500 units in view and must stay black. The missing picture raises no
  // event of its own.
  EXPECT_THAT(PageColor(frame, {5, 60}), IsColor(1, 0, 0));
  EXPECT_THAT(PageColor(frame, {105, 105}), IsColor(0, 1, 0));
  EXPECT_THAT(PageColor(frame, {200, 60}), IsColor(0, 0, 1));
  EXPECT_THAT(PageColor(frame, {510, 300}), IsColor(0, 0, 0));
  EXPECT_THAT(events, ElementsAre("loaded /page"));
}

TEST_F(PageViewTest, LinksLeadToPagesMessagesOrTheOwner) {
  server.Answer("docs/two", "Two");
  Show("docs/one", R"(<script>document.write('Scripted')</script><a href="two"><b>Next</b></a>
                      <a href="game:Shop">Buy</a> <a href="mailto:keep@example.com">Write</a> Plain)");
  // The script's text is neither shown nor run.
  EXPECT_EQ(view->PlainText(), "Next Buy Write Plain");
  // Next comes last because it leaves the page that holds the other words. Plain is no link and
  // adds no event.
  for (const char* word : {"Plain", "Buy", "Write", "Next"}) TapWord(word);
  EXPECT_THAT(events,
              ElementsAre("loaded /docs/one", "message Shop", "hooked mailto:keep@example.com", "loaded /docs/two"));

  view->GoBack();
  AwaitPage();
  EXPECT_TRUE(view->FindWord("Next") && view->CanGoForward() && !view->CanGoBack());
  // Loading a page after going back drops the one that lay ahead.
  Show("three", "Three");
  EXPECT_TRUE(view->CanGoBack() && !view->CanGoForward());
}

TEST_F(PageViewTest, ScrollsByDragWheelAndFragmentWithinThePage) {
  Show("long", R"(<body style="margin: 0"><div style="height: 1000px"><a href="#end">Down</a></div>
                  <div id="end" style="height: 500px"><a href="game:end">End</a></div>)");
  // The pointer moves 200 pixels, which at zoom 2 is 100 units of the page.
  Press({500, 100});
  MoveTo({500, 200});
  MoveTo({500, 300});
  Step();
  Release();
  EXPECT_NEAR(view->ScrollOffset(), 100, 1);

  Input::Queue(WheelInput{{0, 30}});
  // Thirty notches up are far more than the 100 scrolled, so the offset must stop at 0.
  Step(kStepsPerSecond * 2);
  EXPECT_EQ(view->ScrollOffset(), 0);

  TapWord("Down");
  // The page is 1500 high with 400 in view, so 1100 is the furthest offset. The fragment at 1000
  // is within that, while 5000 is held to it.
  EXPECT_EQ(view->ScrollOffset(), 1000);
  TapWord("End");
  EXPECT_EQ(events.back(), "message end");
  view->ScrollTo(5000);
  EXPECT_EQ(view->ScrollOffset(), 1100);
}

TEST_F(PageViewTest, JapaneseWrapsButKeepsItsPunctuation) {
  Show("kana", R"(<p style="width: 50px; margin: 0">あいう。えお)");
  // y grows upwards, so less means a lower line. The full stop may not begin a line and draws the
  // character before it down too.
  EXPECT_LT(view->FindWord("う。").value().y, view->FindWord("あ").value().y);
}

TEST_F(PageViewTest, OnlyALocalPageReachesLocalFiles) {
  const Path folder = Device::DataFolder();
  ASSERT_TRUE(WriteFile(folder / "hide.css", "p { display: none }"));
  ASSERT_TRUE(WriteFile(folder / "local.html", R"(<link rel="stylesheet" href="hide.css">Local<p>Hidden)"));
  const std::string local = FileAddress(folder / "local.html");
  Show("remote", fmt::format(R"(<link rel="stylesheet" href="{}"><p><a href="{}">Open</a>)",
                             FileAddress(folder / "hide.css"), local));
  // The sheet in the data folder hides paragraphs, and this link is in one. Finding the word
  // therefore proves that the remote page did not apply it.
  TapWord("Open");
  EXPECT_EQ(events.back(), "hooked " + local);

  view->Load(local);
  AwaitPage();
  // Loaded by the owner, the local page does apply the same sheet, and its paragraph is gone.
  EXPECT_EQ(view->PlainText(), "Local");
}

TEST_F(PageViewTest, FailuresAreReported) {
  view->Load(server.RootUrl() + "nowhere");
  AwaitPage();
  Shared<HttpClient>().SetOffline(true);
  Show("unreachable", "Never");
  // A 404 answer still has a page, so "loaded" follows its status. Without a connection there is
  // only the error.
  EXPECT_THAT(events, ElementsAre("status 404", "loaded /nowhere", StartsWith("error ")));
  EXPECT_EQ(view->PlainText(), "");
}

}  // namespace
}  // namespace hexwatch

/*
 * Drives a web view laid over a placed UI area in the booted common scene and reads the result
 * from the PageView that shows the page. Addresses go in through OpenURL or the dialog's
 * Initialize routine and come back as progress, plain text, or callbacks and log lines gathered in
 * `actions`. Loading is spread over steps, so a test has to step before it looks.
 */
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/web/page_view.h"
#include "framework/web/dialog_webview.h"
#include "framework/web/plugin_webview_wrapper.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WebviewTest : public CommonTest {
 protected:
  WebviewTest() {
    Boot();
    area =
        &Place("{name: Area, anchor: bottom_left, at: [100, 50], size: [800, 600], DialogWebview: {webviewArea: .}}");
  }

  PageView& View() { return *area->GetComponentInChildren<PageView>(); }

  GameObject* area = nullptr;
};

TEST_F(WebviewTest, TheViewCoversItsAreaAlsoAfterAResize) {
  auto& webview = static_cast<PluginWebviewWrapper&>(*WebviewBase::CreateWebviewComponent(*area));
  // Left, top, right and bottom distances on a 1920 by 1080 screen: 1080 - 50 - 600 = 430 above
  // and 1920 - 100 - 800 = 1020 to the right.
  EXPECT_EQ(webview.Margins(), (WebviewMargins{100, 430, 1020, 50}));
  Screen::SetDpi(480);
  // At 480 dpi each margin grows by about 1.47 and is rounded to the nearest whole, so 1020
  // becomes 1502 and 50 becomes 74.
  EXPECT_EQ(area->AddComponent<WebviewAndroid>().Margins(), (WebviewMargins{147, 633, 1502, 74}));

  Screen::SetSize({960, 540});
  Step();
  EXPECT_EQ(ScreenRectOf(View().object()), (Rect{{50, 25}, {450, 325}}));
  EXPECT_EQ(WebviewBase::GetFrame(GameObject::Create("NoCanvas")), Rect{});
}

TEST_F(WebviewTest, APackedPageIsCopiedAndShownFromTheDataFolder) {
  Resources::AddFile("help/first steps.html", "<p>Welcome");
  Resources::AddFile("help/notes.txt", "Notes");
  WebviewBase& webview = *WebviewBase::CreateWebviewComponent(*area);
  webview.onLoaded = {this, [&](const std::string& address) { actions.push_back(address); }};
  for (const char* address : {"help/first steps.html", "help/notes.txt", "help/missing.html"}) {
    // Only the HTML page reaches onLoaded. The text file is merely copied and the missing one
    // changes nothing, so "Welcome" is still in view after all three.
    webview.OpenURL(address);
    Step(3);
  }
  EXPECT_THAT(actions, ElementsAre("file://" + Device::DataFolder().string() + "/help/first%20steps.html"));
  EXPECT_EQ(View().PlainText(), "Welcome");
  EXPECT_EQ(ReadFile(Device::DataFolder() / "help/notes.txt"), "Notes");
}

TEST_F(WebviewTest, OtherAddressesAreRefusedAndQueriesStayOutOfTheLog) {
  const Path secret = Device::DataFolder() / "secret.html";
  ASSERT_TRUE(WriteFile(secret, "Secret"));
  // A file does exist under this name, so a progress of 0 means that the address was refused, not
  // that nothing was found.
  Resources::AddFile("../escape.html", "Escaped");
  server.Answer("pay", "Pay");

  Shared<Log>().written.Add({this, [&](const LogLine& line) { actions.push_back(line.text); }});

  WebviewBase& webview = *WebviewBase::CreateWebviewComponent(*area);
  for (const std::string& address : {secret.string(), "file://" + secret.string(), std::string("../escape.html"),
                                     std::string("httpx://a?token=T0K3N"), std::string()}) {
    webview.OpenURL(address);
    Step(3);
    EXPECT_EQ(webview.GetProgress(), 0) << address;
  }
  webview.OpenURL(server.RootUrl() + "pay?token=T0K3N&name=a b");
  ASSERT_TRUE(StepUntil([&] { return webview.GetProgress() == 100; }));
  EXPECT_EQ(View().PlainText(), "Pay");
  EXPECT_THAT(actions, Contains(HasSubstr("CallOnLoaded[" + server.RootUrl() + "pay]")));
  // Covers the refused httpx address too, whose query carries the same token.
  EXPECT_THAT(actions, Each(Not(HasSubstr("T0K3N"))));
}

TEST_F(WebviewTest, APageAsksItsDialogForASceneChange) {
  server.Answer("offer", R"(<a href="game:">Stay</a> <a href="game:Shop">Leave</a>)");
  auto& dialog = *area->GetComponent<DialogWebview>();
  dialog.StartRoutine(
      dialog.Initialize({server.RootUrl() + "offer", {this, [&] { actions.push_back(dialog.NextScene()); }}}));
  dialog.OnOpened();
  ASSERT_TRUE(StepUntil([&] { return View().Progress() == 100; }));
  const auto tap = [&](const char* word) { Tap(View().transform().LocalToWorld({View().FindWord(word).value(), 0})); };

  tap("Stay");
  dialog.OnAndroidBack();
  dialog.OnClosed();
  // Nothing after "game:" means no scene change: the page stays and closing the dialog calls
  // nothing back.
  EXPECT_TRUE(actions.empty());

  tap("Leave");
  // The web view and its page are already gone before OnClosed reports the scene.
  EXPECT_FALSE(area->GetComponent<WebviewBase>() || FindShown("Page"));
  dialog.OnClosed();
  EXPECT_THAT(actions, ElementsAre("Shop"));
}

}  // namespace
}  // namespace hexwatch

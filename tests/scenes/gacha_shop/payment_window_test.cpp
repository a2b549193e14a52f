// The payment window: what it asks before a card can be paid with, and what it keeps.
#include "scenes/gacha_shop/shop/ui_credit_card.h"

#include "engine/ui/base/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "net/connect_manager.h"
#include "scenes/gacha_shop/components.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

// Runs the real window in a booted game and keeps the names of the actions it reports, in order,
// so that a test can also prove that nothing was reported.
class PaymentWindowTest : public CommonTest {
 protected:
  PaymentWindowTest() {
    RegisterGachaShopComponents(Shared<ComponentRegistry>());
    Boot();
    window = &Place<UICreditCard>("{use: shop/payment_window}");
    // The listener is set before Show so that an action reported while opening is recorded too.
    window->SetUIActionCallListener({this, &PaymentWindowTest::OnAction});
    window->Show();
  }

  // The name arrives as a view, so it is copied into a string that can outlive the call.
  void OnAction(UIBase&, std::string_view action, const Params&) { actions.emplace_back(action); }

  // The kept card at that place in the list.
  void ClickCard(std::size_t index, std::string_view part) {
    // Entries may have just been added to the list; the step gives them a place on the screen
    // before one is tapped.
    Step();
    GameObject& entry = *window->list_scroll_rect->content->children()[index];
    Tap(ScreenRectOf(*entry.FindChild(part))->Center());
    // Waits until the click lock is released, as a click made during it would be lost to the next
    // step of the test.
    EXPECT_TRUE(StepUntil([] { return !UIBase::IsClickLocked(); }));
  }

  InputField& Field(std::string_view name) { return *FindShown(name)->GetComponent<InputField>(); }
  bool CanPay() { return FindShown("DecisionButton")->GetComponent<Button>()->IsInteractable(); }

  UICreditCard* window = nullptr;
  std::vector<std::string> actions;
};

TEST_F(PaymentWindowTest, TheFormPaysOnlyWhenEveryFieldIsFilledAndForgetsItAllWhenHidden) {
  // One hour before the new year: a clock read even slightly ahead would start the list of years
  // at 32 instead of 31.
  WallClock::SetVirtual(MakeDateTime({2031, 12, 31, 23}));
  window->ChangeMode(UICreditCard::Mode::Register);
  for (const char* group : {"Number_1", "Number_2", "Number_3", "Number_4"}) Field(group).SetText("4242");
  Field("SecurityCode").SetText("123");
  EXPECT_FALSE(CanPay()) << "no expiry yet";

  Click("Month");
  GameObject& april = *FindShown("MonthItem_04");
  april.GetComponentInParent<ScrollView>()->Reveal(april);  // The list shows three months at a time.
  Step();
  Click("MonthItem_04");
  // The month alone is not enough; the button opens only once the year is chosen as well.
  EXPECT_FALSE(CanPay());
  Click("Year");
  Click("YearItem_01");
  EXPECT_TRUE(CanPay());
  EXPECT_EQ(window->GetRegisterCardNumber(), "4242424242424242");
  EXPECT_EQ(window->GetRegisterCardLimit(), "0431") << "month first, both with two digits, the years from this one";
  // Counting up from 31, a last entry of 60 makes thirty years on offer.
  EXPECT_EQ(window->register_year_buttons.back()->object().GetComponentInChildren<RichText>()->Text(), "60");

  // Hiding must wipe number, expiry and security code, so that card data does not stay behind in a
  // closed window.
  window->Hide();
  EXPECT_EQ(window->GetRegisterCardNumber(), "");
  EXPECT_EQ(window->GetRegisterCardLimit(), "");
  EXPECT_EQ(window->GetRegisterSecurityCode(), "");
}

TEST_F(PaymentWindowTest, KeptCardsAreChosenOrRemovedAndTheFormReturnsToThem) {
  ApiResponsePurchaseCardList cards;
  cards.cards = {{.cardSeq = "0", .cardNo = "************4242"}, {.cardSeq = "1", .cardNo = "************4444"}};
  // With at least one kept card the window opens on the list. No card is chosen beforehand, so the
  // pay button is off and both sequence numbers are empty.
  window->InitGMO("token", cards);
  EXPECT_EQ(window->GetMode(), UICreditCard::Mode::List);
  EXPECT_FALSE(FindShown("ExeButton")->GetComponent<Button>()->IsInteractable());
  EXPECT_EQ(window->GetDeleteCardSeq(), "");

  ClickCard(1, "ItemButton");
  EXPECT_EQ(window->GetCardSeq(), "1");
  EXPECT_TRUE(FindShown("ExeButton")->GetComponent<Button>()->IsInteractable());
  // The card to remove is kept apart from the card to pay with. Choosing card 1 reported nothing,
  // so Remove_Card is the only action so far.
  ClickCard(0, "DeleteButton");
  EXPECT_EQ(window->GetDeleteCardSeq(), "0");
  EXPECT_EQ(actions, std::vector<std::string>{"Remove_Card"});

  Click("RegisterButton");
  Click("Register_CancelButton");
  EXPECT_EQ(window->GetMode(), UICreditCard::Mode::List) << "back to the kept cards, and nothing reported";
  EXPECT_EQ(actions.size(), 1u);
}

TEST_F(PaymentWindowTest, KeptCardsStandStillWhileACallIsOut) {
  ApiResponsePurchaseCardList cards;
  cards.cards = {{.cardSeq = "0", .cardNo = "************4242"}};
  window->InitGMO("token", cards);
  Step();
  auto& entry = *window->list_scroll_rect->content->children()[0]->GetComponent<UICreditCardItem>();
  // Nothing answers this call in the test, so it is still out when both actions are tried.
  ConnectManager::ConnectGetMaster(ConnectManager::MASTER_ID::EVENT, {});
  ASSERT_TRUE(ConnectManager::IsApiConnecting());
  // Straight from the entry: the connecting cover would keep a tap from reaching it.
  entry.CallAction("Delete");
  entry.CallAction("Select");
  // Both actions are dropped whole: no report, no stored sequence number, and the pay button stays
  // off.
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(window->GetDeleteCardSeq(), "");
  EXPECT_EQ(window->GetCardSeq(), "");
  EXPECT_FALSE(FindShown("ExeButton")->GetComponent<Button>()->IsInteractable());
}

// The form in every language: the switch that keeps the card shows its label at full size, and an open list covers a
// field of the form whole or not at all, so that no label or field shows cut at its edge.
TEST_F(PaymentWindowTest, TheFormsLabelsReadAtFullSizeAndAnOpenListCutsNothing) {
  window->ChangeMode(UICreditCard::Mode::Register);
  Step();
  auto& keep = *FindShown("SaveCard/Label")->GetComponent<RichText>();
  for (const char* label : {"Keep this card", "このカードを登録する", "保存这张卡"}) {
    keep.SetText(label);
    Step();
    // A label that does not fit is shown smaller than its font size, so equality means that it
    // fits unshrunk.
    EXPECT_EQ(keep.ShownSize(), keep.font_size) << label;
  }

  GameObject& form = *FindShown("RegisterWindow");
  for (const char* opener : {"Month", "Year"}) {
    SCOPED_TRACE(opener);
    Click(opener);
    const GameObject& list = *FindShown(std::string(opener) + "Picker");
    const Rect open = ScreenRectOf(list).value();
    for (const Graphic* part : form.GetComponentsInChildren<Graphic>(IncludeInactive::No)) {
      const GameObject& object = part->object();
      const std::optional<Rect> place = ScreenRectOf(object);
      // Skips the list's own parts, the form's backing, which the list always overlaps, and parts
      // without a place on the screen.
      if (object.IsInside(list) || &object == &form || !place) continue;
      const auto* text = part->GetComponent<RichText>();
      // Only texts, input fields and toggles count; plain decoration may be cut by the list.
      if (!text && !object.GetComponent<InputField>() && !object.GetComponent<Toggle>()) continue;
      const Rect shared = place->Intersection(open);
      // An empty intersection means the part is clear of the list, one equal to the part means it
      // is fully covered. A field 100 wide with 40 under the list gives neither and fails.
      EXPECT_TRUE(shared.IsEmpty() || shared == *place)
          << object.name() << " " << (text ? text->Text() : "") << " lies partly under the open list";
    }
    // The second click closes the list again, so the month's list is gone before the year's is
    // measured.
    Click(opener);
  }
}

}  // namespace
}  // namespace hexwatch

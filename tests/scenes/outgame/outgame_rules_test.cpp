// The rules of the screens around Home that need no screen: orders, filters and which pages may be opened.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/outgame/announce/ui_announce.h"
#include "scenes/outgame/friend/ui_friend.h"
#include "scenes/outgame/mail/ui_mail.h"
#include "scenes/outgame/warehouse/ui_warehouse.h"

namespace hexwatch {
namespace {

// A mail counts as unread while its received_date is empty; the date itself plays no part in the
// expected order.
ApiResponseMailData Mail(int id, bool received) {
  return {.id = id, .received_date = received ? "2026-03-30 10:00:00" : ""};
}

TEST(MailOrder, UnreadFirstThenById) {
  std::vector<ApiResponseMailData> mails = {Mail(5, true), Mail(3, false), Mail(9, false), Mail(1, true)};
  std::ranges::stable_sort(mails, UIMail::Sort_Mail);
  std::vector<int> ids;
  for (const auto& mail : mails) ids.push_back(mail.id);
  // 3 and 9 are unread and lead, although 1 has the lowest id of all. Within each half the ids
  // ascend.
  EXPECT_EQ(ids, (std::vector<int>{3, 9, 1, 5}));
}

// An absent list of categories lists everything, an empty one nothing.
TEST(WareHouseFilter, AllThreeCategoriesAndNothingElse) {
  EXPECT_EQ(UIWareHouse::CategoriesOf(0), std::nullopt);
  // A known category lists itself alone, while 0 is the choice that sets no filter.
  for (const int category : {1, 2, 3}) EXPECT_EQ(UIWareHouse::CategoriesOf(category), std::vector<int>{category});
  // Values on both sides of the range give an empty list and must not fall back to showing
  // everything.
  for (const int unknown : {-1, 4, 7}) EXPECT_EQ(UIWareHouse::CategoriesOf(unknown), std::vector<int>{});
}

ApiResponseFriendData Friend(const char* name, int partner_exp, const char* last_login) {
  ApiResponseFriendData data;
  data.player.name = name;
  data.player.partner.exp = partner_exp;
  data.player.last_login = last_login;
  return data;
}

TEST(FriendOrder, FourOrders) {
  // Experience falls as the log-in time rises, so sorting by the wrong key would give exactly the
  // reversed list and be noticed.
  const std::vector<ApiResponseFriendData> friends = {Friend("early", 900, "2026-04-01 09:00:00"),
                                                      Friend("late", 100, "2026-04-01 11:30:00"),
                                                      Friend("middle", 500, "2026-04-01 10:15:00")};
  struct Case {
    bool by_level;
    bool up;
    std::vector<std::string> names;
  };
  // With up set, the higher value comes first: the latest log-in, or the most experience. Without
  // it the earliest log-in or the least experience leads.
  const Case cases[] = {
      {false, false, {"early", "middle", "late"}},
      {false, true, {"late", "middle", "early"}},
      {true, false, {"late", "middle", "early"}},
      {true, true, {"early", "middle", "late"}},
  };
  for (const Case& c : cases) {
    // Sorted as a copy, so that each case starts from the same order.
    std::vector<ApiResponseFriendData> sorted = friends;
    std::ranges::stable_sort(
        sorted, [&](const auto& a, const auto& b) { return UIFriend::SortsBefore(a, b, c.by_level, c.up); });
    std::vector<std::string> names;
    for (const auto& data : sorted) names.push_back(data.player.name);
    EXPECT_EQ(names, c.names) << "by level " << c.by_level << ", up " << c.up;
  }
}

// A path lies on the game server; only http(s) pages are opened.
TEST(AnnouncePage, OnlyWebPagesOpen) {
  const std::string site = "http://127.0.0.1:8600/";
  // The site ends in a slash, and a path may begin with one or not: the joined address has a
  // single slash either way.
  EXPECT_EQ(UIAnnounce::PageAddress("pages/news/festival/", site), site + "pages/news/festival/");
  EXPECT_EQ(UIAnnounce::PageAddress("/pages/en/news/guide/", site), site + "pages/en/news/guide/");
  EXPECT_EQ(UIAnnounce::PageAddress("https://example.org/news", site), "https://example.org/news");
  // The scheme is recognised in capitals too, and the address is returned as it was written.
  EXPECT_EQ(UIAnnounce::PageAddress("HTTP://example.org/", site), "HTTP://example.org/");
  // Text with another scheme is refused outright and not taken for a path below the site.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "game:Home", "ftp://example.org/"}) {
    EXPECT_EQ(UIAnnounce::PageAddress(refused, site), std::nullopt) << refused;
  }
}

}  // namespace
}  // namespace hexwatch

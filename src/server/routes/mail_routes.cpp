// The mail box.
#include "net/api/requests.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

// Null for a mail that was deleted, ran out unread, or has left the table.
const MailRow* ContentOf(const DeliveredMail& mail, const Call& call) {
  // The limit matters only while the mail is unreceived; one that was received stays listed past
  // it.
  if (mail.deleted || (mail.received_date.empty() && HasPassed(mail.limit_date, call.Now()))) return nullptr;
  return FindBy(call.masters.mails, &MailRow::id, mail.id);
}

// Looks only in this player's box, so a mail that is in the table but was not delivered to them is
// not found.
DeliveredMail& RequireMail(Call& call, int id) {
  return RequireFound(FindBy(call.player->mails, &DeliveredMail::id, id), "mail");
}

ApiResponseMail ListMails(Call& call) {
  ApiResponseMail reply;
  for (const DeliveredMail& mail : call.player->mails) {
    const MailRow* content = ContentOf(mail, call);
    if (!content) continue;
    ApiResponseMailData& row =
        reply.mails.emplace_back(ApiResponseMailData{.id = mail.id,
                                                     .title = content->title.In(call.Language()),
                                                     .description = content->text.In(call.Language()),
                                                     .created_at = mail.created_at,
                                                     .limit_date = mail.limit_date,
                                                     .received_date = mail.received_date});
    // A gift's days run from when the mail was received. For one not yet received they are counted
    // from now, which shows what receiving it at this moment would give.
    const DateTime received = ParseDate(mail.received_date).value_or(call.Now());
    for (const Gift& gift : content->gifts) {
      // Gifts are numbered by position from 1, as the size is read before the row is added.
      row.items.push_back(
          {static_cast<int>(row.items.size()) + 1, gift.item_id, gift.qty, DateAfterDays(received, gift.valid_days)});
    }
  }
  return reply;
}

// The game's "receive all" also names mails that were received before, or that ran out while the list was open.
ApiResponseMailReceive ReceiveMails(Call& call, const ApiMailReceive::SendParameter& body) {
  for (const int id : body.ids) {
    DeliveredMail& mail = RequireMail(call, id);
    const MailRow* content = ContentOf(mail, call);
    if (!content || !mail.received_date.empty()) continue;
    // Marked before the gifts are given, so an id that stands twice in the request is skipped the
    // second time and pays once.
    mail.received_date = FormatDate(call.Now());
    for (const Gift& gift : content->gifts) call.player->Gain(gift);
  }
  ApiResponseMailReceive reply;
  for (const ApiResponseItemData& lot : call.player->ChangedLots())
    reply.items.push_back({lot.id, lot.item_id, lot.qty, lot.expiring});
  return reply;
}

ApiResponseMailReceive DeleteMails(Call& call, const ApiMailDelete::SendParameter& body) {
  for (const int id : body.ids) {
    DeliveredMail& mail = RequireMail(call, id);
    RequireAllowed(!mail.received_date.empty(), "the mail has not been received");
    // The mail is flagged and not erased: the log-in delivers each mail of the table whose id is
    // not in the box, so an erased one would come back while its period lasts.
    mail.deleted = true;
  }
  return {};
}

}  // namespace

void AddMailRoutes(Router& router) {
  router.Begin(Access::Player);
  router.Get<ApiMail>(ListMails);
  router.Post<ApiMailReceive>(ReceiveMails);
  router.Post<ApiMailDelete>(DeleteMails);
}

}  // namespace hexwatch::server

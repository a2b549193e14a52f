/*
 * Loads a page bit by bit, without waiting for web transfers. Step first gets the document, then
 * its files, then builds a Page and asks what it still lacks, going round again while something
 * new was requested. It is meant to be called until it returns true, which means that the page is
 * ready or that `error_` says why not.
 */
#include "engine/web/page_load.h"

#include "engine/core/files.h"
#include "engine/core/instances.h"
#include "engine/io/http.h"
#include "engine/web/page_address.h"

namespace hexwatch {
namespace {

// Also ends the rounds for style sheets that keep naming new files.
constexpr size_t kMaxFiles = 64;
constexpr int kMaxFileBytes = 16 << 20;
constexpr int kTimeoutSeconds = 30;

}  // namespace

PageLoad::PageLoad(std::string address, std::string user_agent)
    : address_(std::move(address)), user_agent_(std::move(user_agent)) {
  // A local page has no transfer, and ReceiveDocument takes that as the sign to read from disk.
  if (!FileOfAddress(address_)) document_transfer_ = Send(address_);
}

std::shared_ptr<HttpTransfer> PageLoad::Send(const std::string& address) const {
  return Shared<HttpClient>().Send({.url = address,
                                    .timeout_seconds = kTimeoutSeconds,
                                    .max_reply_bytes = kMaxFileBytes,
                                    .user_agent = user_agent_});
}

bool PageLoad::Step() {
  // Without a document, loading is over only if there is an error. Otherwise the transfer is still
  // running.
  if (!html_ && !ReceiveDocument()) return !error_.empty();
  if (!ReceiveFiles()) return false;
  // A style sheet may name further files, so the page is read again until it lacks nothing.
  page_ = std::make_unique<Page>(address_, *html_, files_);
  return !RequestMissingFiles();
}

// With 3 files here and 2 under way this gives 4/7 of the full value. The extra one below the line
// keeps it short of full, as another round may follow.
int PageLoad::Progress() const {
  if (!html_) return 0;
  // The document counts as one more file.
  return static_cast<int>(kFullProgress * (files_.size() + 1) / (files_.size() + file_transfers_.size() + 2));
}

bool PageLoad::ReceiveDocument() {
  if (!document_transfer_) {
    html_ = ReadFile(*FileOfAddress(address_));
    if (!html_) error_ = "the file cannot be read";
  } else if (document_transfer_->IsDone()) {
    if (document_transfer_->Result() == HttpResult::ConnectionError) {
      error_ = document_transfer_->Error();
      return false;
    }
    // An error reply still has a body, which is shown as the page while the status is kept.
    if (document_transfer_->Result() == HttpResult::ProtocolError) http_error_status_ = document_transfer_->Status();
    // After a redirect, relative links must count from where the document really came from.
    address_ = document_transfer_->FinalUrl();
    html_ = document_transfer_->TakeBody();
  }
  return html_.has_value();
}

bool PageLoad::ReceiveFiles() {
  std::erase_if(file_transfers_, [&](const auto& entry) {
    const auto& [address, transfer] = entry;
    // A failed file is stored empty, which counts as answered, so the next Page does not ask for
    // it again.
    if (transfer->IsDone()) files_[address] = transfer->Result() == HttpResult::Success ? transfer->TakeBody() : "";
    return transfer->IsDone();
  });
  return file_transfers_.empty();
}

bool PageLoad::RequestMissingFiles() {
  bool requested = false;
  for (const std::string& address : page_->MissingFiles()) {
    // At the limit the page is finished with what it has, once a round requests nothing.
    if (files_.size() + file_transfers_.size() >= kMaxFiles) break;
    if (const auto file = FileOfAddress(address)) {
      files_[address] = ReadFile(*file).value_or("");
    } else {
      file_transfers_[address] = Send(address);
    }
    // Local files are read at once but count as requested too, since the Page was built without
    // them and must be built again.
    requested = true;
  }
  return requested;
}

}  // namespace hexwatch

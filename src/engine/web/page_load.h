// Fetches a page, then the style sheets and pictures that it names, without ever waiting. Dropping it cancels it.
// A style sheet or picture that cannot be had is left out; only the document itself can make the load fail.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/page.h"

namespace hexwatch {

class HttpTransfer;

class PageLoad {
 public:
  static constexpr int kFullProgress = 100;

  // `address` is an http(s) or file address. An empty `user_agent` sends none.
  PageLoad(std::string address, std::string user_agent);

  // Moves the load on, and answers whether it has ended.
  bool Step();
  int Progress() const;

  // Once it has ended. Without a document there is an error instead; an HTTP error status still comes with a page.
  std::unique_ptr<Page> TakePage() { return std::move(page_); }
  const std::string& Error() const { return error_; }
  std::optional<int> HttpErrorStatus() const { return http_error_status_; }

 private:
  std::shared_ptr<HttpTransfer> Send(const std::string& address) const;
  bool ReceiveDocument();
  bool ReceiveFiles();
  bool RequestMissingFiles();

  std::string address_;
  std::string user_agent_;
  std::shared_ptr<HttpTransfer> document_transfer_;
  std::optional<std::string> html_;
  std::map<std::string, std::shared_ptr<HttpTransfer>> file_transfers_;
  PageFiles files_;
  std::unique_ptr<Page> page_;
  std::string error_;
  std::optional<int> http_error_status_;
};

}  // namespace hexwatch

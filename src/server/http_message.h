// A request and its reply, free of the HTTP library.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexwatch::server {

struct ServerRequest {
  // Empty when the request has none.
  std::string Header(const std::string& lower_case_name) const { return ValueOf(headers, lower_case_name); }
  std::string Query(const std::string& name) const { return ValueOf(query, name); }

  bool is_post = false;
  std::string path;  // Decoded, without the leading "/".
  std::map<std::string, std::string> query;
  std::map<std::string, std::string> headers;
  std::string body;
  std::string address;  // The client's, as numbers.

 private:
  static std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  }
};

struct ServerReply {
  static constexpr int kOk = 200;
  static constexpr const char* kJson = "application/json";
  static constexpr const char* kHtml = "text/html; charset=utf-8";

  std::string body;
  const char* content_type = kJson;
  int status = kOk;
  // Beside the type and the length, such as Retry-After.
  std::vector<std::pair<std::string, std::string>> headers{};
  // When set, the body is this file's, sent from disk as it is then. Only for files that the server listed at start.
  std::string file;
  // When not empty, the body: bytes that outlive every reply of the server, such as what it read at start. They go out
  // without a copy.
  std::string_view lasting_body;
};

// Takes the reply to one request. Called once, on any thread, and possibly after the call that was handed it returned.
using ReplyTo = std::function<void(ServerReply)>;

}  // namespace hexwatch::server

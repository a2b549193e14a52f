// A content server for tests: real HTTP on a loopback port, with files that the test makes up.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hexwatch {

class ContentServer {
 public:
  ContentServer();
  ~ContentServer();

  std::string RootUrl() const;
  std::string CatalogUrl() const;

  // Lists the address in the catalogue, or gives it new bytes.
  void Put(const std::string& address, const std::string& bytes);
  // Answers requests for the address's file with other bytes than the catalogue promises.
  void Corrupt(const std::string& address);
  // Answers every request for `path` with this body, also where the catalogue or a file would be.
  void Answer(const std::string& path, const std::string& body);

  // How often the address's file has been asked for.
  int Downloads(const std::string& address) const;
  // The bodies of the requests that Answer has served, oldest first.
  std::vector<std::string> RequestBodies() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace hexwatch

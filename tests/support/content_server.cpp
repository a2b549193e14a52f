/*
 * Serves test files, a catalogue of them and fixed JSON answers over HTTP from a thread of its
 * own. Requests of both kinds, GET and POST, end in State::Serve, while the test changes the same
 * maps through the public methods; one mutex guards both sides. The catalogue is put together at
 * each request for it, so it lists what has been put by then.
 */
#include "support/content_server.h"

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "engine/core/codec.h"
#include "engine/io/catalog.h"

namespace hexwatch {

// Held by pointer, so that its address stays the same for the handler and the listener thread.
struct ContentServer::State {
  struct File {
    CatalogEntry entry;
    std::string bytes;
    int downloads = 0;
  };

  // Fixed answers win over files. The leading slash is cut off, so "/api/join" is looked up as
  // "api/join".
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    const std::string path = request.path.substr(1);
    if (answers.contains(path)) {
      // Bodies are kept just for paths with a fixed answer.
      request_bodies.push_back(request.body);
      return response.set_content(answers[path], "application/json");
    }
    Catalog catalog;
    for (auto& [address, file] : files) {
      // Files are found by hash: of two addresses with the same bytes, the first in the map's
      // order gets the download counted.
      if (path == CatalogFilePath(file.entry.hash)) {
        ++file.downloads;
        return response.set_content(file.bytes, "application/octet-stream");
      }
      catalog.entries.push_back(file.entry);
    }
    if (path == kCatalogFileName) return response.set_content(ToJsonText(catalog), "application/json");
    response.status = 404;
  }

  httplib::Server http;
  int port = 0;
  std::thread listener;
  std::mutex mutex;
  std::map<std::string, File> files;
  std::map<std::string, std::string> answers;
  std::vector<std::string> request_bodies;
};

ContentServer::ContentServer() : state_(std::make_unique<State>()) {
  State* state = state_.get();
  const auto serve = [state](const httplib::Request& request, httplib::Response& response) {
    state->Serve(request, response);
  };
  state->http.Get(".*", serve).Post(".*", serve);
  // An idle connection would hold a worker thread, and stopping would wait for it.
  state->http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // Binding comes before the thread starts, so the port is known to RootUrl from then on.
  state->port = state->http.bind_to_any_port("127.0.0.1");
  state->listener = std::thread([state] { state->http.listen_after_bind(); });
  while (!state->http.is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
  state_->http.stop();
  // The thread has to end before the state it uses goes.
  state_->listener.join();
}

std::string ContentServer::RootUrl() const { return "http://127.0.0.1:" + std::to_string(state_->port) + "/"; }
std::string ContentServer::CatalogUrl() const { return RootUrl() + kCatalogFileName; }

// Putting an address again replaces the whole record, so its download count starts at 0.
void ContentServer::Put(const std::string& address, const std::string& bytes) {
  const std::lock_guard lock(state_->mutex);
  state_->files[address] = {{address, "test", std::ssize(bytes), ContentHash(bytes)}, bytes};
}

// Flips the lowest bit of the first byte but leaves the entry's hash, so the file is still served
// under its old path with bytes that no longer match. The file must exist and not be empty.
void ContentServer::Corrupt(const std::string& address) {
  const std::lock_guard lock(state_->mutex);
  state_->files.at(address).bytes.front() ^= 1;
}

void ContentServer::Answer(const std::string& path, const std::string& body) {
  const std::lock_guard lock(state_->mutex);
  state_->answers[path] = body;
}

// Throws for an address that was never put.
int ContentServer::Downloads(const std::string& address) const {
  const std::lock_guard lock(state_->mutex);
  return state_->files.at(address).downloads;
}

// Returns a copy, as the server's threads may add to the list meanwhile.
std::vector<std::string> ContentServer::RequestBodies() const {
  const std::lock_guard lock(state_->mutex);
  return state_->request_bodies;
}

}  // namespace hexwatch

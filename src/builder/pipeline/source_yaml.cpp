/*
 * Turns the first YAML document of a text into a tree of SourceNodes while the parser runs. The
 * start of a list or map pushes an unfinished node on a stack, and its end pops that node and
 * hands it to Add, as scalars and aliases are handed over directly. Add puts a finished node into
 * whatever is open at the top, or makes it the root when nothing is open. Errors from the library
 * leave as ContentError with the file and line.
 */
#include <yaml-cpp/anchor.h>
#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "builder/pipeline/source_node.h"

namespace hexwatch {
namespace {

using Kind = SourceNode::Kind;

// Builds our nodes straight from the parser's events; the library's own tree would only be copied.
class NodeMaker : public YAML::EventHandler {
 public:
  // The root has a place before any event arrives, so even an empty document can be blamed by file
  // and line.
  explicit NodeMaker(const Where& start) : start_(start) { root_.where = start; }

  SourceNode TakeRoot() { return std::move(root_); }
  Where PlaceOf(const YAML::Mark& mark) const { return {start_.file, start_.line + mark.line}; }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(NodeAt(mark, Kind::Empty), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is recorded only when its node is finished, so an alias met while its own list or
    // map is still open is not found here.
    if (!anchored_.contains(anchor)) throw ContentError(PlaceOf(mark), "an alias inside itself");
    Add(anchored_[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    // The library gives plain scalars the tag "?". Quoted text, and any scalar with an explicit
    // tag, becomes Quoted.
    SourceNode node = NodeAt(mark, tag == "?" ? Kind::Plain : Kind::Quoted);
    node.scalar = value;
    Add(std::move(node), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({NodeAt(mark, Kind::List), anchor, {}, {}});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({NodeAt(mark, Kind::Map), anchor, {}, {}});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct OpenNode {
    SourceNode node;
    YAML::anchor_t anchor;
    std::optional<SourceNode> next_key;
    std::set<std::string> keys;
  };

  SourceNode NodeAt(const YAML::Mark& mark, Kind kind) const {
    SourceNode node;
    node.kind = kind;
    node.where = PlaceOf(mark);
    return node;
  }

  void Close() {
    // The node must leave the stack before Add runs, because Add takes the top of the stack for
    // the parent.
    OpenNode closed = std::move(open_.back());
    open_.pop_back();
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(SourceNode node, YAML::anchor_t anchor) {
    // This copy has to come first, since the branches below move the node away. Each alias later
    // adds a further copy.
    if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
    if (open_.empty()) {
      root_ = std::move(node);
    } else if (open_.back().node.IsList()) {
      open_.back().node.children.push_back(std::move(node));
    } else {
      AddToMap(open_.back(), std::move(node));
    }
  }

  static void AddToMap(OpenNode& map, SourceNode node) {
    // Keys and values arrive as separate nodes in turn. For `name: Sword` the first call only
    // stores `name`, and the second finds it waiting and completes the pair.
    if (!map.next_key) {
      map.next_key = std::move(node);
      return;
    }
    node.key = map.next_key->Text();
    // The member takes the place of its key, so an error about a value that starts on a later line
    // points at the key.
    node.where = map.next_key->where;
    map.next_key.reset();
    if (!map.keys.insert(node.key).second) node.Fail("given twice");
    map.node.children.push_back(std::move(node));
  }

  Where start_;
  SourceNode root_;
  std::vector<OpenNode> open_;
  std::map<YAML::anchor_t, SourceNode> anchored_;
};

}  // namespace

SourceNode ParseYaml(const std::string& text, const std::string& file, int first_line) {
  std::istringstream stream(text);
  NodeMaker maker({file, first_line});
  try {
    // Only one document is handled; a text without any leaves the root as the constructor made it.
    YAML::Parser(stream).HandleNextDocument(maker);
  } catch (const YAML::Exception& error) {
    throw ContentError(maker.PlaceOf(error.mark), error.msg);
  }
  return maker.TakeRoot();
}

}  // namespace hexwatch

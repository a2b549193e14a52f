/*
 * Executes a scenario's commands in order until one of them moves the state away from Running.
 * That state then decides which of Step, Tap and Choose can set it running again, and Run carries
 * on from the stored position. Commands act on the stage, the receiver or the parameters, and a
 * parameter keeps the type it was declared with. Texts are expanded when a page or choice is
 * shown, so they carry the values and the language of that moment.
 */
#include "engine/novel/novel_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"
#include "engine/text/markup.h"

namespace hexwatch {
namespace {

// A scenario that jumps in a circle without ever waiting would hang the game.
constexpr int kMostCommandsInOneStep = 10000;

// Stands in until SetStage is called, so the player can call its stage without a check. Its empty
// SpeakerName makes ShowPage fall back to the name in the scenario.
class NoStage final : public NovelStage {
 public:
  void Background(const std::string&, float) override {}
  void Show(const std::string&, const std::string&, const std::string&, float) override {}
  void Hide(const std::string&, float) override {}
  void Fade(bool, float) override {}
  void Music(const std::string&) override {}
  void Effect(const std::string&) override {}
  void Ambience(const std::string&) override {}
  void PageStart() override {}
  void Page(const NovelPage&) override {}
  void Choice(const std::vector<std::string>&) override {}
  void Clear() override {}
  std::string SpeakerName(const std::string&) override { return {}; }
};

// A value of the same type as `like`, read from a scenario's text.
std::optional<NovelValue> ValueLike(const NovelValue& like, std::string_view text) {
  if (std::holds_alternative<std::string>(like)) return NovelValue(std::string(text));
  if (std::holds_alternative<bool>(like)) {
    // A flag has just these four spellings; other text gives no value, and the callers then leave
    // the parameter alone or count the comparison as false.
    if (text == "true" || text == "1") return NovelValue(true);
    if (text == "false" || text == "0") return NovelValue(false);
    return std::nullopt;
  }
  if (std::holds_alternative<int>(like)) {
    if (auto number = ParseInt(text)) return NovelValue(*number);
    return std::nullopt;
  }
  if (auto number = ParseFloat(text)) return NovelValue(*number);
  return std::nullopt;
}

// For the ordering operators in Compare. A flag counts as 1 or 0 and a string as 0.
float AsNumber(const NovelValue& value) {
  if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
  if (const float* number = std::get_if<float>(&value)) return *number;
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1.0f : 0.0f;
  return 0;
}

}  // namespace

// stage_ is declared after no_stage_ and so is initialised after it, which this get() relies on.
NovelPlayer::NovelPlayer() : no_stage_(std::make_shared<NoStage>()), stage_(no_stage_.get()) {}

const std::vector<std::string>& NovelPlayer::LanguageNames() {
  static const std::vector<std::string> names = {"Japanese", "English", "Chinese"};
  return names;
}

// The language indexes the texts of commands and options, so it is kept in range. A page already
// shown keeps its text; the next one uses the new language.
void NovelPlayer::SetLanguage(int language) { language_ = std::clamp(language, 0, kNovelLanguages - 1); }

void NovelPlayer::Boot(std::vector<ScenarioChapter> chapters) {
  chapters_.clear();
  for (ScenarioChapter& chapter : chapters) AddChapter(std::move(chapter));
  // Must be set before the jump below, or Jump would only store the label again.
  booted_ = true;
  if (pending_jump_) Jump(*std::exchange(pending_jump_, std::nullopt));
}

void NovelPlayer::AddChapter(ScenarioChapter chapter) {
  // A name that is already known keeps its value, so a later chapter or a second boot does not
  // reset what the scenario has counted so far.
  for (const ScenarioParameter& parameter : chapter.parameters) params_.try_emplace(parameter.name, parameter.value);
  chapters_.push_back(std::move(chapter));
}

bool NovelPlayer::HasChapter(std::string_view name) const {
  return std::ranges::any_of(chapters_, [&](const ScenarioChapter& chapter) { return chapter.name == name; });
}

// Searches the chapters in the order they were added, so the first one wins when two have the same
// label. Null when none has it.
const Scenario* NovelPlayer::FindScenario(std::string_view label) const {
  for (const ScenarioChapter& chapter : chapters_) {
    if (const Scenario* scenario = chapter.Find(label)) return scenario;
  }
  return nullptr;
}

void NovelPlayer::Jump(std::string label) {
  label_ = std::move(label);
  stage_->Clear();
  state_ = State::Idle;
  page_ = {};
  if (!booted_) {
    // Only the latest label is remembered: a second jump before the boot replaces the first.
    pending_jump_ = label_;
    return;
  }
  stage_->PageStart();
  Start();
}

void NovelPlayer::Start() {
  const Scenario* scenario = FindScenario(label_);
  if (!scenario) {
    LOG_ERROR("no scenario has the label \"{}\"", label_);
    return Finish(State::Ended);
  }
  at_ = {scenario, 0};
  state_ = State::Running;
  Run();
}

void NovelPlayer::EndScenario() {
  // Without this, a jump still waiting for the boot would start after the scenario was ended.
  pending_jump_.reset();
  Finish(State::Ended);
}

// The position is left as it is, so ScenarioLabel still names the scenario that ended or paused.
void NovelPlayer::Finish(State state) {
  stage_->Clear();
  state_ = state;
}

void NovelPlayer::Run() {
  // The count belongs to one call, so a page, choice or wait in between starts it again from zero.
  for (int count = 0; state_ == State::Running; ++count) {
    if (count == kMostCommandsInOneStep) {
      LOG_ERROR("the scenario \"{}\" jumps about without ever waiting", label_);
      return Finish(State::Ended);
    }
    if (!at_.scenario || at_.index >= at_.scenario->commands.size()) return Finish(State::Ended);
    // The index moves on before the command runs. After a wait, Run therefore continues with the
    // next command, and the index 0 that GoTo sets is not advanced past the first one.
    const ScenarioCommand& command = at_.scenario->commands[at_.index++];
    Execute(command);
  }
}

// Commands that must wait do so by changing the state, which ends the loop in Run. A name that
// matches no branch changes nothing, and the scenario goes on.
bool NovelPlayer::Execute(const ScenarioCommand& command) {
  const std::string& name = command.name;
  if (name == "bg") {
    stage_->Background(command.Arg(0), command.Seconds(1));
  } else if (name == "show") {
    stage_->Show(command.Arg(0), command.Arg(1), command.Arg(2), command.Seconds(3));
  } else if (name == "hide") {
    stage_->Hide(command.Arg(0), command.Seconds(1));
  } else if (name == "fade") {
    stage_->Fade(command.Arg(0) == "out", command.Seconds(1));
  } else if (name == "wait") {
    // Even a wait of 0 seconds stops the commands here until the next Step.
    wait_left_ = command.Seconds(0);
    state_ = State::Waiting;
  } else if (name == "music" || name == "ambience" || name == "se") {
    const std::string sound = command.Arg(0) == "stop" ? std::string() : command.Arg(0);
    if (name == "music") stage_->Music(sound);
    if (name == "ambience") stage_->Ambience(sound);
    if (name == "se") stage_->Effect(sound);
  } else if (name == "say") {
    ShowPage(command);
  } else if (name == "set") {
    SetParameter(command);
  } else if (name == "if") {
    // Arguments 0 to 2 are the comparison and argument 4 is the label. When the comparison is
    // false, the next command follows.
    if (Compare(command)) GoTo(command.Arg(4));
  } else if (name == "goto") {
    GoTo(command.Arg(0));
  } else if (name == "choice") {
    ShowChoice(command);
  } else if (name == "message") {
    SendMessage(command);
  } else if (name == "pause") {
    // Step, Tap and Choose do nothing in this state; a Jump or EndScenario leaves it.
    Finish(State::Paused);
  } else if (name == "end") {
    Finish(State::Ended);
  }
  return state_ == State::Running;
}

// Moves the position and leaves the state alone, so the loop in Run simply reads on from the new
// scenario. label_ still holds the label of the last jump.
void NovelPlayer::GoTo(const std::string& label) {
  const Scenario* scenario = FindScenario(label);
  if (!scenario) {
    LOG_ERROR("no scenario has the label \"{}\"", label);
    return Finish(State::Ended);
  }
  at_ = {scenario, 0};
}

void NovelPlayer::ShowPage(const ScenarioCommand& command) {
  stage_->PageStart();
  const std::string& speaker = command.Arg(0);
  page_ = {.speaker = speaker};
  // A speaker in braces is a parameter: "{HERO}" has 6 characters, so 4 are taken from position 1
  // and "HERO" is looked up. An unknown parameter is shown with its braces.
  if (speaker.size() > 2 && speaker.front() == '{' && speaker.back() == '}') {
    const auto found = params_.find(std::string_view(speaker).substr(1, speaker.size() - 2));
    page_.speaker_name = found == params_.end() ? speaker : NovelValueText(found->second);
  } else if (speaker != "-") {
    // The narrator "-" skips this and keeps an empty name. A speaker that the stage cannot name is
    // shown as written.
    page_.speaker_name = stage_->SpeakerName(speaker);
    if (page_.speaker_name.empty()) page_.speaker_name = speaker;
  }
  page_.text = Expand(command.text[language_]);
  // Counted on the parsed text after expansion, so the typewriter counts the characters of the
  // inserted values but not the mark-up.
  page_.characters = static_cast<int>(ParseMarkup(page_.text).characters.size());
  page_seconds_ = 0;
  complete_seconds_ = -1;
  page_forced_whole_ = false;
  // Stores the expanded text, so later changes to parameters or language do not alter old entries.
  // The 101st page pushes out the oldest.
  backlog_.push_back({page_.speaker_name, page_.text, {}});
  if (backlog_.size() > kBacklogLength) backlog_.erase(backlog_.begin());
  // Set before the stage is told, because ShownCharacters answers 0 in any other state.
  state_ = State::Page;
  stage_->Page(page_);
}

void NovelPlayer::ShowChoice(const ScenarioCommand& command) {
  options_.clear();
  option_labels_.clear();
  for (const ScenarioOption& option : command.options) {
    options_.push_back(Expand(option.text[language_]));
    option_labels_.push_back(option.label);
  }
  // With no options the state stays Running and the next command follows, as nothing could be
  // chosen.
  if (options_.empty()) return;
  state_ = State::Choice;
  stage_->Choice(options_);
}

void NovelPlayer::SendMessage(const ScenarioCommand& command) {
  message_ = {.name = command.Arg(0), .args = {command.args.begin() + 1, command.args.end()}};
  // With no receiver the message is dropped and the scenario goes on, rather than waiting for an
  // answer.
  if (!receiver_) {
    LOG_WARNING("nobody takes the scenario's message \"{}\"", message_.name);
    return;
  }
  receiver_->OnDoCommand(message_);
  // Asked at once, so a message that needs no waiting lets the next command run in the same step.
  receiver_->OnWait(message_);
  if (message_.wait) state_ = State::Message;
}

void NovelPlayer::SetParameter(const ScenarioCommand& command) {
  const auto found = params_.find(command.Arg(0));
  if (found == params_.end()) {
    LOG_ERROR("the scenario sets \"{}\", which is no parameter", command.Arg(0));
    return;
  }
  // With three arguments the last is added to the parameter; otherwise argument 1 replaces its
  // value.
  const bool adds = command.args.size() == 3;
  // The new value has the parameter's own type, so the std::get calls below cannot throw.
  const std::optional<NovelValue> value = ValueLike(found->second, command.Arg(adds ? 2 : 1));
  if (!value) {
    LOG_ERROR("\"{}\" is no value for \"{}\"", command.Arg(adds ? 2 : 1), command.Arg(0));
  } else if (!adds) {
    found->second = *value;
  } else if (int* number = std::get_if<int>(&found->second)) {
    // Saturates: a counter that a scenario keeps raising must not overflow.
    *number = ToInt(static_cast<double>(*number) + std::get<int>(*value));
  } else if (float* real = std::get_if<float>(&found->second)) {
    *real += std::get<float>(*value);
  } else {
    LOG_ERROR("only numbers can be added to, not \"{}\"", command.Arg(0));
  }
}

// An unknown parameter, or a right side that does not fit its type, makes the comparison false,
// even for "!=".
bool NovelPlayer::Compare(const ScenarioCommand& command) const {
  const auto found = params_.find(command.Arg(0));
  if (found == params_.end()) return false;
  const std::optional<NovelValue> right = ValueLike(found->second, command.Arg(2));
  if (!right) return false;
  const std::string& op = command.Arg(1);
  if (op == "==") return found->second == *right;
  if (op == "!=") return found->second != *right;
  const float left_number = AsNumber(found->second);
  const float right_number = AsNumber(*right);
  if (op == "<") return left_number < right_number;
  if (op == "<=") return left_number <= right_number;
  if (op == ">") return left_number > right_number;
  return left_number >= right_number;
}

bool NovelPlayer::Set(std::string_view name, NovelValue value) {
  const auto found = params_.find(name);
  // Types are not converted: an int for a float parameter is refused and the old value stays.
  if (found == params_.end() || found->second.index() != value.index()) return false;
  found->second = std::move(value);
  return true;
}

// For "Hi {NAME}!" the braces are at 3 and 8: "Hi " is copied, the 4 characters from 4 are looked
// up, and reading goes on at 9. Inserted values are not searched for braces again. An unknown name
// stays as written, and so does the rest of the text after a brace that is not closed.
std::string NovelPlayer::Expand(std::string_view text) const {
  std::string expanded;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      expanded += text.substr(at);
      break;
    }
    expanded += text.substr(at, open - at);
    const auto found = params_.find(text.substr(open + 1, close - open - 1));
    expanded += found == params_.end() ? std::string(text.substr(open, close - open + 1))
                                       : EscapeMarkup(NovelValueText(found->second));
    at = close + 1;
  }
  return expanded;
}

int NovelPlayer::ShownCharacters() const {
  if (state_ != State::Page) return 0;
  if (page_forced_whole_ || message_speed <= 0) return page_.characters;
  // At 40 characters a second, half a second shows 20, or the whole page if it is shorter.
  return std::min(page_.characters, ToInt(page_seconds_ * message_speed));
}

void NovelPlayer::Step(float seconds) {
  switch (state_) {
    case State::Page: {
      page_seconds_ += seconds;
      if (!IsPageComplete()) break;
      // The step that completes the page sets this to 0, and later steps add their time. A page of
      // 20 characters with the default settings then waits 1.2 + 0.03 * 20 = 1.8 seconds.
      complete_seconds_ = complete_seconds_ < 0 ? 0 : complete_seconds_ + seconds;
      const float patience = auto_wait + auto_wait_per_character * static_cast<float>(page_.characters);
      if ((auto_ || aging) && complete_seconds_ >= patience) NextPage();
      break;
    }
    case State::Choice:
      if (aging) Choose(0);
      break;
    case State::Waiting:
      wait_left_ -= seconds;
      if (wait_left_ <= 0) {
        state_ = State::Running;
        Run();
      }
      break;
    case State::Message:
      if (aging && receiver_) receiver_->OnAgingInput(message_);
      // Cleared before each question, so the receiver has to ask for the wait again in every step;
      // once it does not, the scenario goes on. If the receiver has been taken away, the message
      // ends too.
      message_.wait = false;
      if (receiver_) receiver_->OnWait(message_);
      if (!message_.wait) {
        state_ = State::Running;
        Run();
      }
      break;
    case State::Running:
      Run();
      break;
    default:
      break;
  }
}

void NovelPlayer::Tap() {
  if (state_ != State::Page) return;
  if (!IsPageComplete()) {
    // The first tap only completes the page. Its time runs on, and the next tap leaves it.
    page_forced_whole_ = true;
    return;
  }
  NextPage();
}

void NovelPlayer::NextPage() {
  stage_->Clear();
  state_ = State::Running;
  Run();
}

void NovelPlayer::Choose(int index) {
  if (state_ != State::Choice || index < 0 || index >= std::ssize(option_labels_)) return;
  stage_->Clear();
  // Comes before GoTo, which ends the scenario when the label is unknown. Set afterwards, it would
  // undo that ending; in this order Run then does nothing.
  state_ = State::Running;
  GoTo(option_labels_[index]);
  Run();
}

}  // namespace hexwatch

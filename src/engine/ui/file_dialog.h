// A window for choosing a file to open, a file to save or a folder, on this machine. It lists the folder it is in,
// folders first, and lets the player walk up and down or type a path. Only what fits the request can be chosen: an
// existing file with one of the extensions and within the size limit, a file in an existing folder, or a folder.
//
//   co_await dialog->Run({.mode = FileDialog::Mode::SelectFolder, .start = folder, .title = "..."});
//   if (dialog->Result()) Load(*dialog->Result());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class InputField;
class RichText;
class ScrollView;

class FileDialog : public Component {
 public:
  enum class Mode { OpenFile, SaveFile, SelectFolder };

  struct Request {
    Mode mode = Mode::OpenFile;
    Path start;                           // a folder, or a file in one
    std::vector<std::string> extensions;  // such as "png", without the dot; none allows every file
    std::string title;
    std::int64_t max_size = -1;  // bytes; -1 for any size
    bool remember = true;        // start from the last folder chosen, when there is one
  };

  // Opens the window, and ends when it has closed.
  Routine Run(Request request);
  void Open(Request request);
  bool IsOpen() const;
  // The chosen path once the window has closed; nothing when it was cancelled.
  const std::optional<std::string>& Result() const { return result_; }
  const Path& Folder() const { return folder_; }

  // Lists another folder.
  void Enter(const Path& folder);
  // What OK would choose now, or why it cannot.
  std::optional<std::string> Problem() const;

  Handle<GameObject> window;  // shown while open
  Handle<RichText> title;
  Handle<InputField> path_field;
  Handle<ScrollView> list;
  Handle<Button> row_template;  // a row, with a text somewhere inside it
  Handle<Button> up_button;
  Handle<Button> ok_button;
  Handle<Button> cancel_button;
  Handle<RichText> note;  // says why OK does nothing
  FIELDS(window, title, path_field, list, row_template, up_button, ok_button, cancel_button, note)

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  void AddRow(const std::string& label, const Path& path, bool is_folder);
  void Pick(const Path& path, bool is_folder);
  void Confirm();
  void Close(std::optional<std::string> result);
  bool Accepts(const Path& file) const;

  Request request_;
  Path folder_;
  std::optional<Path> last_folder_;
  std::optional<std::string> result_;
};

}  // namespace hexwatch

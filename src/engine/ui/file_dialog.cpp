/*
 * Runs a window that lists a folder and turns the text of its path field into a result. Opening
 * settles on a start folder and enters it, which refills the list and the note. Clicking a row
 * enters a folder or puts a file's path into the field. Problem supplies the note and also decides
 * whether Confirm may close the window with a result.
 */
#include "engine/ui/file_dialog.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {
namespace fs = std::filesystem;

void FileDialog::OnCreate() {
  // The template only serves to be copied by AddRow and is never a row itself.
  row_template->object().SetActive(false);
  window->SetActive(false);
  up_button->on_click.Add({this, [this] { Enter(folder_.parent_path()); }});
  ok_button->on_click.Add({this, &FileDialog::Confirm});
  cancel_button->on_click.Add({this, [this] { Close(std::nullopt); }});
  path_field->on_changed.Add({this, [this](const std::string&) { note->SetText(Problem().value_or("")); }});
}

Routine FileDialog::Run(Request request) {
  Open(std::move(request));
  co_await WaitUntil([this] { return !IsOpen(); });
}

void FileDialog::Open(Request request) {
  request_ = std::move(request);
  // Cleared so that the choice of an earlier run is not read as this one's.
  result_.reset();
  title->SetText(request_.title);
  Path start = request_.remember && last_folder_ ? *last_folder_ : request_.start;
  std::error_code error;
  // A start that is no folder falls back to its parent, so "/pics/a.png" opens "/pics". A bare
  // "a.png" has no parent and ends up in the current folder.
  if (!fs::is_directory(start, error)) start = start.parent_path();
  if (start.empty() || !fs::is_directory(start, error)) start = fs::current_path(error);
  window->SetActive(true);
  Enter(start);
}

bool FileDialog::IsOpen() const { return window->IsActive(); }

void FileDialog::Enter(const Path& folder) {
  std::error_code error;
  // A folder that is gone leaves the listing as it was. At the root, going up enters the root
  // again, since it is its own parent.
  if (!fs::is_directory(folder, error)) return;
  folder_ = fs::absolute(folder, error).lexically_normal();
  if (!folder_.has_filename() && folder_ != folder_.root_path()) folder_ = folder_.parent_path();  // "a/b/" is "a/b"
  // When choosing a folder, the one being listed is already a valid answer, so OK works at once.
  // Otherwise a name left from the last folder is dropped.
  path_field->SetText(request_.mode == Mode::SelectFolder ? folder_.string() : "");
  Refresh();
}

void FileDialog::Refresh() {
  for (const auto& row : list->content->children()) {
    // The template may sit among the rows and has to outlive them, as the next rows are cloned
    // from it.
    if (row.get() != &row_template->object()) row->Destroy();
  }
  std::vector<fs::directory_entry> folders, files;
  std::error_code error;
  // A folder that cannot be opened yields no entries, and the list stays empty.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (entry.is_directory(error)) {
      folders.push_back(entry);
    } else if (request_.mode != Mode::SelectFolder && entry.is_regular_file(error) && Accepts(entry.path())) {
      files.push_back(entry);
    }
  }
  // All entries share one folder, so their names decide. The order goes by character code, with
  // "B" before "a".
  const auto by_name = [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); };
  std::ranges::sort(folders, by_name);
  std::ranges::sort(files, by_name);
  for (const auto& entry : folders) AddRow("▸ " + entry.path().filename().string(), entry.path(), true);
  for (const auto& entry : files) AddRow(entry.path().filename().string(), entry.path(), false);
  list->ScrollToTop();
  note->SetText(Problem().value_or(""));
}

void FileDialog::AddRow(const std::string& label, const Path& path, bool is_folder) {
  GameObject& row = row_template->object().Clone(list->content.get());
  row.SetName("Entry");
  row.SetActive(true);
  row.GetComponentInChildren<RichText>()->SetText(label);
  // Path and flag are captured by value, because the references point into lists that Refresh
  // drops long before a click.
  row.GetComponent<Button>()->on_click.Add({this, [this, path, is_folder] { Pick(path, is_folder); }});
}

void FileDialog::Pick(const Path& path, bool is_folder) {
  if (is_folder) {
    Enter(path);
  } else {
    path_field->SetText(path.string());
  }
}

bool FileDialog::Accepts(const Path& file) const {
  if (request_.extensions.empty()) return true;
  // Both sides are lowered, so "A.PNG" fits "png". Only the last extension counts: "a.tar.gz"
  // gives ".gz" and does not fit "tar.gz".
  const std::string extension = ToLower(file.extension().string());
  return std::ranges::any_of(request_.extensions,
                             [&](const std::string& allowed) { return extension == "." + ToLower(allowed); });
}

std::optional<std::string> FileDialog::Problem() const {
  const std::string text(Trim(path_field->Text()));
  if (text.empty()) return request_.mode == Mode::SelectFolder ? "No folder" : "No file";
  const Path path(text);
  std::error_code error;
  switch (request_.mode) {
    case Mode::SelectFolder:
      if (!fs::is_directory(path, error)) return "Not a folder";
      break;
    case Mode::SaveFile:
      // A bare name has no parent path and is meant for the listed folder.
      if (!fs::is_directory(path.parent_path().empty() ? folder_ : path.parent_path(), error)) return "No such folder";
      if (fs::is_directory(path, error)) return "That is a folder";
      if (!Accepts(path)) return "Not of the right kind";
      break;
    case Mode::OpenFile:
      if (!fs::is_regular_file(path, error)) return "No such file";
      if (!Accepts(path)) return "Not of the right kind";
      // The limit itself still passes, and a negative one switches the check off.
      if (request_.max_size >= 0 && static_cast<std::int64_t>(fs::file_size(path, error)) > request_.max_size)
        return "Too large";
      break;
  }
  return std::nullopt;
}

void FileDialog::Confirm() {
  if (Problem()) return;
  Path path(std::string(Trim(path_field->Text())));
  // Saving "a.png" while "/pics" is listed gives "/pics/a.png".
  if (path.is_relative()) path = folder_ / path;
  if (request_.remember) last_folder_ = request_.mode == Mode::SelectFolder ? path : path.parent_path();
  Close(path.lexically_normal().string());
}

void FileDialog::Close(std::optional<std::string> result) {
  // Stored before the window hides, since Run waits for the hiding and its caller reads the result
  // next.
  result_ = std::move(result);
  window->SetActive(false);
}

}  // namespace hexwatch

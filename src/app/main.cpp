/*
 * Runs the program: it parses the arguments, locks the data folder, opens the window, settles the
 * servers, builds the game and steps it until the device is quitting. A stage that fails ends the
 * run with a message, on the terminal alone until there is a window and in an error box as well
 * after that. The locals of Run are destroyed in reverse order, so the game goes first, then the
 * servers, the window and last the folder lock.
 */
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/folder_lock.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "app/servers.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/platform/window.h"

namespace hexwatch {
namespace {

int Fail(const std::string& reason) {
  std::fprintf(stderr, "hexwatch: %s\n", reason.c_str());
  return EXIT_FAILURE;
}

// A player who started the game from the desktop sees no terminal.
int FailInWindow(const Window& window, const std::string& reason, const Path& data_folder) {
  window.ShowError("Hexwatch", reason + "\n\nYour data is kept as it was, in " + data_folder.string() +
                                   ". The terminal's log tells more.");
  return Fail(reason);
}

void RunUntilQuit(Engine& engine, Window& window) {
  // The clock callback is left out and so keeps its default, the real clock.
  MainLoop{.sleep_until = [](MainLoop::Clock::time_point until) { std::this_thread::sleep_until(until); },
           .pump_events = [&] { window.PumpEvents(); },
           .step = [&] { engine.Step(); },
           .is_minimized = [&] { return window.IsMinimized(); },
           .draw =
               [&] {
                 engine.Draw();
                 window.Present();
               },
           .is_quitting = [] { return Device::IsQuitting(); }}
      .Run();
}

int Run(const CommandLine& line) {
  const UserFolders folders =
      line.data_dir.empty() ? UserFolders::Standard("hexwatch") : UserFolders::Under(line.data_dir);
  // Taken before a server can start on the folder, and held until Run returns, by which time the
  // game's own server has ended.
  const Result<std::unique_ptr<FolderLock>> lock = FolderLock::Take(folders.data);
  if (!lock) return Fail(lock.error());

  const Result<std::unique_ptr<Window>> opened = Window::Open("Hexwatch");
  if (!opened) return Fail(opened.error());
  // The first star opens the Result, the second the unique_ptr inside it.
  Window& window = **opened;

  const Result<Servers> servers = Servers::Choose(line.server_url, line.settings_file, folders.data);
  if (!servers) return FailInWindow(window, servers.error(), folders.data);

  Game game({.folders = folders,
             .device_language = SystemLanguage(),
             .seed = std::random_device()(),
             .servers = servers->settings,
             .account_token = servers->AccountToken(),
             .tool = line.tool});
  window.Attach();
  Shared<Audio>().Attach(AudioDevice::OpenSpeakers());
  if (const auto icon = Resources::ReadBytes("window_icon.png")) window.SetIcon(*icon);
  if (!game.Start())
    return FailInWindow(window, "The game's content is missing from " + ContentFolder().string() + ".", folders.data);

  RunUntilQuit(game.engine(), window);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace hexwatch

int main(int argc, char** argv) {
  const auto line = hexwatch::CommandLine::Parse(argc, argv);
  // The test is whether a code is set, not its value, so the 0 after --help ends the program here
  // too.
  return line.exit_code ? *line.exit_code : hexwatch::Run(line);
}

// The open-file dialog: Qt's file chooser, or the test hook in test mode.
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <filesystem>
#include <system_error>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window_internal.h"

namespace platform {

// Turns a person's pick of a file into a name the rest of the program can resolve again. In test
// mode, or when no QApplication exists, the hook supplies the answer, which is returned unchanged.
// Otherwise Qt's chooser yields a full path, which is tried against the user data folder, then the
// program folder, and is returned whole when it lies in neither.
test::OpenFileHook open_file_hook;

namespace {

// The program-style name of `path` under `base`, or nothing when it lies outside.
std::optional<std::string> name_under(const std::filesystem::path& path, const std::filesystem::path& base) {
  if (base.empty() || !path_inside(path, base)) return std::nullopt;
  std::error_code error;
  // Both paths are made canonical so that symbolic links do not distort the relative part: base /p
  // and file /p/matches/x.lin give matches/x.lin, joined below as matches\x.lin.
  const std::filesystem::path relative =
      std::filesystem::relative(std::filesystem::canonical(path, error), std::filesystem::canonical(base, error), error);
  if (error || relative.empty()) return std::nullopt;
  std::string name;
  for (const auto& part : relative) {
    if (!name.empty()) name += '\\';
    name += part.string();
  }
  return name;
}

}  // namespace

std::optional<std::string> choose_file_to_open(WindowHandle owner, const std::string& folder,
                                               const std::string& filter_name, const std::string& pattern) {
  if (in_test_mode() || !QApplication::instance())
    return open_file_hook ? open_file_hook(folder, filter_name, pattern) : std::nullopt;
  std::filesystem::path start = program_folder();
  // A folder name that is refused or missing leaves the chooser starting in the program folder.
  if (auto found = resolve_folder_under(program_folder(), folder)) start = *found;
  WindowRecord* r = record_of(owner);
  QWidget* parent = r && r->widget ? r->widget->window() : nullptr;
  const QString filter = QString::fromStdString(filter_name + " (" + pattern + ")");
  const QString chosen =
      QFileDialog::getOpenFileName(parent, QString(), QString::fromStdString(start.string()), filter);
  if (chosen.isEmpty()) return std::nullopt;
  const std::filesystem::path path(chosen.toStdString());
  // The user data folder comes first, the same order resolve_for_reading uses.
  if (auto name = name_under(path, user_data_folder())) return name;
  if (auto name = name_under(path, program_folder())) return name;
  return path.string();
}

}  // namespace platform

// Sounds, video clips, web addresses and documents. Files are found through
// the resolver; addresses are validated before the desktop's URL service
// gets them. In test mode nothing plays: the calls are recorded and report
// whether they would have played.
#include "platform/media.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QLabel>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <map>
#include <memory>

#include "platform/application.h"
#include "platform/files.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Media objects live until the process ends: they are never destroyed by
// static destruction, after Qt's own state is gone.
QSoundEffect* sound = nullptr;

// A video clip: the player draws its frames into a small window of its own.
struct Clip {
  fs::path path;
  // Null until the first real "play"; media_command tests this pointer to know whether the other
  // three objects exist.
  std::unique_ptr<QMediaPlayer> player;
  std::unique_ptr<QAudioOutput> audio;
  std::unique_ptr<QVideoSink> sink;
  std::unique_ptr<QLabel> screen;
};
// Keyed by the lower-cased alias, so "Intro" and "INTRO" name one clip.
std::map<std::string, Clip>& clips = *new std::map<std::string, Clip>;

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters for bytes above 127: as negative chars they would be outside the range
  // std::tolower accepts.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A program name, or an absolute path inside the program or user folder.
std::optional<fs::path> media_file(std::string_view name) {
  std::string found = resolve_for_reading(std::string(name));
  if (!found.empty()) return fs::path(found);
  fs::path p(name);
  std::error_code error;
  // The error_code overload turns a failed lookup into false instead of an exception.
  if (p.is_absolute() && fs::is_regular_file(p, error) &&
      (path_inside(p, program_folder()) || path_inside(p, user_data_folder())))
    return p;
  return std::nullopt;
}

// Splits a command string into words; a quoted word may hold blanks.
std::vector<std::string> words_of(std::string_view command) {
  // For example, open "my clip.avi" alias v gives four words, the second without its quotes.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && command[i] == ' ') ++i;
    // Trailing blanks end here; without this check they would add an empty word.
    if (i >= command.size()) break;
    std::string w;
    if (command[i] == '"') {
      ++i;
      while (i < command.size() && command[i] != '"') w += command[i++];
      // Steps over the closing quote. If the quote is missing, i ends one past the size, which the
      // loop's < test still handles.
      ++i;
    } else {
      while (i < command.size() && command[i] != ' ') w += command[i++];
    }
    words.push_back(w);
  }
  return words;
}

bool real_media() { return !in_test_mode() && QApplication::instance(); }

}  // namespace

bool media_available() { return real_media(); }

bool play_sound(std::string_view name) {
  auto path = media_file(name);
  if (!path) {
    // The suffix is tried whenever the plain name is not found, whatever it already ends in.
    std::string with = std::string(name) + ".wav";
    path = media_file(with);
  }
  if (!path) return false;
  // Comes after the lookup, so a missing file returns false and leaves no record in test mode too.
  if (!real_media()) {
    record_sound(std::string(name));
    return true;
  }
  // One effect object serves every sound, so starting a new sound replaces the current one.
  if (!sound) sound = new QSoundEffect(QCoreApplication::instance());
  sound->stop();
  sound->setSource(QUrl::fromLocalFile(QString::fromStdString(path->string())));
  sound->play();
  // Loading may still be under way, so true means only that no error is known yet.
  return sound->status() != QSoundEffect::Error;
}

void stop_sound() {
  if (sound) sound->stop();
}

int media_command(std::string_view command, WindowHandle) {
  // Recorded before parsing, so refused commands appear in the record too.
  record_media_command(std::string(command));
  std::vector<std::string> w = words_of(command);
  if (w.size() < 2) return 1;
  const std::string verb = lower(w[0]);
  if (verb == "open") {
    // open <path> [type <kind>] alias <name>
    std::string alias;
    // The search starts after the path. The last alias wins, and a final "alias" with no name
    // after it leaves the string empty, which is refused.
    for (std::size_t i = 2; i + 1 < w.size(); ++i)
      if (lower(w[i]) == "alias") alias = lower(w[i + 1]);
    if (alias.empty()) return 1;
    auto path = media_file(w[1]);
    if (!path) return 1;
    Clip& clip = clips[alias];
    // Opening an alias again drops the old clip's player and window. The new player is built only
    // on "play", so success here means just that the file was found.
    clip = Clip{};
    clip.path = *path;
    return 0;
  }
  const std::string alias = lower(w[1]);
  auto it = clips.find(alias);
  if (it == clips.end()) return 1;
  Clip& clip = it->second;
  if (verb == "play") {
    // Placed after the alias lookup, so playing an unopened clip fails in test mode as well.
    if (!real_media()) return 0;
    if (!clip.player) {
      clip.player = std::make_unique<QMediaPlayer>();
      clip.audio = std::make_unique<QAudioOutput>();
      clip.sink = std::make_unique<QVideoSink>();
      clip.screen = std::make_unique<QLabel>();
      clip.screen->setWindowTitle(QString::fromStdString(clip.path.filename().string()));
      clip.screen->resize(352, 288);
      clip.player->setAudioOutput(clip.audio.get());
      clip.player->setVideoSink(clip.sink.get());
      // The label is also the connection's context object, so the connection ends with it and the
      // captured pointer is not used after its deletion.
      QLabel* screen = clip.screen.get();
      QObject::connect(clip.sink.get(), &QVideoSink::videoFrameChanged, screen, [screen](const QVideoFrame& frame) {
        QImage image = frame.toImage();
        if (image.isNull()) return;
        // The window follows the size of the video; 352 by 288 lasts only until the first usable
        // frame.
        if (screen->size() != image.size()) screen->resize(image.size());
        screen->setPixmap(QPixmap::fromImage(image));
      });
      clip.player->setSource(QUrl::fromLocalFile(QString::fromStdString(clip.path.string())));
    }
    if (clip.player->error() != QMediaPlayer::NoError) return 1;
    // The player is kept between plays, so it has to be rewound.
    clip.player->setPosition(0);
    clip.screen->show();
    clip.player->play();
    return 0;
  }
  if (verb == "stop") {
    if (clip.player) clip.player->stop();
    return 0;
  }
  if (verb == "close") {
    if (clip.player) clip.player->stop();
    // Erasing destroys the player and window and invalidates both it and clip, so nothing may use
    // them afterwards.
    clips.erase(it);
    return 0;
  }
  return 1;
}

std::string normalise_web_address(std::string_view address) {
  std::string a(address);
  while (!a.empty() && a.back() == ' ') a.pop_back();
  while (!a.empty() && a.front() == ' ') a.erase(a.begin());
  // Must precede the prefix test, which looks for forward slashes.
  for (char& c : a)
    if (c == '\\') c = '/';
  // Outer blanks are already gone, so a blank found here is inside the address and refuses it.
  // Bytes from 0x80 up pass.
  for (unsigned char c : a)
    if (c <= ' ' || c == 0x7F) return {};
  const std::string l = lower(a);
  if (l.rfind("http://", 0) != 0 && l.rfind("https://", 0) != 0) return {};
  // Latin-1 maps each byte to one character, so byte 0xE9 becomes U+00E9 and no byte sequence
  // fails to decode.
  const QUrl url(QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size())), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return {};
  return url.toString(QUrl::FullyEncoded).toStdString();
}

bool open_web_address(std::string_view address) {
  // The desktop and the test record both get the normalised form, not the caller's text.
  const std::string url = normalise_web_address(address);
  if (url.empty()) return false;
  if (!real_media()) {
    record_opened(url);
    return true;
  }
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool open_document(std::string_view name, const fs::path& folder) {
  auto path = resolve_under(folder, name);
  if (!path || !path_inside(*path, folder)) return false;
  // Nothing that could run: no executable file and no desktop launcher.
  std::error_code error;
  // status follows symbolic links, so the permissions are those of the target file.
  const auto permissions = fs::status(*path, error).permissions();
  // A file whose status cannot be read is refused, as is one with an execute bit for owner, group
  // or others.
  if (error || (permissions & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) != fs::perms::none)
    return false;
  if (lower(path->extension().string()) == ".desktop") return false;
  if (!real_media()) {
    record_opened(path->string());
    return true;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path->string())));
}

}  // namespace platform

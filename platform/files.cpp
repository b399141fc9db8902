// The one resolver of program names, the two folders, safe writes and
// named resources. Names are bytes; on disk they are compared per component,
// an exact match first, then without regard to ASCII case.
#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

namespace {

// Maps the program's names to real paths and does the reading, writing and deleting on top of that
// mapping. A name is split into components, which are then matched one folder at a time; reads try
// the user data folder and then the program folder, while named writes and deletes stay in the
// user data folder. Both folders are cached in globals on first use. A safe write is registered
// under its stream from opening until it is finished or abandoned, so one of those two calls must
// follow each successful open.
fs::path program_folder_value;
fs::path user_folder_value;

// Where an open safe write is being written and the path it will replace.
struct PendingWrite {
  fs::path temporary;
  fs::path target;
};
std::map<std::FILE*, PendingWrite> pending_writes;

// Folds ASCII letters alone; bytes from 128 up must be identical, so the result does not depend on
// the encoding of a name.
bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x < 128) x = static_cast<unsigned char>(std::tolower(x));
    if (y < 128) y = static_cast<unsigned char>(std::tolower(y));
    if (x != y) return false;
  }
  return true;
}

// The entry of `folder` named `part`: exact, else the first (in name order)
// that matches without regard to case. Empty when none.
fs::path find_entry(const fs::path& folder, const std::string& part) {
  std::error_code error;
  fs::path exact = folder / part;
  // The link itself is examined, not its target, so a dangling link counts as an exact match here
  // and is turned down later by the type check in resolve_parts.
  if (fs::symlink_status(exact, error).type() != fs::file_type::not_found && !error) return exact;
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (same_ignoring_case(it->path().filename().string(), part)) matches.push_back(it->path());
  }
  if (matches.empty()) return {};
  // Directory order is unspecified, so sorting makes the choice repeatable: with Felt.bmp and
  // felt.bmp on disk, a request for FELT.bmp gets Felt.bmp, as capitals sort first.
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

fs::path executable_folder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

fs::path find_program_folder() {
  std::error_code error;
  fs::path exe_dir = executable_folder();
  if (!exe_dir.empty()) {
    // Tried in order: content beside the executable, content one level up, then the installed
    // share folder. The first that exists wins.
    for (const fs::path& candidate : {exe_dir / "content", exe_dir.parent_path() / "content",
                                      exe_dir.parent_path() / "share" / "selvarin"}) {
      if (fs::is_directory(candidate, error)) return candidate;
    }
  }
#ifdef SELVARIN_SOURCE_CONTENT
  return fs::path(SELVARIN_SOURCE_CONTENT);
#else
  return exe_dir;
#endif
}

// Walks down from base one component at a time, since each folder must be listed to match case.
// The final check follows links and demands a folder or a regular file, as want_folder says.
std::optional<fs::path> resolve_parts(const fs::path& base, const std::vector<std::string>& parts, bool want_folder) {
  std::error_code error;
  fs::path at = base;
  for (const std::string& part : parts) {
    if (!fs::is_directory(at, error)) return std::nullopt;
    fs::path next = find_entry(at, part);
    if (next.empty()) return std::nullopt;
    at = next;
  }
  if (want_folder ? !fs::is_directory(at, error) : !fs::is_regular_file(at, error)) return std::nullopt;
  return at;
}

}  // namespace

fs::path program_folder() {
  // An empty value means not looked up yet, so setting an empty folder brings the search back on
  // the next call.
  if (program_folder_value.empty()) program_folder_value = find_program_folder();
  return program_folder_value;
}

void set_program_folder(const fs::path& folder) { program_folder_value = folder; }

fs::path user_data_folder() {
  if (user_folder_value.empty()) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules require, and HOME is used instead;
    // without HOME the folder goes under /tmp.
    if (data && data[0] == '/') {
      user_folder_value = fs::path(data) / "selvarin";
    } else {
      const char* home = std::getenv("HOME");
      user_folder_value = fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "selvarin";
    }
  }
  return user_folder_value;
}

void set_user_data_folder(const fs::path& folder) { user_folder_value = folder; }

std::optional<std::vector<std::string>> split_name(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  // Closes the current component. An empty one fails, which is how a leading, doubled or trailing
  // separator is refused; a single "." is skipped without being stored.
  auto finish = [&]() -> bool {
    if (part.empty() || part == ".." || part.find(':') != std::string::npos) return false;
    if (part != ".") parts.push_back(part);
    part.clear();
    return true;
  };
  for (char c : name) {
    if (c == '\\' || c == '/') {
      if (!finish()) return std::nullopt;
    } else {
      part += c;
    }
  }
  // This must precede the dropping of the dot, or ".." would shrink to "." and be skipped instead
  // of refused. "..." shrinks to ".." and is refused by finish.
  if (part == "..") return std::nullopt;
  if (!part.empty() && part.back() == '.' && part != ".") part.pop_back();  // "HTYPES." is HTYPES
  if (!finish()) return std::nullopt;
  if (parts.empty()) return std::nullopt;
  return parts;
}

std::optional<fs::path> resolve_under(const fs::path& base, std::string_view name) {
  auto parts = split_name(name);
  if (!parts || base.empty()) return std::nullopt;
  return resolve_parts(base, *parts, false);
}

std::optional<fs::path> resolve_folder_under(const fs::path& base, std::string_view name) {
  auto parts = split_name(name);
  if (!parts || base.empty()) return std::nullopt;
  return resolve_parts(base, *parts, true);
}

std::string resolve_for_reading(const std::string& name) {
  if (auto p = resolve_under(user_data_folder(), name)) return p->string();
  if (auto p = resolve_under(program_folder(), name)) return p->string();
  return {};
}

// Computes the path without creating anything; open_safe_path makes the missing folders. Once a
// component is missing, the ones after it are taken as written too.
std::optional<fs::path> resolve_for_writing(std::string_view name) {
  auto parts = split_name(name);
  if (!parts) return std::nullopt;
  std::error_code error;
  fs::path at = user_data_folder();
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const std::string& part = (*parts)[i];
    fs::path next = fs::is_directory(at, error) ? find_entry(at, part) : fs::path();
    if (next.empty()) next = at / part;
    const bool last = i + 1 == parts->size();
    // A file standing where a folder is needed, or a folder where the file should go, refuses the
    // name.
    if (!last && fs::exists(next, error) && !fs::is_directory(next, error)) return std::nullopt;
    if (last && fs::is_directory(next, error)) return std::nullopt;
    at = next;
  }
  return at;
}

// Compares whole components rather than characters, so /a/bc is not inside /a/b. The folder itself
// does not count as inside, because at least one component must remain.
bool path_inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  fs::path p = fs::weakly_canonical(path, error);
  if (error) return false;
  fs::path f = fs::weakly_canonical(folder, error);
  if (error) return false;
  auto pi = p.begin();
  for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
    if (fi->empty()) continue;  // trailing separator
    if (pi == p.end() || *pi != *fi) return false;
  }
  return pi != p.end();
}

bool file_exists(std::string_view name) { return !resolve_for_reading(std::string(name)).empty(); }

std::FILE* open_for_reading(std::string_view name) {
  std::string path = resolve_for_reading(std::string(name));
  return path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
}

std::FILE* open_for_reading_under(const fs::path& base, std::string_view name) {
  auto path = resolve_under(base, name);
  return path ? std::fopen(path->c_str(), "rb") : nullptr;
}

// An empty file succeeds with no bytes. After a read error the result is false, though bytes keeps
// what was read up to then.
bool read_whole_path(const fs::path& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::uint8_t buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool read_whole_file(std::string_view name, std::vector<std::uint8_t>& bytes) {
  std::string path = resolve_for_reading(std::string(name));
  if (path.empty()) {
    bytes.clear();
    return false;
  }
  return read_whole_path(path, bytes);
}

namespace {
std::FILE* open_safe_path(const fs::path& target) {
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  // The temporary file sits in the target's own folder, so the later rename stays on one file
  // system and can replace the old file in one step.
  std::string pattern = target.string() + ".tmp-XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs a writable, terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = mkstemp(buffer.data());
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (!f) {
    close(fd);
    std::remove(buffer.data());
    return nullptr;
  }
  pending_writes[f] = PendingWrite{fs::path(buffer.data()), target};
  return f;
}
}  // namespace

std::FILE* open_safe_write(std::string_view name) {
  auto target = resolve_for_writing(name);
  return target ? open_safe_path(*target) : nullptr;
}

// A stream that is not registered gives false and is left open. For a registered one the stream is
// closed whatever the outcome, and on failure the temporary file is removed and the old target
// stays.
bool finish_safe_write(std::FILE* stream) {
  auto it = pending_writes.find(stream);
  if (it == pending_writes.end()) return false;
  PendingWrite w = it->second;
  // The entry goes before the stream is closed, because a later fopen may reuse the same address
  // as its key.
  pending_writes.erase(it);
  bool ok = std::fflush(stream) == 0 && !std::ferror(stream);
  // The data is forced to disk before the rename, so that a crash does not leave the target's name
  // on contents that were not yet written.
  if (ok) ok = fsync(fileno(stream)) == 0;
  ok = (std::fclose(stream) == 0) && ok;
  std::error_code error;
  if (ok) {
    fs::rename(w.temporary, w.target, error);
    ok = !error;
  }
  if (!ok) fs::remove(w.temporary, error);
  return ok;
}

void abandon_safe_write(std::FILE* stream) {
  auto it = pending_writes.find(stream);
  if (it == pending_writes.end()) return;
  PendingWrite w = it->second;
  pending_writes.erase(it);
  std::fclose(stream);
  std::error_code error;
  fs::remove(w.temporary, error);
}

bool write_whole_path(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = open_safe_path(path);
  if (!f) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    abandon_safe_write(f);
    return false;
  }
  return finish_safe_write(f);
}

bool write_whole_file(std::string_view name, const std::vector<std::uint8_t>& bytes) {
  auto target = resolve_for_writing(name);
  return target && write_whole_path(*target, bytes);
}

bool delete_file(std::string_view name) {
  // Looks in the user data folder alone. If the program folder has a file of the same name, reads
  // find that one again after the delete.
  auto path = resolve_under(user_data_folder(), name);
  if (!path) return false;
  std::error_code error;
  return fs::remove(*path, error) && !error;
}

std::optional<fs::path> resource_path(std::string_view name) {
  // A resource name is a single component, so separators and drive colons are refused before any
  // lookup.
  if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." || name == "..")
    return std::nullopt;
  fs::path folder = program_folder() / "resources";
  std::error_code error;
  if (!fs::is_directory(folder, error)) return std::nullopt;
  if (auto exact = resolve_under(folder, name)) return exact;
  for (const char* ext : {".bmp", ".BMP"}) {
    if (auto p = resolve_under(folder, std::string(name) + ext)) return p;
  }
  // Last resort: any extension, matched on the stem. With FELT.dat and FELT.png present, FELT
  // gives FELT.dat, the first in sorted order.
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && same_ignoring_case(it->path().stem().string(), name))
      matches.push_back(it->path());
  }
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

bool load_resource(std::string_view name, std::vector<std::uint8_t>& bytes) {
  auto path = resource_path(name);
  if (!path) {
    bytes.clear();
    return false;
  }
  return read_whole_path(*path, bytes);
}

}  // namespace platform

// Files by the program's Windows-style names ("BOOKS\vrln.lin", "HTYPES.",
// "profiles\nprofile.OSK"), the program folder, the user data folder, safe
// writes and named resources.
//
// Invariants: one resolver turns every name into a path. It splits on '\' and
// '/', matches each component without regard to case (an exact match first),
// drops one trailing '.' of the last component, refuses directories for
// reading, and refuses absolute paths, drive letters, ".." and empty
// components: such a name is a missing file. Reading looks in the user data
// folder first, then in the program folder; writing goes to the user data
// folder only, through a temporary file renamed over the old one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The program folder: <exe dir>/content in a build tree, <exe dir>/../share/
// selvarin when installed. Tests may set it.
std::filesystem::path program_folder();
void set_program_folder(const std::filesystem::path& folder);

// $XDG_DATA_HOME/selvarin, else ~/.local/share/selvarin (read from the
// environment when first asked; created when first written to).
std::filesystem::path user_data_folder();
void set_user_data_folder(const std::filesystem::path& folder);

// The name's components, or nothing when the name is refused (absolute, drive
// letter, "..", "." or empty components, NUL). One trailing '.' is dropped.
std::optional<std::vector<std::string>> split_name(std::string_view name);

// An existing regular file named `name` under `base` (case-insensitive per
// component, exact match first).
std::optional<std::filesystem::path> resolve_under(const std::filesystem::path& base, std::string_view name);
// The same for a folder.
std::optional<std::filesystem::path> resolve_folder_under(const std::filesystem::path& base, std::string_view name);
// The path of the file to read for a name: user data folder first, then
// program folder; empty when missing or refused.
std::string resolve_for_reading(const std::string& name);
// The path a write of `name` goes to inside the user data folder: existing
// components are matched without regard to case, missing ones are taken as
// written (folders are created). Nothing when the name is refused.
std::optional<std::filesystem::path> resolve_for_writing(std::string_view name);
// True when `path` lies inside `folder` once both are made canonical.
bool path_inside(const std::filesystem::path& path, const std::filesystem::path& folder);

bool file_exists(std::string_view name);
// "rb" on the resolved file; null when missing or refused.
std::FILE* open_for_reading(std::string_view name);
std::FILE* open_for_reading_under(const std::filesystem::path& base, std::string_view name);
bool read_whole_file(std::string_view name, std::vector<std::uint8_t>& bytes);
bool read_whole_path(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

// Safe writes: the stream writes a temporary file next to the target;
// finish_safe_write flushes, closes and renames it over the target (true when
// all of that worked); abandon_safe_write removes the temporary file and
// leaves the old file as it was.
std::FILE* open_safe_write(std::string_view name);
bool finish_safe_write(std::FILE* stream);
void abandon_safe_write(std::FILE* stream);
bool write_whole_file(std::string_view name, const std::vector<std::uint8_t>& bytes);
bool write_whole_path(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Deletes the user's copy of a file (the program folder is never changed).
bool delete_file(std::string_view name);

// Named resources under <program folder>/resources: "FELT" finds FELT.bmp,
// felt.bmp, FELT.* in that order (case-insensitive).
std::optional<std::filesystem::path> resource_path(std::string_view name);
bool load_resource(std::string_view name, std::vector<std::uint8_t>& bytes);

}  // namespace platform

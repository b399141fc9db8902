// The shared content stream and the opening of content files, from the folder
// pack's DATA or from the file itself, through the platform's name resolver.
#include "deals/content_stream.h"


#include "deals/folder_pack.h"
#include "deals/content_path.h"
#include "platform/files.h"

ContentStream content_stream;

bool read_content_file(const std::string& name, std::vector<unsigned char>& out) {
  out.clear();
  return platform::read_whole_file(name, out);
}

void open_content_bytes(const unsigned char* data, std::size_t size) {
  content_stream.bytes.assign(data, data + size);
  content_stream.position = 0;
  content_stream.open = true;
}

bool open_content_stream(const char* name) {
  content_stream.close();
  std::vector<unsigned char> bytes;
  if (pack_offset >= 0) {
    pack_path(1);
    if (!read_content_file(pack_data_path, bytes)) return false;
    const std::size_t start = static_cast<std::size_t>(pack_offset);
    std::size_t end = pack_end < 0 ? bytes.size() : static_cast<std::size_t>(pack_end);
    if (end > bytes.size()) end = bytes.size();
    if (start >= end) return false;
    content_stream.bytes.assign(bytes.begin() + static_cast<long>(start), bytes.begin() + static_cast<long>(end));
  } else {
    if (!read_content_file(name, bytes)) return false;
    content_stream.bytes = std::move(bytes);
  }
  content_stream.position = 0;
  content_stream.open = true;
  return true;
}

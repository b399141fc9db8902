// The log writer: a fixed column layout per line, the event code names and
// the session banners. Every message argument is text; the format is filled
// only through its "%s" places, so a stray '%' in a message cannot read
// beyond the arguments.
#include "shell/log.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <string>

// Formats log lines and writes them to the file held in a LogConfig. Each line goes through
// log_write, which drops it when no file is open or when its code is 0 and log_everything is off,
// then builds the columns and flushes. The banners and the test lines use the same path, so they
// obey the same two checks. The configuration must have opened log_file before log_start_session,
// and log_end_session closes it and ends all writing through that record.
LogConfig log_config;

namespace {

// One row of the table that log_code_name searches from the top; the first row with the code wins.
struct CodeName {
  int code;
  const char* name;
};

// Searched in order; the last entry is also the answer for unknown codes.
constexpr CodeName log_code_names[] = {
    {0, "SUCCESS"},
    {-1, "ERROR"},
    {-3, "TRACE"},
    {10000, "WSABASEERR"},
    {10004, "WSAEINTR"},
    {10009, "WSAEBADF"},
    {10013, "WSAEACCES"},
    {10014, "WSAEFAULT"},
    {10022, "WSAEINVAL"},
    {10024, "WSAEMFILE"},
    {10035, "WSAEWOULDBLOCK"},
    {10036, "WSAEINPROGRESS"},
    {10037, "WSAEALREADY"},
    {10038, "WSAENOTSOCK"},
    {10039, "WSAEDESTADDRREQ"},
    {10040, "WSAEMSGSIZE"},
    {10041, "WSAEPROTOTYPE"},
    {10042, "WSAENOPROTOOPT"},
    {10043, "WSAEPROTONOSUPPORT"},
    {10044, "WSAESOCKTNOSUPPORT"},
    {10045, "WSAEOPNOTSUPP"},
    {10046, "WSAEPFNOSUPPORT"},
    {10047, "WSAEAFNOSUPPORT"},
    {10048, "WSAEADDRINUSE"},
    {10049, "WSAEADDRNOTAVAIL"},
    {10050, "WSAENETDOWN"},
    {10051, "WSAENETUNREACH"},
    {10052, "WSAENETRESET"},
    {10053, "WSAECONNABORTED"},
    {10054, "WSAECONNRESET"},
    {10055, "WSAENOBUFS"},
    {10056, "WSAEISCONN"},
    {10057, "WSAENOTCONN"},
    {10058, "WSAESHUTDOWN"},
    {10059, "WSAETOOMANYREFS"},
    {10060, "WSAETIMEDOUT"},
    {10061, "WSAECONNREFUSED"},
    {10062, "WSAELOOP"},
    {10063, "WSAENAMETOOLONG"},
    {10064, "WSAEHOSTDOWN"},
    {10065, "WSAEHOSTUNREACH"},
    {10066, "WSAENOTEMPTY"},
    {10067, "WSAEPROCLIM"},
    {10068, "WSAEUSERS"},
    {10069, "WSAEDQUOT"},
    {10070, "WSAESTALE"},
    {10071, "WSAEREMOTE"},
    {10091, "WSASYSNOTREADY"},
    {10092, "WSAVERNOTSUPPORTED"},
    {10093, "WSANOTINITIALISED"},
    {10102, "WSAENOMORE"},
    {10103, "WSAECANCELLED"},
    {10104, "WSAEINVALIDPROCTABLE"},
    {10105, "WSAEINVALIDPROVIDER"},
    {10106, "WSAEPROVIDERFAILEDINIT"},
    {10107, "WSASYSCALLFAILURE"},
    {10108, "WSASERVICE_NOT_FOUND"},
    {10109, "WSATYPE_NOT_FOUND"},
    {10110, "WSA_E_NO_MORE"},
    {10111, "WSA_E_CANCELLED"},
    {10112, "WSAEREFUSED"},
    {11001, "WSAHOST_NOT_FOUND"},
    {11002, "WSATRY_AGAIN"},
    {11003, "WSANO_RECOVERY"},
    {11004, "WSANO_DATA"},
    {997, "WSA_IO_PENDING"},
    {996, "WSA_IO_INCOMPLETE"},
    {6, "WSA_INVALID_HANDLE"},
    {87, "WSA_INVALID_PARAMETER"},
    {8, "WSA_NOT_ENOUGH_MEMORY"},
    {995, "WSA_OPERATION_ABORTED"},
    {-2, "UNKNOWN_ERR_CODE"},
};
// Stops the build when a row is lost or added without the count being changed too.
static_assert(sizeof(log_code_names) / sizeof(log_code_names[0]) == 72);

// Fills `format`: each "%s" takes the next argument (missing ones are
// empty), "%%" is one '%', any other '%' stands as it is.
std::string fill_format(const char* format, const char* const args[4]) {
  std::string out;
  int next = 0;
  for (const char* p = format; *p; ++p) {
    if (*p == '%' && p[1] == 's') {
      const char* a = next < 4 ? args[next] : nullptr;
      ++next;
      if (a) out += a;
      ++p;
    } else if (*p == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// Numbers its three lines in sequence, so a start at 251 gives 251, 252 and 253. Their code is 0,
// so a banner appears only with log_everything set.
void write_banner(LogConfig& config, int first_line, const char* middle) {
  log_write(config, ".\\utils", first_line, 0, "NWK", "%s", "======================");
  log_write(config, ".\\utils", first_line + 1, 0, "NWK", "%s", middle);
  log_write(config, ".\\utils", first_line + 2, 0, "NWK", "%s", "======================");
}

}  // namespace

const char* log_code_name(int code) {
  for (const CodeName& entry : log_code_names)
    if (entry.code == code) return entry.name;
  return "UNKNOWN_ERR_CODE";
}

void log_write(LogConfig& config, const char* source, int line, int code, const char* module, const char* format,
               const char* a1, const char* a2, const char* a3, const char* a4) {
  if (!config.log_file) return;
  // Lines with any other code pass whatever the setting.
  if (code == 0 && config.log_everything == 0) return;
  if (!format || !*format) format = "Empty Format String";

  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char time_text[40];
  std::size_t n = std::strftime(time_text, sizeof time_text, "%Y-%m-%d %H:%M:%S.", &utc);
  // strftime returns the 20 characters it wrote, so the milliseconds land right after the dot,
  // padded to three digits: 7 becomes "007".
  std::snprintf(time_text + n, sizeof time_text - n, "%03d", millis);

  const std::string tag = std::string(module ? module : "") + "[" + config.user + "]";
  std::string position = std::string(source ? source : "") + "(" + std::to_string(line) + ")";
  const char* marker = "   ";
  if (position.size() > 28) {
    // Cuts from the left, since the line number stands at the end. Both markers are three
    // characters wide, which keeps the columns aligned.
    position = position.substr(position.size() - 28);
    marker = "...";
  }
  const std::string code_text = std::string(log_code_name(code)) + "(" + std::to_string(code) + ")";
  const char* const args[4] = {a1, a2, a3, a4};
  const std::string message = fill_format(format, args);

  // The tag is cut at 12 characters, but the code text is only padded:
  // "WSAEPROVIDERFAILEDINIT(10106)" has 29 and pushes the message four columns right.
  std::fprintf(config.log_file, "%-12.12s %s%*.*s  %s | %-*s  %s\n", tag.c_str(), marker, 28, 28, position.c_str(),
               time_text, 25, code_text.c_str(), message.c_str());
  // Flushing each line hands it to the system at once, so it survives a later crash of the
  // program.
  std::fflush(config.log_file);
}

void log_end_session(LogConfig& config) {
  if (!config.log_file) return;
  write_banner(config, 358, "Ending QVL Session");
  // The banner needs the open file, so closing comes after it. The cleared pointer makes a second
  // call, or a late log_write, return at once.
  std::fclose(config.log_file);
  config.log_file = nullptr;
}

void log_set_user(LogConfig& config, const char* user) {
  // A null or empty name keeps the user already set.
  if (!user || !*user) return;
  std::snprintf(config.user, sizeof config.user, "%.127s", user);
}

void log_self_test(LogConfig& config) {
  static const int codes[4] = {123, 87, 0, 234};
  for (int i = 0; i < 12; ++i) {
    const std::string number = std::to_string(i + 1);
    log_write(config, ".\\utils", 400 + i, codes[i % 4], "TST", "Log test line %s of %s", number.c_str(), "12");
  }
}

void log_start_session(LogConfig& config) { write_banner(config, 251, "Starting QVL Session"); }

// The token table and the copy of a token's argument.
#include "script/token_table.h"

#include "script/script_buffers.h"

namespace {

// Gives each two-letter script name its numeric code and prepares the argument text that goes with
// it. A name's position in this list is its code, so the order must match TokenCode: "LB" stands
// at index 10 because tok_LB is 10. fill_token_table has to run before lookup_token, which
// searches the filled table.
const char* const token_names[token_count] = {
    "NT", "AT", "PC", "SK", "SV", "PG", "MN", "AQ", "SA", "LF", "LB", "BT", "ST", "BM", "HF",
    "CP", "UP", "HC", "LC", "HS", "LS", "MB", "MD", "CR", "CB", "CG", "HT", "HB", "HQ", "NE",
    "PA", "FD", "CD", "CS", "SD", "FH", "FF", "FB", "FI", "FU", "WB", "SE", "BG", "IH", "IA",
    "SC", "DB", "HA", "KT", "FM", "FP", "UB", "AH", "RH", "MC", "YW", "AN", "SB", "WT", "CM",
    "TC", "3D", "TU", "DO", "LM", "CQ", "QX", "VA", "VG", "PN", "RS", "BK", "RF", "FA", "MP",
    "PW", "PV", "EM", "PF", "AG", "AR", "OB", "SL", "BF", "AC", "AI", "CC", "BN", "SR", "IT",
    "BO", "BC", "TW", "EP", "AS", "BS", "P1", "TB", "NL"};

}  // namespace

void fill_token_table() {
  for (int code = 0; code < token_count; ++code) {
    token_table[code].name[0] = token_names[code][0];
    token_table[code].name[1] = token_names[code][1];
    token_table[code].name[2] = 0;
  }
}

// The match is exact, so a lower-case pair gives -1 just as a wrong length does.
int lookup_token(const char* name, int length) {
  if (length != 2) return -1;
  for (int code = 0; code < token_count; ++code)
    if (token_table[code].name[0] == name[0] && token_table[code].name[1] == name[1]) return code;
  return -1;
}

void copy_argument(int code, int from, int to) {
  int at = 0;
  int limit = token_argument_size - 1;
  if (code == tok_IH || code == tok_IA) {
    if (commentary_length > 1 && commentary_text[commentary_length - 1] != ' ')
      token_argument[at++] = ' ';
    token_argument[at++] = '^';
    token_argument[at++] = code == tok_IH ? '@' : '!';
    // The limit drops from 11,999 to 11,998, so after a cut the closing "@" lands at index 11,998
    // and the zero byte at 11,999, the last one.
    limit -= 1;  // room for the closing "@"
  }
  for (int i = from; i < to && at < limit; ++i) token_argument[at++] = script_text[i];
  if (code == tok_IH || code == tok_IA) token_argument[at++] = '@';
  token_argument[at] = 0;
  token_argument_length = at;
}

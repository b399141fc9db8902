// The script's token table: the 99 two-letter names in the order of their
// codes, the lookup of a gathered name, and the copy of a token's argument out
// of the script text.
// Invariant: token_argument always ends with a zero byte within its size.
#pragma once

constexpr int token_count = 99;
struct ScriptToken {
  char name[3];  // two upper-case letters and a terminating zero
};
extern ScriptToken token_table[token_count];

// Token codes, in token_table order.
enum TokenCode {
  tok_NT = 0, tok_AT, tok_PC, tok_SK, tok_SV, tok_PG, tok_MN, tok_AQ, tok_SA, tok_LF,
  tok_LB = 10, tok_BT, tok_ST, tok_BM, tok_HF, tok_CP, tok_UP, tok_HC, tok_LC, tok_HS,
  tok_LS = 20, tok_MB, tok_MD, tok_CR, tok_CB, tok_CG, tok_HT, tok_HB, tok_HQ, tok_NE,
  tok_PA = 30, tok_FD, tok_CD, tok_CS, tok_SD, tok_FH, tok_FF, tok_FB, tok_FI, tok_FU,
  tok_WB = 40, tok_SE, tok_BG, tok_IH, tok_IA, tok_SC, tok_DB, tok_HA, tok_KT, tok_FM,
  tok_FP = 50, tok_UB, tok_AH, tok_RH, tok_MC, tok_YW, tok_AN, tok_SB, tok_WT, tok_CM,
  tok_TC = 60, tok_3D, tok_TU, tok_DO, tok_LM, tok_CQ, tok_QX, tok_VA, tok_VG, tok_PN,
  tok_RS = 70, tok_BK, tok_RF, tok_FA, tok_MP, tok_PW, tok_PV, tok_EM, tok_PF, tok_AG,
  tok_AR = 80, tok_OB, tok_SL, tok_BF, tok_AC, tok_AI, tok_CC, tok_BN, tok_SR, tok_IT,
  tok_BO = 90, tok_BC, tok_TW, tok_EP, tok_AS, tok_BS, tok_P1, tok_TB, tok_NL,
};

// The argument of the token being executed.
constexpr int token_argument_size = 12000;
extern char token_argument[token_argument_size];  // at most 11,999 characters
extern int token_argument_length;                  // bytes in token_argument

// Fills token_table with the names in code order.
void fill_token_table();
// The code of a gathered two-letter name, or -1 when the table has none.
int lookup_token(const char* name, int length);
// Copies the script text [from, to) into token_argument, decorated as a hand
// or auction diagram ("^@...@", "^!...@") for IH and IA; a long argument is
// cut so that the decoration always fits.
void copy_argument(int code, int from, int to);

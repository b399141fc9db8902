// Shift-JIS text (character set 128) to Qt strings and back, through Qt's
// code page 932 converters. Characters are cut out here, so that a lead byte without its
// trail byte, a trail byte out of range or an unassigned pair becomes one '?'
// and never takes its neighbours with it.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/text_encoding.h"
#include "platform/window_internal.h"

namespace platform {

namespace {

bool is_trail(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

// The character of a lead and trail byte, or '?' when the pair has none.
char32_t pair_character(QStringDecoder& decoder, char lead, char trail) {
  const char pair[2] = {lead, trail};
  const QString s = decoder(QByteArrayView(pair, 2));
  // The decoder's error flag outlives its reset, so the character itself tells.
  if (s.isEmpty()) return U'?';
  const char32_t c = s.toUcs4().value(0);
  return c == 0xFFFD || c == 0x1A ? U'?' : c;
}

}  // namespace

QString decode_shift_jis(std::string_view bytes) {
  static thread_local QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
  std::u32string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out += static_cast<char32_t>(b);
    } else if (b >= 0xA1 && b <= 0xDF) {
      out += static_cast<char32_t>(0xFF61 + (b - 0xA1));  // half-width katakana
    } else if (!is_shift_jis_lead(b)) {
      out += U'?';
    } else if (i + 1 < bytes.size() && is_trail(static_cast<unsigned char>(bytes[i + 1]))) {
      out += pair_character(decoder, bytes[i], bytes[i + 1]);
      ++i;
    } else {
      out += U'?';  // cut off, or the next byte stands on its own
    }
  }
  return QString::fromUcs4(out.data(), static_cast<qsizetype>(out.size()));
}

std::string encode_shift_jis(const QString& text) {
  static thread_local QStringEncoder encoder("Shift_JIS", QStringEncoder::Flag::Stateless);
  std::string out;
  for (char32_t c : text.toStdU32String()) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      out += static_cast<char>(0xA1 + (c - 0xFF61));
    } else {
      // The encoder writes a substitute pair for what it cannot hold: only a
      // pair that reads back as the character is kept.
      const QString one = QString::fromUcs4(&c, 1);
      const std::string pair = QByteArray(encoder(one)).toStdString();
      out += pair.size() == 2 && decode_shift_jis(pair) == one ? pair : std::string("?");
    }
  }
  return out;
}

}  // namespace platform

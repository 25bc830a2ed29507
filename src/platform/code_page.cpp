/*
 * Converts between QString and CP932 through two iconv converters, each opened on first use and
 * guarded by its own mutex. Encoding and the encodability check go one code point at a time, pass
 * ASCII straight through, and retry an unmappable character in its Microsoft form. Decoding feeds
 * iconv at most two bytes per character and turns a byte it cannot convert into U+FFFD. Byte
 * counting uses code ranges alone, and the user-defined area is mapped by arithmetic in both
 * directions.
 */
#include "platform/code_page.h"

#include <QList>
#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace yk::platform {
namespace {

// iconv descriptors are not thread-safe; the program is single-threaded but
// the tests may not be, so each conversion takes the lock.
struct Converter {
    iconv_t cd;
    std::mutex lock;
    Converter(const char *to, const char *from)
        : cd(iconv_open(to, from))
    {
    }
};

Converter &encoder()
{
    static Converter c("CP932", "UTF-32LE");
    return c;
}

Converter &decoder()
{
    static Converter c("UTF-32LE", "CP932");
    return c;
}

// Converts one code point; returns false when CP932 lacks it.
bool encodeOne(Converter &c, char32_t ch, char out[4], size_t &outLen)
{
    char32_t in = ch;
    char *inPtr = reinterpret_cast<char *>(&in);
    size_t inLeft = sizeof(in);
    char *outPtr = out;
    size_t outLeft = 4;
    // Resets the converter's shift state, so each code point is converted on its own whatever an
    // earlier failed call left behind.
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    size_t r = iconv(c.cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // The call must consume all four bytes of the UTF-32 input; anything left over means the
    // character was not converted.
    if (r == static_cast<size_t>(-1) || inLeft != 0)
        return false;
    outLen = 4 - outLeft;
    return true;
}

// Linux input methods and fonts use the JIS forms of a few characters where
// CP932 has the Microsoft forms; both print the same, so map them over
// instead of writing "?".
char32_t jisToMicrosoftForm(char32_t ch)
{
    switch (ch) {
    case 0x301C:
        return 0xFF5E; // 〜 wave dash
    case 0x2016:
        return 0x2225; // ‖
    case 0x2212:
        return 0xFF0D; // − minus
    case 0x00A2:
        return 0xFFE0; // ¢
    case 0x00A3:
        return 0xFFE1; // £
    case 0x00AC:
        return 0xFFE2; // ¬
    case 0x2014:
        return 0x2015; // — em dash
    default:
        return ch;
    }
}

bool encodeChar(Converter &c, char32_t ch, char out[4], size_t &outLen)
{
    if (encodeOne(c, ch, out, outLen))
        return true;
    char32_t alt = jisToMicrosoftForm(ch);
    // The fallback is tried only when the mapping gives a different character: a U+301C that fails
    // becomes U+FF5E and is tried once more.
    return alt != ch && encodeOne(c, alt, out, outLen);
}

} // namespace

QByteArray toSjis(const QString &text)
{
    Converter &c = encoder();
    std::lock_guard guard(c.lock);
    QByteArray out;
    out.reserve(text.size() * 2);
    for (char32_t ch : text.toUcs4()) {
        if (ch < 0x80) {
            out.append(static_cast<char>(ch));
            continue;
        }
        char buf[4];
        size_t n = 0;
        if (encodeChar(c, ch, buf, n))
            out.append(buf, static_cast<qsizetype>(n));
        else
            out.append('?');
    }
    return out;
}

QString fromSjis(const QByteArray &bytes)
{
    Converter &c = decoder();
    std::lock_guard guard(c.lock);
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    std::vector<char32_t> result;
    result.reserve(bytes.size());
    const char *p = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        unsigned char b = static_cast<unsigned char>(*p);
        if (b < 0x80) { // ASCII is the bulk of every file
            result.push_back(b);
            ++p;
            --left;
            continue;
        }
        char32_t outBuf[1];
        char *outPtr = reinterpret_cast<char *>(outBuf);
        size_t outLeft = sizeof(outBuf);
        char *inPtr = const_cast<char *>(p);
        // A CP932 character is one or two bytes, and the one-code-point output buffer stops iconv
        // after the first character, so a single-byte character followed by another byte is still
        // taken alone.
        size_t inLeft = left < 2 ? left : 2;
        size_t before = inLeft;
        size_t r = iconv(c.cd, &inPtr, &inLeft, &outPtr, &outLeft);
        size_t used = before - inLeft;
        // Success means a full output buffer with input consumed; an invalid pair or a lead byte
        // at the very end leaves the buffer unfilled.
        if (outLeft == 0 && used > 0) {
            result.push_back(outBuf[0]);
            p += used;
            left -= used;
        } else {
            (void)r;
            iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
            result.push_back(0xFFFD);
            // Only one byte is skipped, so a bad lead byte cannot swallow the ASCII byte after it.
            ++p;
            --left;
        }
    }
    return QString::fromUcs4(result.data(), static_cast<qsizetype>(result.size()));
}

std::optional<QString> fromUtf8Strict(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(view);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

int sjisByteCount(char32_t ch)
{
    if (ch < 0x80)
        return 1;
    if (ch >= 0xFF61 && ch <= 0xFF9F) // half-width katakana
        return 1;
    return 2;
}

int sjisLength(const QString &text)
{
    int n = 0;
    for (char32_t ch : text.toUcs4())
        n += sjisByteCount(ch);
    return n;
}

bool isSjisEncodable(const QString &text)
{
    Converter &c = encoder();
    std::lock_guard guard(c.lock);
    for (char32_t ch : text.toUcs4()) {
        if (ch < 0x80)
            continue;
        char buf[4];
        size_t n = 0;
        if (!encodeChar(c, ch, buf, n))
            return false;
    }
    return true;
}

char32_t userDefinedChar(unsigned code)
{
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    if (lead < 0xF0 || lead > 0xF9 || trail < 0x40 || trail == 0x7F || trail > 0xFC)
        return 0;
    // There are 188 codes per lead byte (0x40 to 0xFC less 0x7F), and trails above 0x7F shift down
    // by one. Example: F080 gives 0 + 0x40 − 1 = 63, so U+E03F.
    const unsigned index = (lead - 0xF0) * 188 + (trail - 0x40) - (trail > 0x7F ? 1 : 0);
    return 0xE000 + index;
}

unsigned userDefinedCode(char32_t ch)
{
    if (ch < 0xE000 || ch >= 0xE000 + kUserDefinedCodes)
        return 0;
    const unsigned index = ch - 0xE000;
    const unsigned trail = 0x40 + index % 188;
    // The inverse: index 63 gives trail 0x7F, which steps over to 0x80, so U+E03F is F080 again;
    // index 62 stays at 0x7E.
    return ((0xF0 + index / 188) << 8) | (trail >= 0x7F ? trail + 1 : trail);
}

} // namespace yk::platform

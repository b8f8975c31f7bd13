/*
 * Converts UTF-8 text to the locale's character set with iconv, transliterating where it can. The
 * text comes back unchanged when the set is UTF-8 or no converter opens.
 */
#include "platform/terminal_text.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <iconv.h>
#include <langinfo.h>
#define VESTRINO_HAVE_ICONV 1
#endif

namespace vestrino {

std::string ToTerminalText(std::string_view utf8) {
#ifdef VESTRINO_HAVE_ICONV
    // Without this the C library stays in the C locale, and nl_langinfo ignores LANG and LC_*.
    std::setlocale(LC_CTYPE, "");
    const std::string charset = nl_langinfo(CODESET);
    if (charset == "UTF-8" || charset == "utf8") return std::string(utf8);
    iconv_t convert = iconv_open((charset + "//TRANSLIT").c_str(), "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);
    std::string out;
    std::string input(utf8);
    char* in = input.data();
    size_t inLeft = input.size();
    char buffer[256];
    // The buffer is emptied into out each round, so text of any length passes through in 256-byte
    // pieces.
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t done = iconv(convert, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<size_t>(to - buffer));
        if (done == static_cast<size_t>(-1) && errno != E2BIG) {
            // A character the set cannot show even approximately: skip it whole.
            out += '?';
            ++in;
            --inLeft;
            // Continuation bytes have 10 as their top two bits, so the whole multi-byte character
            // is skipped.
            while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                ++in;
                --inLeft;
            }
        }
    }
    iconv_close(convert);
    return out;
#else
    return std::string(utf8);
#endif
}

}  // namespace vestrino

/*
 * Converts text in both directions through whole code points. Going to Java, NextCodePoint decodes
 * the UTF-8 and each result becomes one or two UTF-16 units; coming back, surrogate pairs are
 * joined and AppendUtf8 writes the bytes. Malformed input on either side becomes U+FFFD and the
 * conversion carries on.
 */
#include "engine/jni/JniStrings.h"

#include <cstdint>
#include <vector>

namespace engine::jni {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at text[i]; i moves past it. Overlong forms, surrogates and values
// above U+10FFFF are refused like any other broken sequence.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    // The lead byte is consumed before any check, so each call advances i and the caller's loop
    // must end. Requires i < text.size().
    const auto lead = static_cast<uint8_t>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0, minimum = 0;
    // minimum is the smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; minimum = 0x10000; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is read again as a lead: E2 41
        // gives U+FFFD, then 'A'.
        if (i >= text.size() || (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80) return kReplacement;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (static_cast<uint8_t>(text[i++]) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

LocalRef<jstring> ToJavaString(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    // Bytes are an upper bound for units: a code point of up to three bytes gives one unit, one of
    // four bytes gives two.
    units.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            units.push_back(static_cast<jchar>(cp));
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: the top ten bits give D83D, the low ten
            // DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return {env, env->NewString(units.data(), static_cast<jsize>(units.size()))};
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) return {};
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (jsize i = 0; i < length; ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;   // a lone surrogate
        }
        AppendUtf8(out, cp);
    }
    // Every successful GetStringChars needs this release; units must not be read after it.
    env->ReleaseStringChars(text, units);
    return out;
}

} // namespace engine::jni

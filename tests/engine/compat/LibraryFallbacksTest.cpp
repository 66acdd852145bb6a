// The float conversions written out for an older standard library give what the standard's own
// give, text for text and error for error, so the browser build reads and writes the same numbers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/compat/LibraryFallbacks.h"

namespace {

namespace fallback = engine::fallback;

// Each value or text goes through both the fallback and the standard function, and the results are
// compared, so the standard library of the test build serves as the reference and no expected
// texts are written out. Written turns a conversion into a string, or into "error" if it failed,
// which lets one comparison cover both outcomes. Reading is compared by error code, by how far the
// text was consumed and by value.
template <typename Write>
std::string Written(Write write) {
    char text[256];
    const std::to_chars_result done = write(text, text + sizeof text);
    return done.ec == std::errc{} ? std::string(text, done.ptr) : "error";
}

// Chosen for the edges: negative zero, which keeps its sign, a subnormal (1e-45), the smallest
// normal float, and 3.4e38, whose fixed form has 39 digits and still fits Written's buffer.
constexpr float kFloats[] = {0.f, -0.f, 1.f, -1.f, 0.1f, 1.1f, 2.5f, 1500.f, 1e6f, 123456.78f, 1e-7f, 3.4e38f,
                             1e-45f, std::numeric_limits<float>::min(), 0.3333333f, 20.f, 99.99f};

} // namespace

TEST(LibraryFallbacks, FloatsAreWrittenAsTheStandardWritesThem) {
    for (const float value : kFloats) {
        EXPECT_EQ(Written([&](char* a, char* b) { return fallback::ToChars(a, b, value); }),
                  Written([&](char* a, char* b) { return std::to_chars(a, b, value); }))
            << value;
        EXPECT_EQ(Written([&](char* a, char* b) { return fallback::ToChars(a, b, value, std::chars_format::fixed); }),
                  Written([&](char* a, char* b) { return std::to_chars(a, b, value, std::chars_format::fixed); }))
            << value;
    }
}

TEST(LibraryFallbacks, AShortBufferIsRefusedAsTheStandardRefusesIt) {
    // Three characters cannot hold "1234.5", which needs six.
    char text[3];
    EXPECT_EQ(fallback::ToChars(text, text + sizeof text, 1234.5f).ec, std::errc::value_too_large);
}

TEST(LibraryFallbacks, TextIsReadAsTheStandardReadsIt) {
    struct Case {
        const char* text;
    };
    // Besides plain numbers these cover text that stops being a number ("12abc" ends after two
    // characters), a leading plus or space, which from_chars refuses, and 1e999, which is out of
    // range for float and double alike.
    for (const Case c : {Case{"1.5"}, Case{"-0.25"}, Case{"1e3"}, Case{"12abc"}, Case{".5"}, Case{"+1"}, Case{" 1"},
                         Case{"abc"}, Case{""}, Case{"-"}, Case{"1e999"}, Case{"0.1"}}) {
        const std::string text = c.text;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // Both start from a value that none of the texts spells.
        float mine = -7.f, theirs = -7.f;
        const auto a = fallback::FromChars(first, last, mine, std::chars_format::general);
        const auto b = std::from_chars(first, last, theirs);
        EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
        if (b.ec != std::errc::invalid_argument) {
            EXPECT_EQ(a.ptr - first, b.ptr - first) << '"' << text << '"';
        }
        // The values are compared only after a successful read.
        if (b.ec == std::errc{}) {
            EXPECT_EQ(mine, theirs) << '"' << text << '"';
        }
        double wide = -7.0, wideTheirs = -7.0;
        EXPECT_EQ(fallback::FromChars(first, last, wide, std::chars_format::general).ec,
                  std::from_chars(first, last, wideTheirs, std::chars_format::general).ec)
            << '"' << text << '"';
        if (b.ec == std::errc{}) {
            EXPECT_EQ(wide, wideTheirs) << '"' << text << '"';
        }
    }
}

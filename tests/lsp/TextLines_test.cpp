/*
 * Pins two conversions at the edge of the language server: byte lines and columns or plain offsets
 * against zero-based UTF-16 places, and file URIs against local paths.
 */
#include "lsp/FileUri.h"
#include "lsp/TextLines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lsp::Place;
using lsp::TextLines;

TEST(TextLines, CountsCharactersInUtf16UnitsAndBytesBack)
{
    // "é" is two bytes and one unit; "𝄞" four bytes and two units; a lone 0xE9 (Windows-1252) one and one.
    const std::string text = "a\r\n\xC3\xA9x\n\xF0\x9D\x84\x9Ey\n\xE9z";
    const TextLines lines(text);
    ASSERT_EQ(lines.lineCount(), 4);
    EXPECT_EQ(lines.line(0), "a");
    EXPECT_EQ(lines.placeOf(2, 3), (Place{1, 1}));
    EXPECT_EQ(lines.placeOf(3, 5), (Place{2, 2}));
    EXPECT_EQ(lines.placeOf(4, 2), (Place{3, 1}));
    EXPECT_EQ(lines.offsetOf({2, 2}), text.find('y'));
    EXPECT_EQ(lines.offsetOf({3, 1}), text.find('z'));
    EXPECT_EQ(lines.placeAt(text.find('y')), (Place{2, 2}));
    // Past a line's end is its end; past the last line, the text's.
    EXPECT_EQ(lines.placeOf(1, 99), (Place{0, 1}));
    EXPECT_EQ(lines.offsetOf({0, 99}), 1u);
    EXPECT_EQ(lines.offsetOf({99, 0}), text.size());
    // An overlong line number lands on the last line, here at its start, not at the end of the
    // text.
    EXPECT_EQ(lines.placeOf(99, 1), (Place{3, 0}));
}

TEST(FileUri, NamesLocalFilesOnly)
{
#ifndef _WIN32
    EXPECT_EQ(lsp::FileUri::pathOf("file:///home/m/mod/maps/mp/x%20y.gsc"),
              std::filesystem::path("/home/m/mod/maps/mp/x y.gsc"));
    // Path equality resolves no dots, so pathOf itself must fold "a/.." away.
    EXPECT_EQ(lsp::FileUri::pathOf("file://localhost/a/../b.gsc"), std::filesystem::path("/b.gsc"));
    // A bare # would begin a URI's fragment, so it must be escaped.
    EXPECT_EQ(lsp::FileUri::of("/home/m/x y#.gsc"), "file:///home/m/x%20y%23.gsc");
    EXPECT_EQ(lsp::FileUri::pathOf(lsp::FileUri::of("/a/\xC3\xA9.gsc")), std::filesystem::path("/a/\xC3\xA9.gsc"));
#else
    EXPECT_EQ(lsp::FileUri::pathOf("file:///c%3A/mod/maps/x.gsc"), std::filesystem::path("c:\\mod\\maps\\x.gsc"));
#endif
    for (const char* other : {"untitled:Untitled-1", "file://server/share/x.gsc", "file:relative.gsc",
                              "file:///a%00b.gsc", "http://x/y.gsc"})
        EXPECT_FALSE(lsp::FileUri::pathOf(other)) << other;
}

} // namespace

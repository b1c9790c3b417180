/*
 * Checks how MessageReader cuts a stream of bytes into messages by their Content-Length headers,
 * and how writeMessage frames one. readAll reads a string to its end and keeps the malformed reads
 * beside the good ones, so a test sees both what was refused and whether the reader found its
 * place again. Lengths count bytes, so framed takes the size of the string as it is.
 */
#include "lsp/MessageStream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using lsp::MessageReader;
using Status = MessageReader::Status;

std::vector<MessageReader::Read> readAll(const std::string& bytes)
{
    std::istringstream in(bytes);
    MessageReader reader(in);
    std::vector<MessageReader::Read> all;
    for (MessageReader::Read read = reader.next(); read.status != Status::End; read = reader.next())
        all.push_back(std::move(read));
    return all;
}

std::string framed(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(MessageStream, ReadsMessagesBackToBackWhateverTheHeaderSpelling)
{
    // What has to be accepted: a lower-case name, two spaces before the number, a second header,
    // an empty line before the headers and bare line feeds.
    const auto all = readAll(framed("{\"a\":1}") + "content-length:  2\r\nContent-Type: x\r\n\r\n[]"
                             + "\r\nContent-Length: 3\n\n{ }");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].body, "{\"a\":1}");
    EXPECT_EQ(all[1].body, "[]");
    EXPECT_EQ(all[2].body, "{ }");
}

TEST(MessageStream, PassesOverBadHeadersAndFindsTheNextMessage)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"no length", "Content-Type: x\r\n\r\n", "a header without Content-Length"},
        {"length not a number", "Content-Length: 12a\r\n\r\n", "a Content-Length that is not a number of bytes"},
        {"negative length", "Content-Length: -3\r\n\r\n", "a Content-Length that is not a number of bytes"},
        {"line without colon", "Content-Length: 2\r\nnonsense\r\n\r\n{}", "a header line without \":\""},
        {"line too long", "Content-Length: 2\r\nX: " + std::string(10000, 'x') + "\r\n\r\n{}",
         "a header line longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        // Two reads are expected: one problem for the bad header, then the good message. In the
        // last two cases a body "{}" follows the bad header and must not cause a problem of its
        // own.
        const auto all = readAll(c.bytes + framed("{\"next\":true}"));
        ASSERT_EQ(all.size(), 2u) << c.name;
        EXPECT_EQ(all[0].status, Status::Malformed) << c.name;
        EXPECT_EQ(all[0].problem, c.problem) << c.name;
        EXPECT_EQ(all[1].status, Status::Message) << c.name;
        EXPECT_EQ(all[1].body, "{\"next\":true}") << c.name;
    }
}

TEST(MessageStream, AStreamThatEndsShortEndsTheReading)
{
    // The last length is 2^64, one more than 64 bits can hold; wrapped round to 0 it would pass
    // for an empty message.
    for (const std::string bytes : {"Content-Length: 10\r\n\r\n{}", "Content-Length: 99999999999999\r\n\r\n{}",
                                    "Content-Length: 5\r\n", "Content-Length: 18446744073709551616\r\n\r\n"}) {
        const auto all = readAll(bytes);
        for (const auto& read : all)
            EXPECT_NE(read.status, Status::Message) << bytes;
    }
}

TEST(MessageStream, ABodyPastTheLimitIsReadPastNotHeld)
{
    // The oversized body is really in the stream, so the reader has to pass over exactly this many
    // bytes to find the next header.
    const std::size_t size = MessageReader::kMaxBody + 1;
    const auto all = readAll("Content-Length: " + std::to_string(size) + "\r\n\r\n" + std::string(size, ' ')
                             + framed("{}"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].status, Status::Malformed);
    EXPECT_TRUE(all[0].body.empty());
    EXPECT_EQ(all[1].body, "{}");
}

TEST(MessageStream, WritesTheLengthInBytes)
{
    // The body has nine characters, but "é" takes two bytes, so the length is 10.
    std::ostringstream out;
    lsp::writeMessage(out, "{\"m\":\"\xC3\xA9\"}");
    EXPECT_EQ(out.str(), "Content-Length: 10\r\n\r\n{\"m\":\"\xC3\xA9\"}");
}

} // namespace

#include "files/FileBytes.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "files/FileBytesAt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <future>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using diagnostic::Code;
using diagnostic::Diagnostic;

class FileBytesTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path()
                  / ("tavrik-bytes-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_ / "maps");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
};

// The bytes come back as they stand, a byte-order mark, CR LF and NUL included: what to make of them is the reader's.
TEST_F(FileBytesTest, GivesTheBytesAsTheyStand)
{
    const std::string bytes = std::string("\xEF\xBB\xBFmain()\r\n{\r\n}\0\xE9", 17);
    const auto read = files::FileBytes::read(write("mp_test.gsc", bytes));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << std::get<Diagnostic>(read).message;
    EXPECT_EQ(std::get<std::string>(read), bytes);
}

// What cannot be read is a diagnostic of its kind that names the file: never a crash or an empty text.
TEST_F(FileBytesTest, RefusesWhatIsNoFileOrTooLargeNamingTheFile)
{
    const fs::path big = write("big.gsc", "");
    fs::resize_file(big, files::FileBytes::kMaxSize + 1);
    const fs::path atLimit = write("limit.gsc", "");
    fs::resize_file(atLimit, files::FileBytes::kMaxSize);
    struct Case {
        fs::path path;
        Code code;
    };
    const std::vector<Case> cases = {
        {folder_ / "missing.gsc", Code::Unreadable},
        {folder_ / "maps", Code::NotAFile},
        {big, Code::TooLarge},
    };
    for (const Case& c : cases) {
        const auto read = files::FileBytes::read(c.path);
        const auto* refused = std::get_if<Diagnostic>(&read);
        ASSERT_NE(refused, nullptr) << c.path;
        EXPECT_EQ(diagnostic::nameOf(refused->code), diagnostic::nameOf(c.code)) << c.path;
        EXPECT_EQ(refused->file, files::FileBytes::nameOf(c.path));
        EXPECT_FALSE(refused->message.empty()) << c.path;
    }
    const auto read = files::FileBytes::read(atLimit);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << "a file of the limit's size is read";
    EXPECT_EQ(std::get<std::string>(read).size(), files::FileBytes::kMaxSize);
}

#ifndef _WIN32
// A pipe put where a file was, after whatever looked at the name: the file opened is what is checked,
// and a pipe with no writer is refused at once, never waited on, by name or within an open folder.
TEST_F(FileBytesTest, APipeIsRefusedWithoutWaitingForAWriter)
{
    const fs::path pipe = folder_ / "swapped.gsc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    const auto reads = {
        std::function<std::variant<std::string, Diagnostic>()>([&] { return files::FileBytes::read(pipe); }),
        std::function<std::variant<std::string, Diagnostic>()>(
            [&] { return files::readBytesAt(folder, "swapped.gsc", pipe); }),
    };
    for (const auto& read : reads) {
        auto result = std::async(std::launch::async, read);
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the waiting reader go, so that the suite can end.
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read waited on the pipe";
            continue;
        }
        const auto refused = result.get();
        ASSERT_TRUE(std::holds_alternative<Diagnostic>(refused));
        EXPECT_EQ(diagnostic::nameOf(std::get<Diagnostic>(refused).code), diagnostic::nameOf(Code::NotAFile));
    }
    ::close(folder);
}
#endif

} // namespace

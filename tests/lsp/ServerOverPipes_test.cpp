// The program itself started with --lsp, driven over pipes as an editor drives it.
#include "ModFolder.h"
#include "lsp/FileUri.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

namespace {

using Json = nlohmann::json;

// Owns one child process and the test's two pipe ends: in_ writes to the server's standard input
// and out_ reads its standard output. The destructor ends the child if exitCode() has not seen it
// end.
class ServerProcess {
public:
    ServerProcess()
    {
        int toServer[2];
        int fromServer[2];
        if (pipe(toServer) != 0 || pipe(fromServer) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's ends become its standard input and output before the program is started.
            dup2(toServer[0], 0);
            dup2(fromServer[1], 1);
            // The child must drop its copy of the writing end, or its input would never end when
            // the test closes in_.
            close(toServer[1]);
            close(fromServer[0]);
            execl(TAVRIK_PROGRAM_PATH, TAVRIK_PROGRAM_PATH, "--lsp", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves out the exit handlers and buffered output
            // copied from the test process, and 127 then shows up in exitCode().
            _exit(127);
        }
        // With the test's copy of the writing end closed, read() on out_ returns 0 once the server
        // is gone.
        close(toServer[0]);
        close(fromServer[1]);
        in_ = toServer[1];
        out_ = fromServer[0];
        // Writing to a server that has ended then fails in sendBytes instead of killing the test
        // process. It comes after the fork because an ignored signal stays ignored through exec,
        // and the server should start with the default.
        signal(SIGPIPE, SIG_IGN);
    }
    ~ServerProcess()
    {
        closeInput();
        if (out_ >= 0)
            close(out_);
        // Once exitCode() has collected the child its number may belong to another process, so it
        // must not be killed then. Otherwise waitpid follows the kill, so that no zombie stays
        // behind.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would close the same descriptors and kill the same process a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    void send(const Json& message)
    {
        const std::string body = message.dump();
        sendBytes("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    void sendBytes(const std::string& bytes)
    {
        // A short write counts as a failure. ASSERT_EQ leaves only this function, so the calling
        // test runs on.
        ASSERT_EQ(write(in_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeInput()
    {
        if (in_ >= 0)
            close(in_);
        // Makes a second call harmless, as when the destructor follows a test that closed the
        // input itself.
        in_ = -1;
    }

    // The next message the server sends, or null when it sends none within ten seconds.
    Json receive()
    {
        while (true) {
            const std::size_t headerEnd = buffer_.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                // Takes the number behind the first colon, so Content-Length has to be the first
                // header.
                const std::size_t length = std::stoul(buffer_.substr(buffer_.find(':') + 1));
                // The 4 is the empty line's "\r\n\r\n". For "Content-Length: 2" headerEnd is 17,
                // so the message is whole at 17 + 4 + 2 = 23 bytes.
                if (buffer_.size() >= headerEnd + 4 + length) {
                    const std::string body = buffer_.substr(headerEnd + 4, length);
                    // One read can bring several messages or part of one; what is behind this
                    // message stays for the next call.
                    buffer_.erase(0, headerEnd + 4 + length);
                    return Json::parse(body);
                }
            }
            pollfd ready{out_, POLLIN, 0};
            // The ten seconds are counted anew for each wait, not for the whole message.
            if (poll(&ready, 1, 10000) <= 0)
                return nullptr;
            char bytes[65536];
            const ssize_t got = read(out_, bytes, sizeof bytes);
            if (got <= 0)
                return nullptr;
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
    }
    // The next message that is the answer to `id` or a notification of `method`.
    Json receive(const Json& id, const std::string& method = {})
    {
        // Messages passed over on the way are dropped, so a test has to ask for them in the order
        // they arrive.
        for (Json message = receive(); !message.is_null(); message = receive())
            if ((message.contains("id") && message["id"] == id) || message.value("method", "") == method)
                return message;
        return nullptr;
    }
    // The exit code, or -1 when the server has not ended within ten seconds.
    int exitCode()
    {
        // 1000 tries 10 ms apart make the ten seconds. With WNOHANG waitpid returns 0 at once
        // while the server still runs.
        for (int tries = 0; tries < 1000; ++tries) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                waited_ = true;
                // -2 stands for a server ended by a signal, apart from the -1 for one that did not
                // end.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            }
            usleep(10000);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool waited_ = false;
    std::string buffer_;
};

Json request(int id, const std::string& method, Json params)
{
    return {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}};
}

Json notification(const std::string& method, Json params)
{
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

std::vector<int> linesOf(const Json& published)
{
    std::vector<int> lines;
    for (const Json& d : published["params"]["diagnostics"])
        lines.push_back(d["range"]["start"]["line"]);
    return lines;
}

TEST(ServerOverPipes, ChecksAnOpenScriptAsItChangesThenShutsDown)
{
    examples::ModFolder mod("pipes");
    const std::string text = "main()\n{\n\tmaps\\mp\\_helper::helper(1, 2, 3);\n\tmaps\\mp\\_fx::nothere();\n}\n";
    const std::string uri = lsp::FileUri::of(mod.write("maps/mp/mp_pipes.gsc", text));
    ServerProcess server;
    server.send(
        request(1, "initialize",
                {{"processId", nullptr}, {"rootUri", lsp::FileUri::of(mod.root())}, {"capabilities", Json::object()}}));
    const Json initialized = server.receive(1);
    ASSERT_TRUE(initialized.contains("result")) << initialized.dump();
    // 1 is the protocol's full synchronization: the editor sends the whole text with each change,
    // as the didChange below does.
    EXPECT_EQ(initialized["result"]["capabilities"]["textDocumentSync"]["change"], 1);
    server.send(notification("initialized", Json::object()));

    server.send(
        notification("textDocument/didOpen",
                     {{"textDocument", {{"uri", uri}, {"languageId", "gsc"}, {"version", 1}, {"text", text}}}}));
    const Json opened = server.receive(nullptr, "textDocument/publishDiagnostics");
    EXPECT_EQ(opened["params"]["uri"], uri);
    EXPECT_EQ(linesOf(opened), (std::vector<int>{2, 3})) << opened.dump();

    const auto at = [&](int line, int character) {
        return Json{{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
    };
    // Character 14 is right behind the "::", so nothing counts as typed and the script's functions
    // are offered although "nothere" follows the cursor.
    server.send(request(4, "textDocument/completion", at(3, 14)));
    const Json completed = server.receive(4);
    std::set<std::string> labels;
    for (const Json& item : completed["result"]["items"])
        labels.insert(item["label"].get<std::string>());
    EXPECT_TRUE(labels.contains("loopfx") && labels.contains("oneshotfx")) << completed.dump();
    server.send(request(5, "textDocument/hover", at(2, 20)));
    const std::string hover = server.receive(5)["result"]["contents"]["value"];
    EXPECT_NE(hover.find("helper(a, b)"), std::string::npos) << hover;
    server.send(request(6, "textDocument/definition", at(2, 20)));
    EXPECT_EQ(server.receive(6)["result"]["uri"], lsp::FileUri::of(mod.root() / "maps/mp/_Helper.GSC"));

    server.send(
        notification("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", 2}}},
                                                {"contentChanges", {{{"text", "main()\n{\n\n\n\tx = ;\n}\n"}}}}}));
    const Json changed = server.receive(nullptr, "textDocument/publishDiagnostics");
    // The version ties the list to the edit and not to the opening.
    EXPECT_EQ(changed["params"]["version"], 2);
    EXPECT_EQ(linesOf(changed), std::vector<int>{4}) << changed.dump();

    server.send(request(2, "textDocument/unknownThing", Json::object()));
    EXPECT_EQ(server.receive(2)["error"]["code"], -32601);
    server.send(request(3, "shutdown", nullptr));
    EXPECT_EQ(server.receive(3)["result"], nullptr);
    server.send(notification("exit", nullptr));
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(ServerOverPipes, EndsWhenItsInputCloses)
{
    ServerProcess server;
    server.send(request(1, "initialize", {{"capabilities", Json::object()}}));
    ASSERT_TRUE(server.receive(1).contains("result"));
    // Half a message, then nothing more: the server must end, not wait.
    server.sendBytes("Content-Length: 100\r\n\r\n{\"jsonrpc\":");
    server.closeInput();
    // The input ended without shutdown and exit, so the code is 1.
    EXPECT_EQ(server.exitCode(), 1);
}

} // namespace

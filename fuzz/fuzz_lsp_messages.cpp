// Fuzz target for the language server: any bytes as what an editor sends on its standard input.
#include "lsp/LanguageServer.h"
#include "lsp/MessageStream.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "Invariant.h"

using fuzz::check;

namespace {

// Every message the server sends is framed, and its body is a JSON-RPC object.
void checkSent(const std::string& out)
{
    std::istringstream in(out);
    lsp::MessageReader reader(in);
    for (lsp::MessageReader::Read read = reader.next(); read.status != lsp::MessageReader::Status::End;
         read = reader.next()) {
        check(read.status == lsp::MessageReader::Status::Message, "the server sends only well-framed messages");
        const nlohmann::json body = nlohmann::json::parse(read.body, nullptr, false);
        check(body.is_object() && body.value("jsonrpc", "") == "2.0", "each message is a JSON-RPC object");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The bytes as a stream, header and all.
    {
        std::istringstream in{std::string(bytes)};
        std::ostringstream out;
        const int code = lsp::LanguageServer::serve(in, out);
        check(code == 0 || code == 1, "the server ends with 0 or 1");
        checkSent(out.str());
    }
    // The bytes as message bodies, one a line, to an initialized server with a script open: the
    // framing then never hides the JSON from the fuzzer.
    std::string sent;
    lsp::LanguageServer server([&sent](const std::string& body) { sent += body + "\n"; });
    server.handle(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{}})");
    server.handle(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":)"
                  R"({"uri":"untitled:a","version":1,"text":"main()\n{\n\tmaps\\mp\\_fx::loopfx(\"x\");\n}\n"}}})");
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        server.handle(rest.substr(0, end));
        server.publishPending();
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    for (std::size_t at = 0; at < sent.size();) {
        const std::size_t end = sent.find('\n', at);
        check(nlohmann::json::accept(std::string_view(sent).substr(at, end - at)), "each answer is JSON");
        at = end + 1;
    }
    return 0;
}

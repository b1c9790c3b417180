// The language server: answers an editor's protocol messages about the game's scripts it holds open.
#pragma once

#include "lsp/Documents.h"
#include "lsp/ModIndex.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

class LanguageServer {
public:
    // Where each message the server sends goes, as its JSON body.
    using Send = std::function<void(const std::string& body)>;
    explicit LanguageServer(Send send);

    // One message's body as read: a request is answered (with an error when it is malformed or unknown),
    // a notification acted on or, when unknown or malformed, passed over as the protocol says.
    void handle(std::string_view body);
    // A message whose header made no sense, passed over: the editor's log says so.
    void malformed(const std::string& problem);
    // Sends the diagnostics of every script changed since the last time, and of the open scripts that
    // call them. Called once no message is waiting, so that a burst of changes is checked once.
    void publishPending();

    bool exited() const { return exited_; }
    // 0 when the editor asked to shut down before the exit, else 1.
    int exitCode() const { return shutDown_ ? 0 : 1; }

    // Serves the messages of `in` until the exit or the stream's end, answering on `out`; gives the
    // exit code (1 when the stream ends with no exit).
    static int serve(std::istream& in, std::ostream& out);

private:
    using Json = nlohmann::json;

    void request(const std::string& method, const Json& id, const Json& params);
    void notification(const std::string& method, const Json& params);
    void respond(const Json& id, Json result);
    void fail(const Json& id, int code, const std::string& message);
    void notify(const std::string& method, Json params);
    void log(const std::string& message);

    Json initialize(const Json& params);
    void opened(const Json& params);
    void changed(const Json& params);
    void closed(const Json& params);
    void saved(const Json& params);
    void filesChanged(const Json& params);
    // Completion, hover, go to definition and the outline: a request about a place in an open script.
    Json query(const std::string& method, const Json& params);

    // The index of the document's mod, made at the first question about it: the nearest folder above
    // it that holds `maps`, else the workspace folder it is in; null when there is neither.
    const ModIndex* indexFor(const Document& document, gsc::KnownScripts& known);
    // The editor's text, or the file's when it is not open, in every index that holds the file.
    void reindex(const std::filesystem::path& file);

    // The document a request's textDocument names; null when the editor did not open it.
    const Document* documentOf(const Json& params) const;
    // Marks the script and the open scripts that call it for checking.
    void touched(const std::string& uri);
    Json diagnosticsOf(Document& document, gsc::KnownScripts& known);

    // The scripts the checks and questions look up: the mod's read afresh for each round of them, the
    // editor's texts in place of the files', the stock ones indexed once.
    gsc::KnownScripts& freshKnown();

    Send send_;
    gsc::KnownScripts known_;
    Documents documents_;
    std::vector<std::filesystem::path> workspaceFolders_;
    std::map<std::filesystem::path, std::unique_ptr<ModIndex>> indexes_;
    // The open scripts to check once no message is waiting, by address.
    std::set<std::string> pending_;
    // The game the editor chose in its initializationOptions ({"game": "cod2"}), as --check --game
    // chooses; Any takes each script's from its own lines.
    gsc::Game game_ = gsc::Game::Any;
    bool initialized_ = false;
    bool shutDown_ = false;
    bool exited_ = false;
};

} // namespace lsp

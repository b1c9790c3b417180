/*
 * Answers an editor's JSON-RPC messages about open scripts and sends it their diagnostics. serve
 * reads one message at a time and hands it to handle, which sends those with an id to request and
 * the others to notification. Edits do not check at once: they change documents_, bring the
 * indexes up to date and put addresses into pending_, which publishPending works off when the
 * input falls quiet. Queries are answered straight from the open texts. Each store must hold the
 * new text before the indexes are told, because reindex reads it from there.
 */
#include "lsp/LanguageServer.h"

#include "app/Product.h"
#include "diagnostic/Diagnostic.h"
#include "files/FileBytes.h"
#include "gsc/FileProblems.h"
#include "lsp/FileUri.h"
#include "lsp/MessageStream.h"
#include "lsp/ScriptQueries.h"
#include "lsp/TextLines.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace lsp {

namespace fs = std::filesystem;

namespace {

// The protocol's error codes.
enum ErrorCode {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    ServerNotInitialized = -32002,
};

// Asks the client to send the whole text with each change.
constexpr int kFullSync = 1;

// Thrown by integerOf and caught in handle, which answers a request with InvalidParams and logs a
// notification.
struct NotAnInteger : std::runtime_error {
    NotAnInteger() : std::runtime_error("a line, character or version that is not an integer") {}
};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line, character or version: an integer, held to the range of an int (a float, or a number past that
// range, would make no sense as one, and converting it would be undefined).
int integerOf(const nlohmann::json& value)
{
    // Unsigned comes first because is_number_integer is true for unsigned values too, and one past
    // the range of int64 would turn negative there. 5000000000 comes out as INT_MAX.
    if (value.is_number_unsigned())
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
    if (value.is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
    throw NotAnInteger();
}

// A version left out or null gives `otherwise`: 0 when a script is opened, the version it had when
// it is changed.
int versionOf(const nlohmann::json& document, int otherwise)
{
    const auto version = document.find("version");
    return version == document.end() || version->is_null() ? otherwise : integerOf(*version);
}

// The games a script that does not read (as while it is typed) names by its letters: its #include lines
// and the stock paths it calls, as the check takes them from a script that reads.
gsc::Games gamesNamedBy(const Document& document, gsc::KnownScripts& known, gsc::Game chosen)
{
    // A game chosen in the editor's options settles it, with no evidence weighed.
    if (chosen != gsc::Game::Any)
        return chosen;
    gsc::GameEvidence evidence;
    // Lines counted on from the last #include, so that a text of many costs one pass.
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t at = document.text.find("#include"); at != std::string::npos;
         at = document.text.find("#include", at + 1)) {
        line += static_cast<int>(std::count(document.text.begin() + static_cast<std::ptrdiff_t>(counted),
                                            document.text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
        counted = at;
        evidence.include(line);
    }
    for (const std::string& path : document.names)
        evidence.path(path, known.stockGamesOf(path), 1);
    if (document.file) {
        const std::u8string name = document.file->filename().u8string();
        evidence.fileName(std::string(name.begin(), name.end()));
    }
    return evidence.verdict().games;
}

} // namespace

LanguageServer::LanguageServer(Send send) : send_(std::move(send))
{}

void LanguageServer::handle(std::string_view body)
{
    // The last argument turns exceptions off: text that does not parse comes back as a discarded
    // value, tested next.
    const Json message = Json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        fail(nullptr, ParseError, "the message is not JSON");
        return;
    }
    const bool hasId = message.is_object() && message.contains("id");
    const Json id = hasId ? message["id"] : Json();
    // A null or fractional id is refused, and the answer then carries a null id, as no usable one
    // was given.
    if (!message.is_object() || (hasId && !id.is_number_integer() && !id.is_string())) {
        fail(nullptr, InvalidRequest, "a message is an object with an id that is a number or a string");
        return;
    }
    const auto method = message.find("method");
    if (method == message.end()) {
        // An answer to a request of ours: the server sends none that wait for one.
        if (!hasId || (!message.contains("result") && !message.contains("error")))
            fail(id, InvalidRequest, "a message without a method");
        return;
    }
    // Without an id there is nobody to answer, so such a message is dropped.
    if (!method->is_string()) {
        if (hasId)
            fail(id, InvalidRequest, "the method is not a string");
        return;
    }
    const Json params = message.contains("params") ? message["params"] : Json::object();
    const std::string name = method->get<std::string>();
    // The handlers below read parameters with at() and get(), which throw when one is missing or
    // of the wrong type. Catching that here lets one bad message fail alone while the server goes
    // on with the next.
    try {
        if (hasId)
            request(name, id, params);
        else
            notification(name, params);
    } catch (const std::exception& e) {
        if (hasId)
            fail(id, InvalidParams, "the parameters of " + name + " are not as the protocol has them: " + e.what());
        else
            log("passed over " + name + ", whose parameters are not as the protocol has them: " + e.what());
    }
}

void LanguageServer::request(const std::string& method, const Json& id, const Json& params)
{
    // Tested before the two state checks, since this request is the one allowed while the server
    // is not initialized.
    if (method == "initialize") {
        if (initialized_) {
            fail(id, InvalidRequest, "the server is initialized already");
            return;
        }
        Json result = initialize(params);
        // Set after initialize returns, so that a call that throws on its parameters leaves the
        // server uninitialized and the client can ask again.
        initialized_ = true;
        respond(id, std::move(result));
        return;
    }
    if (!initialized_) {
        fail(id, ServerNotInitialized, "the server is not initialized yet");
        return;
    }
    if (shutDown_) {
        fail(id, InvalidRequest, "the server is shutting down");
        return;
    }
    if (method == "shutdown") {
        // From here on further requests are refused, notifications other than `exit` are passed
        // over and publishPending sends nothing.
        shutDown_ = true;
        respond(id, nullptr);
        return;
    }
    if (method == "textDocument/completion" || method == "textDocument/hover" || method == "textDocument/definition"
        || method == "textDocument/documentSymbol") {
        respond(id, query(method, params));
        return;
    }
    fail(id, MethodNotFound, "no such method: " + method);
}

LanguageServer::Json LanguageServer::query(const std::string& method, const Json& params)
{
    const Document* document = documentOf(params);
    // A script the editor did not open gives an empty list for symbols and null for the other
    // queries, not an error.
    if (!document)
        return method == "textDocument/documentSymbol" ? Json::array() : Json();
    gsc::KnownScripts& known = freshKnown();
    ScriptQueries queries(*document, indexFor(*document, known), known);
    // Symbols cover the whole script and their parameters have no position, so they must be
    // answered before `position` is read, which would throw.
    if (method == "textDocument/documentSymbol")
        return queries.symbols();
    const Json& position = params.at("position");
    const Place at{integerOf(position.at("line")), integerOf(position.at("character"))};
    if (method == "textDocument/completion")
        return queries.completion(at);
    if (method == "textDocument/hover")
        return queries.hover(at);
    return queries.definition(at);
}

// Gives the index of the mod the script belongs to, built at the first query for its root and kept
// in indexes_, which owns it. Null when the script has no file, or when neither known nor a
// workspace folder gives a root; query passes that null on.
const ModIndex* LanguageServer::indexFor(const Document& document, gsc::KnownScripts& known)
{
    if (!document.file)
        return nullptr;
    fs::path root = known.rootOf(*document.file);
    // Stands in when the script's own place shows no root. If several folders hold the file, the
    // last in the list is taken.
    if (root.empty())
        for (const fs::path& folder : workspaceFolders_)
            if (const fs::path relative = document.file->lexically_relative(folder);
                !relative.empty() && *relative.begin() != "..")
                root = folder;
    if (root.empty())
        return nullptr;
    std::unique_ptr<ModIndex>& index = indexes_[root];
    if (!index) {
        // A new index is given the texts of the open scripts at once, because touched has told
        // only the indexes that existed at the time of an edit.
        index = std::make_unique<ModIndex>(root);
        // The open scripts as the editor holds them.
        for (const auto& [uri, open] : documents_.all())
            if (open.file)
                index->update(*open.file, &open.text);
    }
    return index.get();
}

// Tells each index of the file, even one with another root. The text is null when the file is not
// open, so documents_ must already be up to date: after an open or change it gives the new text,
// after a close none.
void LanguageServer::reindex(const fs::path& file)
{
    const std::string* edited = documents_.editedText(file);
    for (auto& [root, index] : indexes_)
        index->update(file, edited);
}

void LanguageServer::notification(const std::string& method, const Json& params)
{
    // Heeded in every state, before initialization and after shutdown too.
    if (method == "exit") {
        exited_ = true;
        return;
    }
    // Passed over without a word, as a notification has no answer that could carry an error. The
    // same goes for methods not listed below.
    if (!initialized_ || shutDown_)
        return;
    if (method == "textDocument/didOpen")
        opened(params);
    else if (method == "textDocument/didChange")
        changed(params);
    else if (method == "textDocument/didClose")
        closed(params);
    else if (method == "textDocument/didSave")
        saved(params);
    else if (method == "workspace/didChangeWatchedFiles")
        filesChanged(params);
}

LanguageServer::Json LanguageServer::initialize(const Json& params)
{
    // An address that is no string, such as a null rootUri, or that names no local file adds no
    // folder.
    const auto addFolder = [this](const Json& uri) {
        if (uri.is_string())
            if (const std::optional<fs::path> path = FileUri::pathOf(uri.get<std::string>()))
                workspaceFolders_.push_back(*path);
    };
    if (const auto folders = params.find("workspaceFolders"); folders != params.end() && folders->is_array())
        for (const Json& folder : *folders)
            if (folder.is_object() && folder.contains("uri"))
                addFolder(folder["uri"]);
    // The single root counts only if the list above gave no usable folder.
    if (workspaceFolders_.empty() && params.contains("rootUri"))
        addFolder(params["rootUri"]);
    if (const auto options = params.find("initializationOptions"); options != params.end() && options->is_object())
        if (const auto game = options->find("game"); game != options->end() && game->is_string()) {
            // An unknown name leaves game_ as it was and is logged; initialization still succeeds.
            if (const std::optional<gsc::Game> named = gsc::gameNamed(game->get<std::string>()))
                game_ = *named;
            else
                log("the game \"" + game->get<std::string>()
                    + "\" is none of cod, uo and cod2: each script is checked for the game its own lines name");
        }
    // The trigger characters are those after which CursorContext can find something new: a colon
    // may end `::`, the slashes part a path, and the quote and bracket lead into a string.
    return {{"capabilities",
             {{"textDocumentSync", {{"openClose", true}, {"change", kFullSync}, {"save", {{"includeText", false}}}}},
              {"completionProvider", {{"triggerCharacters", {":", "\\", "/", "\"", "["}}}},
              {"hoverProvider", true},
              {"definitionProvider", true},
              {"documentSymbolProvider", true}}},
            {"serverInfo", {{"name", app::product::kProgram}, {"version", app::product::kVersion}}}};
}

// Null when the script is not open. Parameters without an address throw instead, which handle
// catches.
const Document* LanguageServer::documentOf(const Json& params) const
{
    return documents_.find(params.at("textDocument").at("uri").get<std::string>());
}

// Called once at the start of a query, a close or a round of checks, and the reference is then
// passed along, so that all steps of that work share what known_ has looked up.
gsc::KnownScripts& LanguageServer::freshKnown()
{
    known_.forgetModFiles([this](const fs::path& file) { return documents_.editedText(file); });
    return known_;
}

// Puts the script down for the next round of checks and brings the indexes up to date. Call it
// after documents_ has the new text.
void LanguageServer::touched(const std::string& uri)
{
    pending_.insert(uri);
    if (const Document* document = documents_.find(uri); document && document->file)
        reindex(*document->file);
}

void LanguageServer::filesChanged(const Json& params)
{
    for (const Json& change : params.at("changes"))
        if (const std::optional<fs::path> file = FileUri::pathOf(change.at("uri").get<std::string>())) {
            reindex(*file);
            // A file changed on disk may alter what a call in an open script leads to, so each
            // open script that names some path is checked again; one that names none is left
            // alone.
            for (const auto& [uri, open] : documents_.all())
                if (open.names.size() > 0)
                    pending_.insert(uri);
        }
}

void LanguageServer::opened(const Json& params)
{
    const Json& document = params.at("textDocument");
    const std::string uri = document.at("uri").get<std::string>();
    documents_.open(uri, document.at("text").get<std::string>(), versionOf(document, 0));
    touched(uri);
}

void LanguageServer::changed(const Json& params)
{
    const Json& document = params.at("textDocument");
    const std::string uri = document.at("uri").get<std::string>();
    Document* open = documents_.find(uri);
    if (!open)
        return;
    // The changes are made on a copy, so that a malformed one, which throws, leaves the document
    // as it was and not half changed.
    std::string text = open->text;
    // Each change applies to the text the one before it left, so the order counts and the lines
    // are worked out anew for each part.
    for (const Json& change : params.at("contentChanges")) {
        std::string replacement = change.at("text").get<std::string>();
        if (!change.contains("range")) {
            text = std::move(replacement);
            continue;
        }
        // A client may send a part of the text even so; the part replaces what its range covers.
        const TextLines lines(text);
        const auto placeOf = [](const Json& at) {
            return Place{integerOf(at.at("line")), integerOf(at.at("character"))};
        };
        const std::size_t begin = lines.offsetOf(placeOf(change["range"].at("start")));
        // An end before the begin is moved up to it, so that the length below is 0, a plain
        // insertion, and does not wrap round to a huge number.
        const std::size_t end = std::max(begin, lines.offsetOf(placeOf(change["range"].at("end"))));
        text.replace(begin, end - begin, replacement);
    }
    documents_.setText(*open, std::move(text), versionOf(document, open->version));
    touched(uri);
}

void LanguageServer::closed(const Json& params)
{
    const std::string uri = params.at("textDocument").at("uri").get<std::string>();
    if (!documents_.find(uri))
        return;
    // The callers now read the file as saved, which may differ from what the editor held.
    gsc::KnownScripts& known = freshKnown();
    // Asked while the script is still open, since callersOf needs its document.
    const std::vector<std::string> callers = documents_.callersOf(*documents_.find(uri), known);
    // Copied, as the close below destroys the document it comes from.
    const std::optional<fs::path> file = documents_.find(uri)->file;
    documents_.close(uri);
    if (file)
        reindex(*file);
    pending_.erase(uri);
    pending_.insert(callers.begin(), callers.end());
    // The editor shows diagnostics until they are replaced, so an empty list takes the closed
    // script's away.
    notify("textDocument/publishDiagnostics", {{"uri", uri}, {"diagnostics", Json::array()}});
}

void LanguageServer::saved(const Json& params)
{
    // The text has not changed by being saved, yet the script is checked again, together with its
    // callers.
    if (const Document* document = documentOf(params))
        touched(document->uri);
}

void LanguageServer::publishPending()
{
    if (pending_.empty() || shutDown_)
        return;
    // One look-up of the mod's scripts for the whole round, the editor's texts in place of the files'.
    gsc::KnownScripts& known = freshKnown();
    // A moved-from set holds unspecified contents, so pending_ is cleared to start the next round
    // empty.
    std::set<std::string> toCheck = std::move(pending_);
    pending_.clear();
    // Goes through a copy because toCheck grows inside the loop. Thus the direct callers of a
    // changed script are added, but not the callers of those: if A calls B and B calls C, a change
    // to C checks C and B.
    for (const std::string& uri : std::set<std::string>(toCheck))
        if (const Document* document = documents_.find(uri))
            for (std::string& caller : documents_.callersOf(*document, known))
                toCheck.insert(std::move(caller));
    // An address no longer open is skipped. The version sent along tells the editor which text the
    // diagnostics were made from.
    for (const std::string& uri : toCheck)
        if (Document* document = documents_.find(uri))
            notify("textDocument/publishDiagnostics",
                   {{"uri", uri}, {"version", document->version}, {"diagnostics", diagnosticsOf(*document, known)}});
}

LanguageServer::Json LanguageServer::diagnosticsOf(Document& document, gsc::KnownScripts& known)
{
    Json diagnostics = Json::array();
    const TextLines lines(document.text);
    const auto add = [&](const gsc::Diagnostic& d) {
        // Columns of line 1 are counted after a byte-order mark, which the reader skips.
        const int column = d.position.column
                           + (d.position.line == 1 && document.text.starts_with(kByteOrderMark)
                                  ? static_cast<int>(kByteOrderMark.size())
                                  : 0);
        const Place start = lines.placeOf(d.position.line, column);
        const std::size_t from = lines.offsetOf(start);
        // What is left of the line from the problem on. The min keeps a start past the line's end
        // from making substr throw, and gives an empty rest.
        const std::string_view rest = lines.line(start.line)
                                          .substr(std::min(lines.line(start.line).size(),
                                                           from - lines.offsetOf({start.line, 0})));
        // What the problem covers, else the text found there on its line, else the one character.
        const std::size_t length = d.length > 0 ? std::min(d.length, document.text.size() - from)
                                                : std::min(d.found.size(), rest.size());
        // A stated length may run over line ends, so the end is found from its offset. With no
        // length and nothing found, the range is one character wide, or empty at the end of the
        // line.
        const Place end = length > 0 ? lines.placeAt(from + length)
                                     : Place{start.line, start.character + (rest.empty() ? 0 : 1)};
        // In the protocol severity 1 is an error and 2 a warning.
        diagnostics.push_back({{"range",
                                {{"start", {{"line", start.line}, {"character", start.character}}},
                                 {"end", {{"line", end.line}, {"character", end.character}}}}},
                               {"severity", d.severity == gsc::Severity::Error ? 1 : 2},
                               {"code", diagnostic::nameOf(d.code)},
                               {"source", app::product::kProgram},
                               {"message", d.message}});
    };
    // Such a text gets this one diagnostic and is not read at all; document.games keeps its former
    // value.
    if (document.text.size() > files::FileBytes::kMaxSize) {
        gsc::Diagnostic tooLarge{
            gsc::Severity::Error, {1, 1, 0}, "this script is larger than 16 MiB, which no map script is: not checked"};
        tooLarge.code = diagnostic::Code::TooLarge;
        add(tooLarge);
        return diagnostics;
    }
    std::optional<gsc::GameEvidence::Verdict> verdict;
    // A script without a file is checked under an empty path.
    for (const gsc::Diagnostic& d :
         gsc::FileProblems::ofScript(document.text, document.file.value_or(fs::path()), known, game_, &verdict))
        add(d);
    // When the check leaves no verdict, the games are told from the script's letters, so that
    // completion has something to go by while the script is being typed.
    document.games = verdict ? verdict->games : gamesNamedBy(document, known, game_);
    return diagnostics;
}

void LanguageServer::malformed(const std::string& problem)
{
    log("passed over a message with " + problem);
}

void LanguageServer::respond(const Json& id, Json result)
{
    // `replace` puts U+FFFD for bytes that are not valid UTF-8; by default dump would throw on
    // them. Script texts and messages quoted from them may hold such bytes, and so may the errors
    // that handle sends from its catch block.
    send_(Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}.dump(-1, ' ', false,
                                                                                   Json::error_handler_t::replace));
}

void LanguageServer::fail(const Json& id, int code, const std::string& message)
{
    // `id` is null when the message gave none that could be used.
    send_(Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}}.dump(
        -1, ' ', false, Json::error_handler_t::replace));
}

void LanguageServer::notify(const std::string& method, Json params)
{
    send_(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace));
}

void LanguageServer::log(const std::string& message)
{
    // 1: an error, in the protocol's message types.
    notify("window/logMessage", {{"type", 1}, {"message", message}});
}

int LanguageServer::serve(std::istream& in, std::ostream& out)
{
    LanguageServer server([&out](const std::string& body) { writeMessage(out, body); });
    MessageReader reader(in);
    // Checks wait while more messages are waiting, but not for ever: an editor that never stops sending
    // still sees its diagnostics.
    constexpr int kMostWaiting = 64;
    int waited = 0;
    // A failed write also ends the loop, since no answer could reach the editor any more.
    while (!server.exited() && out) {
        MessageReader::Read read = reader.next();
        if (read.status == MessageReader::Status::End)
            break;
        if (read.status == MessageReader::Status::Malformed)
            server.malformed(read.problem);
        else
            server.handle(read.body);
        // At most 0 bytes buffered means that no further message is known to wait, so the checks
        // run now. In an unbroken run of messages they run at every 64th.
        if (in.rdbuf()->in_avail() <= 0 || ++waited >= kMostWaiting) {
            server.publishPending();
            waited = 0;
        }
    }
    // Input that ends, or output that fails, without an `exit` notification counts as a failure
    // and gives 1.
    return server.exited() ? server.exitCode() : 1;
}

} // namespace lsp

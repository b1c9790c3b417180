// The tests' editor: drives a language server in the same process, message by message, and keeps what it sends.
#pragma once

#include "lsp/LanguageServer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace examples {

class ServerClient {
public:
    using Json = nlohmann::json;

    ServerClient() : server_([this](const std::string& body) { sent_.push_back(Json::parse(body)); }) {}

    // A request's answer (its result or error), with the server's other messages kept for later.
    Json request(const std::string& method, Json params = Json::object())
    {
        const int id = ++lastId_;
        raw(Json{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}}.dump());
        for (auto it = sent_.begin(); it != sent_.end(); ++it)
            if (it->contains("id") && (*it)["id"] == id) {
                Json answer = std::move(*it);
                sent_.erase(it);
                return answer;
            }
        return nullptr;
    }
    void notify(const std::string& method, Json params = Json::object())
    {
        raw(Json{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}.dump());
    }
    // One message's body as given, then the checks the server does once no message waits.
    void raw(const std::string& body)
    {
        server_.handle(body);
        server_.publishPending();
    }
    void initialize(const std::string& rootUri = {})
    {
        request("initialize", {{"processId", nullptr},
                               {"rootUri", rootUri.empty() ? Json() : Json(rootUri)},
                               {"capabilities", Json::object()}});
        notify("initialized");
    }
    void open(const std::string& uri, const std::string& text, int version = 1)
    {
        notify("textDocument/didOpen",
               {{"textDocument", {{"uri", uri}, {"languageId", "gsc"}, {"version", version}, {"text", text}}}});
    }
    void change(const std::string& uri, const std::string& text, int version)
    {
        notify("textDocument/didChange",
               {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {{{"text", text}}}}});
    }

    // The diagnostics sent for `uri` since the last call, each one's published list; taken out.
    std::vector<Json> published(const std::string& uri)
    {
        std::vector<Json> lists;
        std::vector<Json> rest;
        for (Json& message : sent_)
            if (message.value("method", "") == "textDocument/publishDiagnostics" && message["params"]["uri"] == uri)
                lists.push_back(std::move(message["params"]["diagnostics"]));
            else
                rest.push_back(std::move(message));
        sent_ = std::move(rest);
        return lists;
    }
    std::vector<Json>& sent() { return sent_; }
    lsp::LanguageServer& server() { return server_; }

private:
    std::vector<Json> sent_;
    lsp::LanguageServer server_;
    int lastId_ = 0;
};

} // namespace examples

/*
 * Sends mails over SMTP with libcurl, each on its own worker thread, and reports the results
 * through callbacks. Send trims the account, starts Perform and queues the future; MailDeliver,
 * run each frame or by FinishSends, collects finished sends and calls back on the thread that runs
 * it. Perform works only on its own copies of the account and mail, so the queue is not shared
 * with the workers.
 */
#include "platform/sdk/MailService.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticRegistries.h"

namespace platform {

namespace {

struct Sending {
    std::future<bool> sent;
    std::function<void(bool)> answered;
};

struct MailState {
    std::vector<Sending> sending;
    uint64_t serial = 0;
};

MailState& MailS() {
    static MailState s;
    // Only the queue counts as leftover state. The serial stays through a Reset because the frame
    // system is still registered.
    StaticRegistries::Enrol("mail sends", &MailService::Reset, [] { return MailS().sending.empty(); });
    return s;
}

// Strips blanks and line ends from both ends only, so " a b\n" becomes "a b". A text of nothing
// but blanks gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A header's text on one line: a line break in it would start a header of its own.
std::string OneLine(const std::string& text) {
    std::string line;
    // Each break character becomes one space, so "Hi\r\nBcc: x" turns into "Hi  Bcc: x" and
    // remains a single subject.
    for (const char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    return line;
}

bool Perform(const MailService::Account& account, const MailService::Mail& mail) {
    static std::once_flag init;
    // Several sends can run at once, and the global setup has to happen just once before any of
    // them creates a handle.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return false;
    const std::string url = "smtp://" + account.host + ":" + std::to_string(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // Demands TLS for the whole exchange: a server that does not offer it makes the send fail
    // before the password goes out. The two options below also check the certificate and that it
    // matches the host name.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, account.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.c_str());
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // Limits the whole transfer to 120 seconds, connection included, which also limits how long
    // FinishSends or Reset waits for it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    const std::string from = "<" + account.user + ">";
    const std::string to = "<" + mail.to + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl copies option strings but not lists, so the recipients, the headers and the mime
    // tree must live until the transfer has ended.
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("From: " + OneLine(account.user)).c_str());
    headers = curl_slist_append(headers, ("To: " + OneLine(mail.to)).c_str());
    headers = curl_slist_append(headers, ("Subject: " + OneLine(mail.subject)).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime);
    curl_mime_data(text, mail.body.c_str(), CURL_ZERO_TERMINATED);
    curl_mime_type(text, "text/plain; charset=UTF-8");
    std::error_code ec;
    // A path that names no regular file is skipped and the mail goes out without an attachment.
    if (!mail.attachment.empty() && std::filesystem::is_regular_file(mail.attachment, ec)) {
        curl_mimepart* file = curl_mime_addpart(mime);
        curl_mime_filedata(file, mail.attachment.c_str());
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) Debug::LogWarning(std::string("the mail was not sent: ") + curl_easy_strerror(code));
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return code == CURLE_OK;
}

// Finished sends are moved out of the queue before any callback runs. A callback may call Send,
// which appends to the queue and could invalidate the iterator of the first loop. With all set, it
// blocks until each queued send has ended.
void MailDeliver(bool all) {
    MailState& s = MailS();
    std::vector<Sending> done;
    for (auto it = s.sending.begin(); it != s.sending.end();) {
        if (all) it->sent.wait();
        if (it->sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            done.push_back(std::move(*it));
            it = s.sending.erase(it);
        } else {
            ++it;
        }
    }
    for (Sending& d : done) {
        const bool sent = d.sent.get();
        if (d.answered) d.answered(sent);
    }
}

void MailAttach() {
    MailState& s = MailS();
    Engine& engine = Engine::Get();
    if (s.serial == engine.serial()) return;
    s.serial = engine.serial();
    (void)engine.AddFrameSystem(FrameStage::EngineServices, "MailService", [] { MailDeliver(false); });
}

}  // namespace

std::optional<std::string> MailService::PasswordFromEnvironment() {
    // An empty variable counts as unset and falls through to the file. When both are given, the
    // variable wins.
    if (const char* password = std::getenv("SCRAPLINE_SMTP_PASSWORD"); password != nullptr && *password != '\0')
        return Trim(password);
    const char* file = std::getenv("SCRAPLINE_SMTP_PASSWORD_FILE");
    if (file == nullptr || *file == '\0') return std::nullopt;
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Debug::LogWarning("the mail password file cannot be read");
        return std::nullopt;
    }
    // A password file usually ends with a line break, which would otherwise become part of the
    // password.
    std::string password = Trim(text.str());
    if (password.empty()) return std::nullopt;
    return password;
}

// The account and mail are taken by value, so the caller may change or drop its own afterwards.
// The frame system is attached before the worker starts, so the answer comes without FinishSends
// as long as frames run.
void MailService::Send(Account account, Mail mail, std::function<void(bool sent)> answered) {
    account.host = Trim(account.host);
    account.user = Trim(account.user);
    account.password = Trim(account.password);
    MailAttach();
    Sending sending;
    sending.answered = std::move(answered);
    sending.sent = std::async(std::launch::async, [account = std::move(account), mail = std::move(mail)] {
        return Perform(account, mail);
    });
    MailS().sending.push_back(std::move(sending));
}

void MailService::FinishSends() { MailDeliver(true); }

void MailService::Reset() {
    // Waits for the running sends, then discards their results; their callbacks are not called.
    for (Sending& s : MailS().sending) s.sent.wait();
    MailS().sending.clear();
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Mail out through an SMTP submission server: STARTTLS is required and the server's certificate and name are
// verified. The send runs on a worker thread; its answer comes on the main thread at the engine-services stage.
// The account's password is read from the environment only ("SCRAPLINE_SMTP_PASSWORD", or the file named by
// "SCRAPLINE_SMTP_PASSWORD_FILE") and never written anywhere.
class MailService {
public:
    struct Account {
        std::string host;
        long port = 587;
        std::string user;  // also the sender's address
        std::string password;
        std::string caFile;  // empty: the system's certificate store
    };

    struct Mail {
        std::string to;
        std::string subject;
        std::string body;
        std::filesystem::path attachment;  // attached only when it names an existing file
    };

    // The password from the environment, surrounding white space removed; none when neither variable gives one.
    static std::optional<std::string> PasswordFromEnvironment();

    // Sends one mail; `answered` hears whether the server took it. The account's texts are trimmed first.
    static void Send(Account account, Mail mail, std::function<void(bool sent)> answered);
    // Waits for every running send and delivers its answer (tests; the program delivers them each frame).
    static void FinishSends();

    static void Reset();
};

}  // namespace platform

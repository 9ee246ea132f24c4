#pragma once

#include <functional>
#include <string>

// Sends the device's save file to the support team by mail. The server, account and recipient come from
// MailSettings; the password from the environment only. Without any of them the mail is not available: a
// warning, nothing sent, and the caller hears false.
class GMailSender {
public:
    // One mail with the file of that name from the player's files attached when it exists. False when mail is not
    // available here; `answered` then never runs. Otherwise `answered` hears whether the server took it.
    static bool Send(const std::string& To, const std::string& Subject, const std::string& Body,
                     const std::string& FileName, std::function<void(bool sent)> answered = nullptr);
    // The save file, with the device's description, to the support recipient.
    static bool SendUserData(std::function<void(bool sent)> answered = nullptr);
};

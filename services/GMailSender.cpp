/*
 * Builds a support mail and hands it to the platform's mail service. Send checks the settings
 * before anything else, so false means nothing was handed over. SendUserData writes the device
 * description, names the save file and leaves the rest to Send.
 */
#include "services/GMailSender.h"

#include <fmt/format.h>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "platform/engine/Application.h"
#include "platform/sdk/MailService.h"
#include "platform/storage/SaveFile.h"
#include "services/MailSettings.h"

bool GMailSender::Send(const std::string& To, const std::string& Subject, const std::string& Body,
                       const std::string& FileName, std::function<void(bool sent)> answered) {
    const MailSettings settings = MailSettings::Current();
    const std::optional<std::string> password = platform::MailService::PasswordFromEnvironment();
    if (settings.host.empty() || settings.user.empty() || To.empty() || !password) {
        LogEx::W(Log::App, "[Mail] mail is not set up here (server, account, recipient and password are needed); "
                           "nothing is sent");
        return false;
    }
    // The password is known to be present here, because the check above has already returned
    // without one.
    platform::MailService::Account account{settings.host, settings.port, settings.user, *password, settings.caFile};
    platform::MailService::Mail mail{To, Subject, Body, {}};
    // Only a plain name inside the save folder: the save file's own rule keeps it from reaching elsewhere.
    if (const auto path = platform::SaveFile::PathFor(FileName)) mail.attachment = *path;
    // The account, the mail and the callback are moved away here, so none of them may be used
    // after this line. The true below only says the mail was handed over; the server's answer
    // comes through the callback.
    platform::MailService::Send(std::move(account), std::move(mail), std::move(answered));
    return true;
}

bool GMailSender::SendUserData(std::function<void(bool sent)> answered) {
    const std::string body = fmt::format("________Device Model : {}\n\nDevice OS : {}\n\nBundle Version : {}\n\n________",
                                         platform::Application::deviceModel(), platform::Application::operatingSystem(),
                                         platform::Application::version());
    return Send(MailSettings::Current().recipient, fmt::format("{} UserDataFile", platform::Application::productName()),
                body, GameConfig::Instance()->UserDataFileName, std::move(answered));
}

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Tessary/Routine/SafeCoroutine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SettingsAsset.h"

// A self-contained probe: one GET of the probe page, answering whether it went through. At most one probe runs;
// a query made while one runs starts nothing and gets no answer.
class InternetChecker : public platform::Component {
public:
    static constexpr const char* PROBE_PATH = "/ncsi.txt";

    // The probe host, data/InternetCheckerSettings.json.
    class Settings : public platform::SettingsAsset {
    public:
        std::string host = "www.msftconnecttest.com";
        void FromJson(const nlohmann::ordered_json& json) override;
    };

    static InternetChecker* In();
    // HTTPS, so nothing between the device and the host can answer in its name.
    static std::string url();

    bool isChecking = false;
    void IsConnected(std::function<void(bool)> callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Routine IE_Check(std::function<void(bool)> callback, platform::WeakRef<InternetChecker> self);
    std::unique_ptr<Tessary::SafeCoroutine> checkCo;
};

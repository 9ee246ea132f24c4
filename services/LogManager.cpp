#include "services/LogManager.h"

#include <memory>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "flow/FlowNeighbours.h"
#include "flow/IUserPropertyLog.h"
#include "tables/TableTutorialData.h"
#include "tables/Tutorial.h"

namespace {

struct State {
    bool dirtyProperty = false;
};

State& S() {
    static State s;
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&LogManager::Reset), true);
    (void)enrolled;
    return s;
}

// The game manager's log-in and play minutes mark the properties through this.
class PropertyLog : public IUserPropertyLog {
public:
    void SetDirtyProperty() override { LogManager::SetDirtyProperty(); }
};

}  // namespace

void LogManager::Initialize() {
    if (FlowNeighbours::userPropertyLog() == nullptr) FlowNeighbours::userPropertyLog(std::make_shared<PropertyLog>());
    SetDirtyProperty();
}

void LogManager::SendLoadingStart() { _Send("LOG_USERINFLOW_LOADING_START", "LOADING", "START"); }
void LogManager::SendLoadingComplete() { _Send("LOG_USERINFLOW_LOADING_END", "LOADING", "END"); }
void LogManager::SendTermsShow() { _Send("LOG_USERINFLOW_TEMRS_SHOW", "TEMRS", "SHOW"); }
void LogManager::SendTermsAgree() { _Send("LOG_USERINFLOW_TEMRS_CONFIRM", "TEMRS", "CONFIRM"); }

namespace {

std::string TutorialGroup(const std::string& tutoKey) {
    const auto* row = Tables::Tutorial::Get(tutoKey);
    return row ? row->tutorialGroup() : tutoKey;
}

}  // namespace

void LogManager::SendTutorialStart(const std::string& tutoKey) {
    _Send("LOG_USERINFLOW_TUTORIAL_START", "TUTORIAL", TutorialGroup(tutoKey));
}

void LogManager::SendTutorialComplete(const std::string& tutoKey) {
    _Send("LOG_USERINFLOW_TUTORIAL_END", "TUTORIAL", TutorialGroup(tutoKey));
}

void LogManager::Send_IAP_TRY(const std::string& shopKey) { _Send("LOG_IAP_TRY", "SHOP", shopKey); }
void LogManager::Send_IAP_FAIL(const std::string& inappKey) { _Send("LOG_IAP_FAIL", "INAPP", inappKey); }
void LogManager::Send_IAP_SUCCESS(const std::string& inappKey, const std::string& product) {
    _Send("LOG_IAP_SUCCESS", inappKey, product);
}

void LogManager::SetDirtyProperty() { S().dirtyProperty = true; }

void LogManager::_Send(const std::string& eventKey, const std::string& category, const std::string& value) {
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr || !config->EnableLogEvent) return;
    LogEx::L(Log::LogEvent, "{0} {1}={2}", eventKey, category, value);
}

void LogManager::Reset() { S() = State{}; }

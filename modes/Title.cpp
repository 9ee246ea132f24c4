/*
 * Builds the title's loading sequence and holds the steps that it runs. Each step sends a status
 * line and ends by calling GoNext on the sequencer, on early exits as well, because that call is
 * what hands control to the next step. Steps that have to wait are coroutines: outside services go
 * through WaitForService, which gives up after a limit, while popups are waited for until the
 * player closes them. Callbacks report back through heap flags held by both sides, so one that
 * fires late still writes to valid memory. The steps build on earlier ones, so their order
 * matters.
 */
#include "modes/Title.h"

#include <memory>

#include "Tessary/Config/GameConfig.h"
#include "Tessary/Event/EventName.h"
#include "Tessary/Log/LogEx.h"
#include "Tessary/Routine/YieldCache.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "Tessary/SDK/GameServiceManager.h"
#include "Tessary/Seq/SeqProc.h"
#include "Tessary/State/UIStateManager.h"
#include "core/time/TimeMan.h"
#include "flow/AppManager.h"
#include "flow/AppSettings.h"
#include "modes/GameManager.h"
#include "flow/IPlayerStart.h"
#include "flow/InternetVerifyer.h"
#include "flow/PoolManager.h"
#include "flow/ResourceManager.h"
#include "flow/RuntimeDataManager.h"
#include "flow/SoundManager.h"
#include "flow/TitleNeighbours.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"
#include "services/AdsManager.h"
#include "services/AppsFlyerManager.h"
#include "services/GlobalData.h"
#include "services/InAppManager.h"
#include "services/LocalPushManager.h"
#include "services/LogManager.h"
#include "services/UIPopInternetCheckParam.h"
#include "services/UIPopTermsParam.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"

namespace GM {

namespace {

using Tessary::ISeqProc;

// A flag that a callback sets and a waiting step reads; shared, so neither outlives the other's memory.
using Flag = std::shared_ptr<bool>;
Flag MakeFlag(bool value = false) { return std::make_shared<bool>(value); }

}  // namespace

// Reuses a sequencer already on the object and names it through Init before adding steps. Adding
// or removing a step here also changes the number that STEP_COUNT in the header must state.
Tessary::SeqProc* Title::InitLoadProc() {
    auto* seq = gameObject()->GetComponent<Tessary::SeqProc>();
    if (seq == nullptr) seq = gameObject()->AddComponent<Tessary::SeqProc>();
    process = platform::WeakRef<Tessary::SeqProc>(seq);
    seq->Init("Title");
    // The wrappers capture this, so the Title has to live as long as the sequence can run; both
    // sit on the same game object.
    const auto plain = [this](void (Title::*step)(ISeqProc&)) {
        return [this, step](ISeqProc& p) { (this->*step)(p); };
    };
    // Unlike the plain wrapper, this one returns the Routine, which the sequencer needs in order
    // to resume the step after each yield.
    const auto routine = [this](platform::Routine (Title::*step)(ISeqProc&)) {
        return [this, step](ISeqProc& p) { return (this->*step)(p); };
    };
    seq->AddProc("BaseInitCo", plain(&Title::BaseInitCo), 1.0f);
    seq->AddCort("AppSettingCo", routine(&Title::AppSettingCo), 1.0f);
    seq->AddProc("ResouceLoad", plain(&Title::ResouceLoad), 1.0f);
    seq->AddCort("InternetCheckCo", routine(&Title::InternetCheckCo), 1.0f);
    seq->AddProc("UserDataInit", plain(&Title::UserDataInit), 1.0f);
    // Has to stay ahead of ThirdPartyInitCo, which passes Firebase's user ID on to AppsFlyer.
    seq->AddCort("FirebaseInitCo", routine(&Title::FirebaseInitCo), 1.0f);
    seq->AddCort("ThirdPartyInitCo", routine(&Title::ThirdPartyInitCo), 1.0f);
    seq->AddProc("GameInit", plain(&Title::GameInit), 1.0f);
    seq->AddProc("ConfigSetting", plain(&Title::ConfigSetting), 1.0f);
    seq->AddCort("TermsRequestCo", routine(&Title::TermsRequestCo), 1.0f);
    seq->AddCort("PermissionRequestCo", routine(&Title::PermissionRequestCo), 1.0f);
    seq->AddCort("GameServiceLogInCo", routine(&Title::GameServiceLogInCo), 1.0f);
    seq->AddCort("LocalPushAgreeCo", routine(&Title::LocalPushAgreeCo), 1.0f);
    seq->AddCort("LoadingCompleteCo", routine(&Title::LoadingCompleteCo), 1.0f);
    return seq;
}

void Title::SendProgress(const char* status) {
    Tessary::UIStateManager::Send(EventName::UI::OnLoadingProgress, std::string(status));
}

// Both parameters are taken by value because the coroutine lives on after the call: a reference to
// the caller's temporary string or lambda would dangle at the first resume. The deadline is in
// real time, so a changed time scale does not stretch it; a wait begun at 12 s ends at 22 s at the
// latest.
platform::Routine Title::WaitForService(std::string serviceName, std::function<bool()> ready) {
    const float deadline = platform::Time::realtimeSinceStartup() + SERVICE_WAIT_LIMIT_SEC;
    const platform::WaitUntil readyOrLate(
        [ready, deadline] { return ready() || platform::Time::realtimeSinceStartup() >= deadline; });
    co_yield readyOrLate;
    // The wait ends for either of two reasons, so readiness is asked once more. A late service
    // costs a warning only, and the caller carries on in both cases.
    if (!ready())
        LogEx::W(Log::App, "{0} did not become ready within {1} s; loading goes on without it", serviceName,
                 SERVICE_WAIT_LIMIT_SEC);
}

// Despite its ending this is a plain method: it runs through to GoNext in one call.
void Title::BaseInitCo(ISeqProc& seq) {
    SendProgress("Time Initialize");
    TimeMan::In()->Init();
    SendProgress("GameManager Initialize");
    GameManager::Instance()->Init();
    seq.GoNext();
}

platform::Routine Title::AppSettingCo(ISeqProc& seq) {
    SendProgress("Set Language");
    _LangSetting();
    co_yield nullptr;
    seq.GoNext();
}

void Title::_LangSetting() {
    // Without this return the device language would replace the player's saved choice at every
    // start.
    if (AppManager::LoadLanguage()) return;
    AppManager::SaveLanguage(AppSettings::ConvertSupportLanguage());
}

void Title::ResouceLoad(ISeqProc& seq) {
    SendProgress("ResourceLoad");
    ResourceManager::In()->LoadAll();
    SendProgress("Pool Initialize");
    PoolManager::Instance()->Initialize();
    SendProgress("Sound Initialize");
    // A missing SoundManager is logged and the step still reaches GoNext, so the game loads
    // without sound instead of stopping here.
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Initialize();
    } else {
        LogEx::E(Log::Sound, "The first scene carries no SoundManager; sound is not initialised");
    }
    seq.GoNext();
}

// Makes two checks at most. With no connection at all, the first check fails, the notice opens and
// is closed, noticeClosed turns true, the second check fails, and the loop ends with
// OFFLINE_STATUS as the status line.
platform::Routine Title::InternetCheckCo(ISeqProc& seq) {
    SendProgress("Internet Check");
    const platform::WaitForSeconds& settle = Tessary::YieldCache::WaitForSeconds(0.1f);
    co_yield settle;
    // Nothing past the title needs the network on this platform: once the notice was closed and the check that
    // follows fails too, the game loads offline rather than holding the player on the title.
    for (bool noticeClosed = false;; noticeClosed = true) {
        // Each pass has its own flags, so a callback left over from the first check cannot change
        // the result of the second.
        const Flag connected = MakeFlag();
        // Set before the check starts: a verifyer that answers within the call has then already
        // cleared it, and the wait below is skipped.
        const Flag checking = MakeFlag(true);
        if (InternetVerifyer* verifyer = InternetVerifyer::In()) {
            verifyer->IsConnected([connected, checking](bool ok) {
                *connected = ok;
                *checking = false;
            });
        } else {
            // With checking cleared and connected still false, a missing verifyer counts as no
            // connection and takes the same path through the notice.
            LogEx::E(Log::App, "The first scene carries no InternetVerifyer; the connection cannot be checked");
            *checking = false;
        }
        const platform::WaitUntil answered([checking] { return !*checking; });
        if (*checking) co_yield answered;
        if (*connected) break;
        if (noticeClosed) {
            LogEx::W(Log::App, "No internet connection; the game goes on offline");
            SendProgress(OFFLINE_STATUS);
            break;
        }

        const Flag closed = MakeFlag();
        UIPopInternetCheckParam* param = UIPopInternetCheckParam::Create();
        // The callback is set before the parameter is sent, so the popup cannot open without it.
        param->SetCloseCallback([closed] { *closed = true; });
        Tessary::UIStateManager::Send(EventName::UI::OpenUIPopInternetCheck, param);
        const platform::WaitUntil popupClosed([closed] { return *closed; });
        co_yield popupClosed;
        if (*connected) break;  // an answer that came late
    }
    seq.GoNext();
}

void Title::UserDataInit(ISeqProc& seq) {
    SendProgress("Load User Data");
    User::Init();
    const GameConfig* config = GameConfig::Instance();
    // Removal comes before Open, so that a reset start does not open the old data. Without a
    // config the data is kept.
    if (config != nullptr && config->ResetUserData) User::data()->RemoveData();
    (void)User::Open();
    User::OnOpenProcess();
    User::VersionMatchProcess(platform::Application::version());
    seq.GoNext();
}

platform::Routine Title::FirebaseInitCo(ISeqProc& seq) {
    SendProgress("Firebase Initialize");
    Tessary::FirebaseManager::Instance()->Initialize();
    // The wait is entered only when Initialize has not finished the work by the time it returns.
    if (!Tessary::FirebaseManager::Instance()->IsInitialized()) {
        platform::Routine ready =
            WaitForService("FirebaseManager", [] { return Tessary::FirebaseManager::Instance()->IsInitialized(); });
        co_yield ready;
    }
    const platform::WaitForSeconds& after = Tessary::YieldCache::WaitForSeconds(0.1f);
    co_yield after;
    seq.GoNext();
}

platform::Routine Title::ThirdPartyInitCo(ISeqProc& seq) {
    // A status line only: Firebase was already started by FirebaseInitCo.
    SendProgress("ThirdParty Initialize - Firebase");
    SendProgress("ThirdParty Initialize - Facebook");
    Tessary::FacebookManager::Instance()->Initialize();

    SendProgress("ThirdParty Initialize - AppsFlyer");
    AppsFlyerManager::Initialize(Tessary::FirebaseManager::Instance()->userID());
    if (!AppsFlyerManager::IsInitialized()) {
        platform::Routine attribution =
            WaitForService("AppsFlyerManager", [] { return AppsFlyerManager::IsInitialized(); });
        co_yield attribution;
    }

    SendProgress("ThirdParty Initialize - Ads");
    AdsManager::Initialize();
    // The same wait object is yielded twice, once after the ads and once after the store.
    const platform::WaitForSeconds& half = Tessary::YieldCache::WaitForSeconds(0.5f);
    co_yield half;

    SendProgress("ThirdParty Initialize - InApp");
    InAppManager::Initialize();
    // A store that answers it cannot start holds the title no longer than one that starts.
    if (!InAppManager::HasAnswered()) {
        platform::Routine store = WaitForService("InAppManager", [] { return InAppManager::HasAnswered(); });
        co_yield store;
    }
    co_yield half;
    seq.GoNext();
}

// LogManager is started here, so steps placed earlier cannot count on it. What the TitleNeighbours
// calls return is dropped, so a manager that fails to start does not hold up loading.
void Title::GameInit(ISeqProc& seq) {
    LogManager::Initialize();
    LogManager::SendLoadingStart();
    SendProgress("Game Initialize");
    (void)TitleNeighbours::Initialize(TitleNeighbours::Manager::CondiManager);
    (void)TitleNeighbours::Initialize(TitleNeighbours::Manager::UnlockManager);
    (void)TitleNeighbours::Initialize(TitleNeighbours::Manager::CheatManager);
    RuntimeDataManager::In()->Init();
    (void)TitleNeighbours::Initialize(TitleNeighbours::Manager::StatResearch);
    GameManager::Instance()->LogIn();
    seq.GoNext();
}

// Shows its status line and hands on; it sets nothing.
void Title::ConfigSetting(ISeqProc& seq) {
    SendProgress("Configuration Initialize");
    seq.GoNext();
}

platform::Routine Title::TermsRequestCo(ISeqProc& seq) {
    SendProgress("Terms");
    IPlayerStart* player = TitleNeighbours::playerStart();
    // With no player record the agreement is unknown, so the terms are shown. GoNext comes before
    // co_return, since leaving without it would stall the sequence.
    if (player != nullptr && player->termsAgree()) {
        seq.GoNext();
        co_return;
    }
    LogManager::SendTermsShow();
    const Flag closed = MakeFlag();
    UIPopTermsParam* param = UIPopTermsParam::Create();
    param->SetCloseCallback([closed] { *closed = true; });
    Tessary::UIStateManager::Send(EventName::UI::OpenUIPopTerms, param);
    const platform::WaitUntil popupClosed([closed] { return *closed; });
    co_yield popupClosed;
    // Closing the terms is the agreement.
    if (IPlayerStart* agreed = TitleNeighbours::playerStart()) {
        // The player is looked up again because the pointer read before the popup may be out of
        // date after the wait.
        agreed->termsAgree(true);
    } else {
        LogEx::W(Log::App, "The player's records are not there; the agreement to the terms is not kept");
    }
    LogManager::SendTermsAgree();
    seq.GoNext();
}

// Requests nothing: it shows its status, suspends once and hands on.
platform::Routine Title::PermissionRequestCo(ISeqProc& seq) {
    SendProgress("IDFA");
    co_yield nullptr;
    seq.GoNext();
}

platform::Routine Title::GameServiceLogInCo(ISeqProc& seq) {
    SendProgress("GameService LogIn");
    if (!GlobalData::IsServiceLogin()) {
        seq.GoNext();
        co_return;
    }
    const Flag answered = MakeFlag();
    // Any answer ends the wait, a refused sign-in included; only a successful one starts the
    // cloud, and the step does not wait for that.
    Tessary::GameServiceManager::Instance()->LogIn([answered](bool signedIn) {
        *answered = true;
        if (signedIn) Tessary::GameServiceManager::Instance()->InitializeCloud();
    });
    // Skipped when the answer came within LogIn. Otherwise an answer after 0.6 s is noticed at
    // about 1.0 s, on the second poll.
    while (!*answered) {
        const platform::WaitForSeconds poll(SIGN_IN_POLL_SEC);
        co_yield poll;
    }
    co_yield nullptr;
    seq.GoNext();
}

platform::Routine Title::LocalPushAgreeCo(ISeqProc& seq) {
    SendProgress("LocalPushAgree");
    using PushNotifiaction::LocalPushManager;
    LocalPushManager::Instance()->Initialize();
    if (!LocalPushManager::Instance()->isInitialize()) {
        platform::Routine permission =
            WaitForService("LocalPushManager", [] { return LocalPushManager::Instance()->isInitialize(); });
        co_yield permission;
    }
    seq.GoNext();
}

// Closes the log pair opened by SendLoadingStart in GameInit. The change to the lobby is not made
// here: TitleRunState makes it on OnTitleLoadComplete.
platform::Routine Title::LoadingCompleteCo(ISeqProc& seq) {
    SendProgress("Complete");
    LogManager::SendLoadingComplete();
    co_yield nullptr;
    seq.GoNext();
}

}  // namespace GM

/*
 * Turns moments of play into analytics events and passes them to Firebase, Facebook and the
 * attribution service. The senders build a LogData from a parameter group, add their extras and
 * hand it to Send, where the event's table row decides whether it goes and under which name;
 * SendIAP alone goes straight to Facebook. One shared dirty flag makes the next event that passes
 * those checks push the user properties first. Balances and levels are read while an event is
 * built, so a caller must change the player's data before calling if the event is to show the new
 * value.
 */
#include "services/LogManager.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Tessary/BigNum/BigNumEx.h"
#include "Tessary/Config/GameConfig.h"
#include "Tessary/SDK/FacebookManager.h"
#include "Tessary/SDK/FirebaseManager.h"
#include "Tessary/Singleton/SingletonRegistry.h"
#include "Tessary/Util/EnumTraits.h"
#include "flow/FlowNeighbours.h"
#include "flow/IPachinkoPlayData.h"
#include "flow/IUserPropertyLog.h"
#include "platform/sdk/AttributionService.h"
#include "platform/time/DateTime.h"
#include "services/AppsFlyerManager.h"
#include "services/LogManagerEx.h"
#include "services/LogParameterT.h"
#include "services/LogResourceType.h"
#include "services/LogUserProperty.h"
#include "services/LogValue.h"
#include "tables/RankReward.h"
#include "tables/TableInAppData.h"
#include "tables/TableLogEventData.h"
#include "tables/TableManagersData.h"
#include "tables/TableShopData.h"
#include "tables/TableTutorialData.h"
#include "tables/TableWorldData.h"
#include "tables/Tutorial.h"
#include "tables/generated/TablesInApp.h"
#include "tables/generated/TablesManagers.h"
#include "tables/generated/TablesShop.h"
#include "tables/generated/TablesWorld.h"
#include "userdata/Asset.h"
#include "userdata/Bigset.h"
#include "userdata/ManagerInfo.h"
#include "userdata/Pass.h"
#include "userdata/PetInfo.h"
#include "userdata/PlayInfo.h"
#include "userdata/Quests.h"
#include "userdata/ResearchInfo.h"
#include "userdata/RewardEtc.h"
#include "userdata/RushInfo.h"
#include "userdata/User.h"
#include "userdata/UserDataCore.h"
#include "userdata/UserInfo.h"
#include "userdata/World.h"
#include "kinds/FactoryType.h"

namespace {

// The state that Reset replaces with a fresh one; a field added here needs an initialiser that
// suits the start of a run.
struct State {
    bool isDirtyProperty = true;  // the first event of a run carries the properties
};

State& S() {
    static State s;
    // The comma expression enrols Reset and yields true, so the static's initialiser does the
    // enrolling once, on the first access to the state.
    static const bool enrolled = (Tessary::SingletonRegistry::Enrol(&LogManager::Reset), true);
    (void)enrolled;
    return s;
}

// The game manager's log-in and play minutes mark the properties through this.
class PropertyLog : public IUserPropertyLog {
public:
    void SetDirtyProperty() override { LogManager::SetDirtyProperty(); }
};

// A missing config counts as logging switched off: events are then dropped, not queued.
bool LoggingOn() {
    const GameConfig* config = GameConfig::Instance();
    return config != nullptr && config->EnableLogEvent;
}

// May be null. The readers below test for it and fall back to zero, or skip their event or
// properties.
UserData::UserDataCore* Core() { return User::data(); }

// The keys given here are table keys, not the names that go out; _Send swaps each for the name in
// its parameter row.
LogTextParameter Text(const char* key, std::string value) { return {key, std::move(value)}; }
LogLongParameter Long(const char* key, int64_t value) { return {key, value}; }
LogDoubleParameter Real(const char* key, double value) { return {key, value}; }

// The text of the enum value is what the analytics receive, so changing that text splits a value's
// reports in two.
template <Tessary::DeclaredEnum E>
std::string Name(E value) {
    return Tessary::EnumToString(value);
}

// The parameter groups, always in this order before a row's extras.
LogData Inflow(const char* key, const char* category, const char* value) {
    // AddParameter returns a copy that shares the list, so every link of such a chain appends to
    // the same list and the order of the calls is the order of the parameters.
    return LogData::Create(key).AddParameter(Text("LP_INFLOW_CAT", category)).AddParameter(Text("LP_INFLOW_VALUE", value));
}

LogData PlayEnd(const char* key, const char* category, const std::string& detail) {
    return LogData::Create(key)
        .AddParameter(Text("LP_PLAYEND_CAT", category))
        .AddParameter(Text("LP_PLAYEND_VALUE", LogValue::END))
        .AddParameter(Text("LP_PLAYEND_DTL", detail));
}

// Change and balance are text because the same group serves integers and BigNum log strings. The
// change is sent as the caller gives it; gain or spend is told by the key and the category. A gain
// of 50 that leaves 120 goes out as "50" and "120".
LogData Money(std::string key, const char* category, RewardType type, const std::string& id, std::string change,
              std::string balance, Contents contents) {
    return LogData::Create(std::move(key))
        .AddParameter(Text("LP_MONEY_CAT", category))
        .AddParameter(Text("LP_MONEY_TYPE", Name(type)))
        .AddParameter(Text("LP_MONEY_ID", id))
        .AddParameter(Text("LP_MONEY_CHANGE", std::move(change)))
        .AddParameter(Text("LP_MONEY_BALANCE", std::move(balance)))
        .AddParameter(Text("LP_RSN", Name(contents)));
}

LogData Resource(const char* key, const char* category, const char* type, const std::string& id) {
    return LogData::Create(key)
        .AddParameter(Text("LP_RESOURCE_CAT", category))
        .AddParameter(Text("LP_RESOURCE_TYPE", type))
        .AddParameter(Text("LP_RESOURCE_ID", id));
}

LogData Advert(const char* key, const char* category, const std::string& impression) {
    return LogData::Create(key)
        .AddParameter(Text("LP_ADS_CAT", category))
        .AddParameter(Text("LP_ADS_TYPE", LogValue::RV))
        .AddParameter(Text("LP_ADS_DTL", impression));
}

// The in-app key is passed apart from the shop row because a store's answer starts from that key,
// while a purchase attempt takes it from the row.
LogData Purchase(const char* key, const char* category, const std::string& inappKey,
                 const Tessary::Table::TableShopData& shop, const std::string& shopKey) {
    return LogData::Create(key)
        .AddParameter(Text("LP_IAP_CAT", category))
        .AddParameter(Text("LP_IAP_SKU", inappKey))
        .AddParameter(Text("LP_PRODUCT_TYPE", Name(shop.category())))
        .AddParameter(Text("LP_PRODUCT_NM", shopKey))
        .AddParameter(Text("LP_PLAY_CAT", Name(shop.worldType())));
}

LogData Review(const char* key, const char* category, const char* value, const std::string& worldKey) {
    return LogData::Create(key)
        .AddParameter(Text("LP_ACHIVE_CAT", category))
        .AddParameter(Text("LP_ACHIVE_VALUE", value))
        .AddParameter(Text("LP_ACHIVE_DTL", worldKey));
}

// Gains made on the pachinko board while it is played are reported in one batch when it closes.
bool OnPachinkoBoard(Contents contents) {
    if (contents != Contents::Pachinko) return false;
    // Both conditions must hold. A Pachinko change made while the board is not playing, or while
    // no board data is registered, is reported at once like any other.
    const IPachinkoPlayData* pachinko = FlowNeighbours::pachinkoPlayData();
    return pachinko != nullptr && pachinko->isPlaying();
}

// The event-key ending of the eleven integer currencies that are reported; none for the others.
const char* AssetKeyEnding(AssetKind kind) {
    switch (kind) {
        case AssetKind::Gem:
            return "GEM";
        case AssetKind::GoldHammer:
            return "GOLDHAMMER";
        case AssetKind::GoldNut:
            return "GOLDNUT";
        case AssetKind::PickAxe:
            return "PICKAXE";
        case AssetKind::GachaTicket:
            return "GACHATICKET";
        case AssetKind::PremiumGachaTicket:
            return "PREMIUMGACHATICKET";
        case AssetKind::SpecialGachaTicket:
            return "SPECIALGACHATICKET";
        case AssetKind::EventGachaTicket:
            return "EVENTGACHATICKET";
        case AssetKind::EventPremiumGachaTicket:
            return "EVENTPREMIUMGACHATICKET";
        case AssetKind::EventSpecialGachaTicket:
            return "EVENTSPECIALGACHATICKET";
        case AssetKind::LabPoint:
            return "LABPOINT";
        // PachinkoBall lands here as well; SendAsset takes it out before asking. A newly reported
        // currency needs a case above, and event rows for both prefixes joined with its ending, or
        // _Send finds no row and drops it.
        default:
            return nullptr;
    }
}

// Read at the moment of the call, so it is the balance after a change only when the caller has
// already applied that change.
int32_t AssetBalance(AssetKind kind) {
    const UserData::UserDataCore* core = Core();
    return core != nullptr ? core->asset()->Get(kind) : 0;
}

Tessary::BigNum BigsetBalance(BigsetKind kind) {
    const UserData::UserDataCore* core = Core();
    return core != nullptr ? core->bigset()->Get(kind) : Tessary::BigNum();
}

bool HasEventQuestBallBonus() {
    const UserData::UserDataCore* core = Core();
    return core != nullptr && core->rewardEtc()->HasEventQuestBallBonus();
}

// The event key is prefix plus ending: "LOG_MONEY_GET_ASSET_" and "GEM" give
// "LOG_MONEY_GET_ASSET_GEM". The ending is passed in so that the ball, which has no ending in
// AssetKeyEnding, can use this too.
LogData AssetMoney(const char* prefix, const char* category, AssetKind kind, int amount, Contents contents,
                   const char* ending) {
    return Money(std::string(prefix) + ending, category, RewardType::Asset, Name(kind), std::to_string(amount),
                 std::to_string(AssetBalance(kind)), contents);
}

// The shop row behind a purchase, when it is a real-money one.
const Tessary::Table::TableShopData* CashShopRow(const std::string& shopKey) {
    const Tessary::Table::TableShopData* shop = Tables::Shop::Get(shopKey);
    // A filled in-app key marks a real-money row. An unknown shop key and a row without an in-app
    // key both give null, so callers need only one test.
    return shop != nullptr && !shop->inappKey().empty() ? shop : nullptr;
}

// One millisecond is 10,000 ticks. 86,400,000 ms becomes 864,000,000,000 ticks past the epoch and
// prints as "1970-01-02 00:00:00"; fractions of a second are not printed.
std::string UtcDateTime(int64_t millisecondsSince1970) {
    const platform::DateTime at(platform::DateTime::UnixEpochTicks + millisecondsSince1970 * 10'000,
                                platform::DateTimeKind::Utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(),
                       at.Second());
}

}  // namespace

void LogManager::Initialize() {
    // An instance already registered is kept, so a second call only marks the properties again.
    if (FlowNeighbours::userPropertyLog() == nullptr) FlowNeighbours::userPropertyLog(std::make_shared<PropertyLog>());
    SetDirtyProperty();
}

void LogManager::SetDirtyProperty() { S().isDirtyProperty = true; }
bool LogManager::isDirtyProperty() { return S().isDirtyProperty; }

// Taken by value so that the builders' temporaries can be passed, while _Send gets the non-const
// object that GetParametorList needs. The copy still shares its parameter list with the caller's
// LogData.
void LogManager::Send(LogData logData) { _Send(logData); }

void LogManager::_Send(LogData& logData) {
    const Tessary::Table::TableLogEventData* row = logData.TableLogEventData();  // a missing row warns there
    if (row == nullptr) return;
    // Leaving here keeps the dirty flag set, so an event that is switched off does not use up the
    // property update; the next one that goes carries it.
    if (!LoggingOn() || !row->enabled()) return;
    // Firebase attaches user properties to the events logged after they are set, so this must come
    // before the event. PropertyUpdate does not call Send, so there is no recursion.
    if (S().isDirtyProperty) PropertyUpdate();

    const std::string& name = row->name();
    // The parameters are gathered in two forms: Firebase takes typed values, the attribution
    // service takes text only.
    std::vector<Tessary::FirebaseManager::Parameter> parameters;
    platform::AttributionService::TextMap textMap;
    // For an event without parameters this makes an empty list, and the loop below simply does not
    // run.
    const LogData::Parameters& list = logData.GetParametorList();
    parameters.reserve(list.size());
    textMap.reserve(list.size());
    for (const auto& parameter : list) {
        // A key without a row is left out (its table warned); the event still goes.
        const auto* parameterRow = parameter->TableLogParameterData();
        if (parameterRow == nullptr) continue;
        const std::string& parameterName = parameterRow->name();
        // The value's type is found by casting. A parameter of some other class matches no branch
        // and is left out of both forms, so a new parameter type needs a branch here and in
        // _SendLocal.
        if (const auto* text = dynamic_cast<const LogTextParameter*>(parameter.get())) {
            parameters.push_back({parameterName, text->Value()});
            textMap.emplace_back(parameterName, text->Value());
        } else if (const auto* whole = dynamic_cast<const LogLongParameter*>(parameter.get())) {
            parameters.push_back({parameterName, whole->Value()});
            textMap.emplace_back(parameterName, std::to_string(whole->Value()));
        } else if (const auto* real = dynamic_cast<const LogDoubleParameter*>(parameter.get())) {
            parameters.push_back({parameterName, real->Value()});
            // The "{}" format gives the shortest text that reads back as the same double: 0.01
            // stays "0.01", where std::to_string would write "0.010000" and round very small
            // revenues to zero.
            textMap.emplace_back(parameterName, fmt::format("{}", real->Value()));
        }
    }

    // The receivers are tested separately, so one that is not up does not keep the event from the
    // others. Facebook gets the name without the parameters.
    if (Tessary::FirebaseManager::IsValid()) {
        if (parameters.empty()) {
            Tessary::FirebaseManager::Instance()->SendEvent(name);
        } else {
            Tessary::FirebaseManager::Instance()->SendEvent(name, parameters);
        }
    }
    if (Tessary::FacebookManager::IsValid()) Tessary::FacebookManager::Instance()->SendEvent(name);
    if (AppsFlyerManager::Exists()) platform::AttributionService::SendEvent(name, textMap);
}

// The value is dropped when logging is off or Firebase is not up; nothing is held for later.
void LogManager::SetUserProperty(const std::string& property, const std::string& data) {
    if (!LoggingOn() || !Tessary::FirebaseManager::IsValid()) return;
    Tessary::FirebaseManager::Instance()->SetUserProperty(property, data);
}

// Sends the whole set each time, without comparing it with what was sent before. A new property
// belongs in this block, and code that changes its source should call SetDirtyProperty if the next
// event is to carry it.
void LogManager::PropertyUpdate() {
    if (UserData::UserDataCore* core = Core()) {
        const auto play = core->playInfo();
        const auto user = core->userInfo();
        const auto asset = core->asset();
        const auto managers = core->manInfo();
        SetUserProperty(LogUserProperty::TOTAL_PLAYTIME_MIN, std::to_string(play->playTime));
        SetUserProperty(LogUserProperty::PLAY_DAY, std::to_string(play->playDays));
        SetUserProperty(LogUserProperty::LAST_USE_DATE, UtcDateTime(play->lastLogInTs));
        SetUserProperty(LogUserProperty::USERLEVEL, std::to_string(user->lv));
        SetUserProperty(LogUserProperty::LAST_QUEST, play->lastQuest);
        SetUserProperty(LogUserProperty::TOTAL_GET_GEM, std::to_string(play->totalGem));
        SetUserProperty(LogUserProperty::TOTAL_GET_GOLDHAMMER, std::to_string(play->totalGoldHammer));
        SetUserProperty(LogUserProperty::GEM_BALANCE, std::to_string(asset->Get(AssetKind::Gem)));
        SetUserProperty(LogUserProperty::GOLDHAMMER_BALANCE, std::to_string(asset->Get(AssetKind::GoldHammer)));
        // Uses the same ToLogStr form as the Bigset money events, so the property and the event
        // balances can be compared as text.
        SetUserProperty(LogUserProperty::MONEY_BALANCE, Tessary::BigNumEx::ToLogStr(core->bigset()->Get(BigsetKind::Money)));
        SetUserProperty(LogUserProperty::MANAGER_HOLD, std::to_string(managers->GetKindCount()));
        SetUserProperty(LogUserProperty::PROFIT_RATE, std::to_string(user->profitLv));
        SetUserProperty(LogUserProperty::MANAGER_HIGH_LV,
                        std::to_string(managers->GetHighestLv(WorldType::Main, FactoryType::None)));
        SetUserProperty(LogUserProperty::RESEARCH_TOTAL_LV, std::to_string(core->resInfo()->GetTotalLv()));
        SetUserProperty(LogUserProperty::RESEARCHPOINTS_BALANCE, std::to_string(asset->Get(AssetKind::LabPoint)));
    }
    // Later events go without this pass until SetDirtyProperty or Reset raises the flag again.
    S().isDirtyProperty = false;
}

// Only builds and returns readable text; it sends nothing and looks at neither the event's row nor
// the logging switch. The event name stands between two rules of 19 equals signs, then comes one
// "name : value" line per parameter. A parameter of an unhandled class still gets its line, with
// an empty value.
std::string LogManager::_SendLocal(const std::string& eventName, const LogData::Parameters& parameterList) {
    const std::string rule(19, '=');
    std::string text = rule + "\n" + eventName + "\n" + rule + "\n";
    for (const auto& parameter : parameterList) {
        std::string value;
        if (const auto* t = dynamic_cast<const LogTextParameter*>(parameter.get())) value = t->Value();
        if (const auto* l = dynamic_cast<const LogLongParameter*>(parameter.get())) value = std::to_string(l->Value());
        if (const auto* d = dynamic_cast<const LogDoubleParameter*>(parameter.get())) value = fmt::format("{}", d->Value());
        text += parameter->Name() + " : " + value + "\n";
    }
    return text;
}

// --- user inflow ---

void LogManager::SendTermsShow() { Send(Inflow("LOG_USERINFLOW_TEMRS_SHOW", LogValue::TEMRS, LogValue::SHOW)); }
void LogManager::SendTermsAgree() { Send(Inflow("LOG_USERINFLOW_TEMRS_CONFIRM", LogValue::TEMRS, LogValue::CONFIRM)); }
void LogManager::SendATTPreShow() { Send(Inflow("LOG_USERINFLOW_PRE_ATT_SHOW", LogValue::PRE_ATT, LogValue::SHOW)); }
void LogManager::SendATTPreConfirm() {
    Send(Inflow("LOG_USERINFLOW_PRE_ATT_CONFIRM", LogValue::PRE_ATT, LogValue::CONFIRM));
}
void LogManager::SendATTShow() { Send(Inflow("LOG_USERINFLOW_ATT_SHOW", LogValue::ATT, LogValue::SHOW)); }

void LogManager::SendATTStatus(int status) {
    // Anything outside 0 to 3 throws before an event is built. Within the range, 3 is reported as
    // a confirmation, and 0, 1 and 2 all as a denial.
    if (status < 0 || status > 3) throw std::invalid_argument("status");
    if (status == 3) {
        Send(Inflow("LOG_USERINFLOW_ATT_CONFIRM", LogValue::ATT, LogValue::CONFIRM));
    } else {
        Send(Inflow("LOG_USERINFLOW_ATT_DENY", LogValue::ATT, LogValue::DENY));
    }
}

void LogManager::SendLoadingStart() { Send(Inflow("LOG_USERINFLOW_LOADING_START", LogValue::LOADING, LogValue::START)); }
void LogManager::SendLoadingComplete() { Send(Inflow("LOG_USERINFLOW_LOADING_END", LogValue::LOADING, LogValue::END)); }

namespace {

// Tutorials are reported by group, so two keys of one group give the same LP_INFLOW_DTL. A key
// without a row is reported as itself, which keeps the event.
std::string TutorialGroup(const std::string& tutoKey) {
    const auto* row = Tables::Tutorial::Get(tutoKey);
    return row ? row->tutorialGroup() : tutoKey;
}

}  // namespace

void LogManager::SendTutorialStart(const std::string& tutoKey) {
    Send(Inflow("LOG_USERINFLOW_TUTORIAL_START", LogValue::TUTORIAL, LogValue::START)
             .AddParameter(Text("LP_INFLOW_DTL", TutorialGroup(tutoKey))));
}

void LogManager::SendTutorialComplete(const std::string& tutoKey) {
    Send(Inflow("LOG_USERINFLOW_TUTORIAL_END", LogValue::TUTORIAL, LogValue::END)
             .AddParameter(Text("LP_INFLOW_DTL", TutorialGroup(tutoKey))));
}

// --- play ends ---

void LogManager::SendMiniGameComplete(const std::string& playedWorldKey, int curGetGoldNut) {
    // The balance is read here and the gain comes from the caller. If 30 nuts were won and already
    // credited to a balance of 100, this sends 130 and 30; called before the crediting, it would
    // send 100 and 30.
    Send(PlayEnd("LOG_PLAYEND_MINIGAME_END", LogValue::MINIGAME, playedWorldKey)
             .AddParameter(Long("LP_GOLDNUT_BALANCE", AssetBalance(AssetKind::GoldNut)))
             .AddParameter(Long("LP_GET_GOLDNUT", curGetGoldNut)));
}

void LogManager::SendWorldStoryComplete(const std::string& playedWorldKey) {
    Send(PlayEnd("LOG_PLAYEND_WORLDSTORY_END", LogValue::WORLDSTORY, playedWorldKey));
}

void LogManager::SendQuestComplete(const std::string& questKey, RewardType rewardType,
                                   const std::string& rewardTargetKey, bool isImpression, bool isShowAd) {
    Send(PlayEnd("LOG_PLAYEND_QUEST_END", LogValue::QUEST, questKey)
             .AddParameter(Text("LP_MONEY_TYPE", Name(rewardType)))
             .AddParameter(Text("LP_MONEY_ID", rewardTargetKey))
             .AddParameter(Text("LP_AD_IMPRESSION", LogManagerEx::BoolToStr(isImpression)))
             .AddParameter(Text("LP_AD_WATCH", LogManagerEx::BoolToStr(isShowAd))));
}

// The level is the one stored at the time of the call, or 0 without player data, so the finished
// level must be written first for it to be reported.
void LogManager::Send_ResearchComplete(const std::string& resKey, int gemCost) {
    const UserData::UserDataCore* core = Core();
    Send(PlayEnd("LOG_PLAYEND_RESEARCH_END", LogValue::RESEARCH, resKey)
             .AddParameter(Long("LP_RESEARCH_LV", core != nullptr ? core->resInfo()->GetLv(resKey) : 0))
             .AddParameter(Long("LP_MONEY_CHANGE", gemCost)));
}

void LogManager::Send_GoldRushEnd(int curLv) {
    const UserData::UserDataCore* core = Core();
    // Without player data the event still goes, with these zeros beside the caller's curLv.
    int64_t best = 0, count = 0, totalLv = 0, tries = 0;
    if (core != nullptr) {
        const auto rush = core->rushInfo();
        best = rush->GetHightLv(RushType::GoldRush);
        count = rush->GetTotalManCount(RushType::GoldRush);
        totalLv = rush->GetTotalManLv(RushType::GoldRush);
        tries = core->playInfo()->midnightRec.Get(MidnightRec::GOLD_RUSH_DAILY_TRY_COUNT);
    }
    // Not built through PlayEnd, because that takes LP_PLAYEND_DTL as text and here it is a whole
    // number.
    Send(LogData::Create("LOG_PLAYEND_GOLDRUSH_END")
             .AddParameter(Text("LP_PLAYEND_CAT", LogValue::GOLDRUSH))
             .AddParameter(Text("LP_PLAYEND_VALUE", LogValue::END))
             .AddParameter(Long("LP_PLAYEND_DTL", best))
             .AddParameter(Long("LP_MANAGER_COUNT", count))
             .AddParameter(Long("LP_MANAGER_TOTALLV", totalLv))
             .AddParameter(Long("LP_LEVEL_CURRENT", curLv))
             .AddParameter(Long("LP_TRY_COUNT", tries)));
}

void LogManager::Send_EventEnd() {
    const UserData::UserDataCore* core = Core();
    // Unlike the gold rush, nothing is sent without player data, since even the category comes
    // from it.
    if (core == nullptr) return;
    // The stored event number is used directly as a WorldType value, so the two numberings must
    // stay in step; the value's name becomes the category.
    const auto wType = static_cast<WorldType>(core->world()->eventNo);
    const UserData::EventPass& pass = core->pass()->eventPass;
    Send(LogData::Create("LOG_PLAYEND_EVENT_END")
             .AddParameter(Text("LP_PLAYEND_CAT", Name(wType)))
             .AddParameter(Text("LP_PLAYEND_VALUE", LogValue::END))
             .AddParameter(Long("LP_PLAYEND_DTL", pass.lv))
             .AddParameter(Text("LP_HAS_PASS", LogManagerEx::BoolToStr(core->rewardEtc()->HasEventPass())))
             .AddParameter(Text("LP_HAS_NOADS", LogManagerEx::BoolToStr(core->rewardEtc()->HasNoAds())))
             .AddParameter(Long("LP_PLAYEND_RANK", Tables::RankReward::GetMyRank(wType, pass.exp)))
             .AddParameter(Long("LP_PLAYEND_QUESTNO", core->quests()->eventData.clearCount)));
}

// --- currencies ---

namespace {

// Gains and spends of integer currencies differ only in their key, their category and their ball member.
struct AssetFlow {
    // Ends in an underscore, ready for a currency's ending to be joined to it.
    const char* prefix;
    const char* category;
    // The ball's event carries one more parameter than the others, so SendAsset hands balls to
    // this public member.
    void (*pachinkoBall)(AssetKind, int, Contents);
};
const AssetFlow GAIN{"LOG_MONEY_GET_ASSET_", LogValue::GET, &LogManager::SendAddAsset_PachinkoBall};
const AssetFlow SPEND{"LOG_MONEY_USE_ASSET_", LogValue::USE, &LogManager::SendSubAsset_PachinkoBall};

void SendAsset(const AssetFlow& flow, AssetKind kind, int amount, Contents contents) {
    // Tested before the kind, so balls gained or spent in play are stopped here too. A direct call
    // to one of the _PachinkoBall members does not pass this test and sends even while the board
    // is playing.
    if (OnPachinkoBoard(contents)) return;
    if (kind == AssetKind::PachinkoBall) {
        flow.pachinkoBall(kind, amount, contents);
        return;
    }
    const char* ending = AssetKeyEnding(kind);
    // A currency without an ending leaves quietly: no key is built, so no table lookup can warn
    // about it.
    if (ending == nullptr) return;
    LogManager::Send(AssetMoney(flow.prefix, flow.category, kind, amount, contents, ending));
}

// A spend goes out as "LOG_MONEY_USE_ASSET_PACHINKOBALL". LP_HAS_FUNCTION tells whether the player
// holds the event quest ball bonus at the time of the call, and false is reported when there is no
// player data.
void SendPachinkoBall(const AssetFlow& flow, AssetKind kind, int amount, Contents contents) {
    LogManager::Send(AssetMoney(flow.prefix, flow.category, kind, amount, contents, "PACHINKOBALL")
                         .AddParameter(Text("LP_HAS_FUNCTION", LogManagerEx::BoolToStr(HasEventQuestBallBonus()))));
}

}  // namespace

void LogManager::SendAddAsset(AssetKind kind, int amount, Contents contents) { SendAsset(GAIN, kind, amount, contents); }
void LogManager::SendAddAsset_PachinkoBall(AssetKind kind, int amount, Contents contents) {
    SendPachinkoBall(GAIN, kind, amount, contents);
}
void LogManager::SendSubAsset(AssetKind kind, int amount, Contents contents) {
    SendAsset(SPEND, kind, amount, contents);
}
void LogManager::SendSubAsset_PachinkoBall(AssetKind kind, int amount, Contents contents) {
    SendPachinkoBall(SPEND, kind, amount, contents);
}

void LogManager::SendAddBigset(BigsetKind kind, const Tessary::BigNum& amount, Contents contents) {
    if (OnPachinkoBoard(contents)) return;
    // Only Money and Gold have event keys; other kinds end at the null test below without a
    // warning.
    const char* key = kind == BigsetKind::Money  ? "LOG_MONEY_GET_BIGSET_MONEY"
                      : kind == BigsetKind::Gold ? "LOG_MONEY_GET_BIGSET_GOLD"
                                                 : nullptr;
    if (key == nullptr) return;
    Send(Money(key, LogValue::GET, RewardType::Bigset, Name(kind), Tessary::BigNumEx::ToLogStr(amount),
               Tessary::BigNumEx::ToLogStr(BigsetBalance(kind)), contents));
}

void LogManager::SendSubBigset(BigsetKind, const Tessary::BigNum&, Contents) {}

// --- managers and pets ---

namespace {

// The grade goes out by name; a manager without a row has none, and the parameter is left out.
LogData WithGrade(LogData data, const std::string& manKey) {
    // The returned copy can be ignored because the parameter is appended to the list that data
    // itself holds.
    if (const auto* row = Tables::Managers::Get(manKey)) data.AddParameter(Text("LP_RESOURCE_GRADE", Name(row->managerGrade())));
    return data;
}

}  // namespace

void LogManager::SendGetManager(const std::string& manKey, int count, Contents contents) {
    (void)count;
    // The key is given twice: once as the reported id, once to look up the grade. The grade, when
    // there is one, comes before LP_RSN.
    Send(WithGrade(Resource("LOG_RESOURCE_GET_MANAGER", LogValue::GET, LogResourceType::MANAGER, manKey), manKey)
             .AddParameter(Text("LP_RSN", Name(contents))));
}

// Reports the stored level, so call it after the rise: a manager going from 4 to 5 is reported as
// 5 only once 5 is saved.
void LogManager::SendManagerLvUp(const std::string& manKey) {
    const UserData::UserDataCore* core = Core();
    Send(WithGrade(Resource("LOG_RESOURCE_LEVELUP_MANAGER", LogValue::LEVELUP, LogResourceType::MANAGER, manKey),
                   manKey)
             .AddParameter(Long("LP_RESOURCE_LV", core != nullptr ? core->manInfo()->GetLv(manKey) : 0)));
}

// Pets carry no grade parameter, so the resource group is extended directly.
void LogManager::Send_GetPet(const std::string& petKey, Contents contents) {
    Send(Resource("LOG_RESOURCE_GET_PET", LogValue::GET, LogResourceType::PET, petKey)
             .AddParameter(Text("LP_RSN", Name(contents))));
}

void LogManager::Send_PetLvUp(const std::string& petKey) {
    const UserData::UserDataCore* core = Core();
    Send(Resource("LOG_RESOURCE_LEVELUP_PET", LogValue::LEVELUP, LogResourceType::PET, petKey)
             .AddParameter(Long("LP_RESOURCE_LV", core != nullptr ? core->petInfo()->GetLv(petKey) : 0)));
}

// --- adverts ---

void LogManager::SendAD_Impression(const std::string& impression) {
    // An empty impression ends the call here and in the three senders below, so no advert event
    // goes out with an empty LP_ADS_DTL.
    if (impression.empty()) return;
    Send(Advert("LOG_ADVERTISEMENT_IMPRESSION", LogValue::IMPRESSION, impression));
}

void LogManager::SendAD_TRY(const std::string& impression) {
    if (impression.empty()) return;
    Send(Advert("LOG_ADVERTISEMENT_TRY", LogValue::TRY, impression));
}

void LogManager::SendAD_FAIL(const std::string& impression, const std::string& network) {
    if (impression.empty()) return;
    Send(Advert("LOG_ADVERTISEMENT_FAIL", LogValue::FAIL, impression).AddParameter(Text("LP_ADS_NETWORK", network)));
}

// The revenue is sent as given, with no currency beside it. Firebase receives it as a number, the
// attribution service as text.
void LogManager::SendAD_WATCH(const std::string& impression, const std::string& network, double revenue) {
    if (impression.empty()) return;
    Send(Advert("LOG_ADVERTISEMENT_WATCH", LogValue::WATCH, impression)
             .AddParameter(Text("LP_ADS_NETWORK", network))
             .AddParameter(Real("LP_ADS_REVENUE", revenue)));
}

// --- real-money purchases ---

void LogManager::Send_IAP_TRY(const std::string& shopKey) {
    // An attempt starts from the shop key, whereas the store's answers below start from the in-app
    // key. A purchase that is not for real money ends here without an event.
    const auto* shop = CashShopRow(shopKey);
    if (shop == nullptr) return;
    Send(Purchase("LOG_IAP_TRY", LogValue::TRY, shop->inappKey(), *shop, shopKey));
}

void LogManager::SendIAP(const std::string& inappKey, const std::string& productId) {
    // This goes past _Send, so it checks the logging switch itself, and no event row can turn it
    // off.
    if (productId.empty() || !LoggingOn() || !Tessary::FacebookManager::IsValid()) return;
    Tessary::StoreProduct product;
    product.storeId = productId;
    product.definitionId = inappKey;
    // The desktop store reports no price: the purchase goes out at 0 without a currency.
    if (const auto* row = Tables::InApp::Get(inappKey)) product.type = row->productType();
    Tessary::FacebookManager::Instance()->SendIAPEvent(product);
}

namespace {

// A store's answer about an in-app key: sent only when the key leads, through its row, to a real-money shop row.
bool SendStoreAnswer(const char* key, const char* category, const std::string& inappKey) {
    // The path is in-app key, in-app row, its shop key, then the shop row; a break at any step
    // gives false. True means only that the chain was complete: Send may still drop the event when
    // logging or its row is off.
    if (inappKey.empty()) return false;
    const auto* inapp = Tables::InApp::Get(inappKey);
    const auto* shop = inapp != nullptr ? CashShopRow(inapp->shopKey()) : nullptr;
    if (shop == nullptr) return false;
    LogManager::Send(Purchase(key, category, inappKey, *shop, inapp->shopKey()));
    return true;
}

}  // namespace

void LogManager::Send_IAP_SUCCESS(const std::string& inappKey, const std::string& productId) {
    // The chain check also guards the Facebook purchase, so a key that leads to no real-money row
    // reports neither. A switched-off LOG_IAP_SUCCESS row does not hold SendIAP back.
    if (SendStoreAnswer("LOG_IAP_SUCCESS", LogValue::SUCCESS, inappKey)) SendIAP(inappKey, productId);
}

void LogManager::Send_IAP_FAIL(const std::string& inappKey) { SendStoreAnswer("LOG_IAP_FAIL", LogValue::FAIL, inappKey); }

// --- store review ---

void LogManager::Send_Review_Show(const std::string& worldKey) {
    Send(Review("LOG_ACHIEVEMENT_REVIEW_SHOW", LogValue::REVIEW, LogValue::SHOW, worldKey));
}
void LogManager::Send_Review_Confirm(const std::string& worldKey) {
    Send(Review("LOG_ACHIEVEMENT_REVIEW_CONFIRM", LogValue::REVIEW, LogValue::CONFIRM, worldKey));
}
void LogManager::Send_Review_Deny(const std::string& worldKey) {
    Send(Review("LOG_ACHIEVEMENT_REVIEW_DENY", LogValue::DENY, LogValue::DENY, worldKey));
}

// --- user-acquisition milestones ---

void LogManager::Send_UA_WorldClear(const std::string& playedWorldKey) {
    const auto* world = Tables::World::Get(playedWorldKey);
    // Only levels 1 to 3 are milestones: a world of level 2 sends "LOG_ET_STAGECLEAR_2", one of
    // level 4 nothing. Nothing records what was sent, so clearing the same world again and calling
    // this sends it again.
    if (world == nullptr || world->level() < 1 || world->level() > 3) return;
    Send(LogData::Create("LOG_ET_STAGECLEAR_" + std::to_string(world->level())));
}

void LogManager::Send_UA_PROFIT_LVUP() {
    const UserData::UserDataCore* core = Core();
    // Without player data the level is 0, which the range test below turns away. Levels 2 to 5
    // each have their own key, so level 3 sends "LOG_ET_FACTORYLV_3".
    const int32_t lv = core != nullptr ? core->userInfo()->profitLv : 0;
    if (lv < 2 || lv > 5) return;
    Send(LogData::Create("LOG_ET_FACTORYLV_" + std::to_string(lv)));
}

void LogManager::Send_UA_AD_VIEW() {
    const UserData::UserDataCore* core = Core();
    const int64_t watched = core != nullptr ? core->playInfo()->totalAD : 0;
    // The total must match exactly, so call this after each single increase: a count that went
    // from 9 to 11 between calls would miss the milestone at 10.
    if (watched != 1 && watched != 10) return;
    Send(LogData::Create("LOG_ET_ADSVIEW_" + std::to_string(watched)));
}

// The fresh state has the dirty flag set, so the next event that goes carries the properties
// again. The object registered by Initialize is left in place.
void LogManager::Reset() { S() = State{}; }

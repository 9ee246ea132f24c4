/*
 * Exercises the static message table that connects senders and listeners by event name. Listeners
 * register a Call made of a function and, usually, a weak handle to its owner; a send then runs
 * the calls for that name in registration order with the payload. The payload type belongs to the
 * name's signature, so mixing types on one name raises an error. Owners may die without
 * unregistering, even during a send, and the table has to skip and drop them. What ran is recorded
 * in a journal that the fixture points at its own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/broadcast/Broadcaster.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/WeakRef.h"

using RaroroduVodize::Broadcaster;
using RaroroduVodize::BroadcasterInner;
using RaroroduVodize::Call;
using RaroroduVodize::TypeOfMessage;

namespace {

// Global because FreeListener has no owner to reach a list through. It points at the fixture's
// list while a test runs and is null otherwise.
std::vector<std::string>* journal = nullptr;

// A widget-like listener: its lifetime ends when it is destroyed, like a scene object's.
struct Listener {
    explicit Listener(std::string tag) : tag(std::move(tag)) {}
    platform::Lifetime life;
    std::string tag;
    // The weak handle lets a Call see that the owner's life has ended without touching the owner's
    // memory.
    platform::WeakRef<Listener> Handle() { return platform::WeakRef<Listener>(this, life); }

    void OnEvent() { journal->push_back(tag); }
    void OnOther() { journal->push_back(tag + "-other"); }
    void OnValue(int v) { journal->push_back(tag + std::to_string(v)); }
    void OnText(std::string v) { journal->push_back(tag + v); }

    // Builds a new Call each time. Unregistering with a fresh one still works, since calls match
    // by owner and function and not by identity.
    Call<> Plain() { return Call<>::Bind<&Listener::OnEvent>(Handle()); }
    Call<int> Int() { return Call<int>::Bind<&Listener::OnValue>(Handle()); }
};

void FreeListener() { journal->push_back("free"); }

class BroadcasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is static, so it is emptied before and after a test; leftovers would otherwise
        // point at listeners of an earlier one.
        BroadcasterInner::Reset();
        journal = &calls;
    }
    void TearDown() override {
        BroadcasterInner::Reset();
        journal = nullptr;
    }

    // Returns the text of the raised error. The fallback text matches none of the expected
    // messages, so an error that fails to appear shows up as a plain text mismatch.
    template <typename F>
    static std::string ErrorOf(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(nothing raised)";
    }

    std::vector<std::string> calls;
};

}  // namespace

TEST_F(BroadcasterTest, CallsEveryListenerInRegistrationOrderTwiceRegisteredRunsTwice) {
    Listener a("a"), b("b");
    Broadcaster<>::EnableListener("OnMidnight", a.Plain());
    Broadcaster<>::EnableListener("OnMidnight", b.Plain());
    Broadcaster<>::EnableListener("OnMidnight", Call<>::Bind<&FreeListener>());
    Broadcaster<>::EnableListener("OnMidnight", a.Plain());
    Broadcaster<>::SendEvent("OnMidnight", TypeOfMessage::dontRequireReceiver);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "free", "a"}));

    // One unregistration takes out the last of the two.
    calls.clear();
    // Removing the first match instead would leave b, free, a; the order below shows that the
    // later registration went.
    Broadcaster<>::DisableListener("OnMidnight", a.Plain());
    Broadcaster<>::SendEvent("OnMidnight");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "free"}));

    // Same owner, other function: a different callback, so nothing is removed.
    calls.clear();
    Broadcaster<>::DisableListener("OnMidnight", Call<>::Bind<&Listener::OnOther>(a.Handle()));
    Broadcaster<>::SendEvent("OnMidnight");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BroadcasterTest, PayloadReachesEveryListener) {
    Listener a("a");
    // The type argument and the name go together: sender and listeners must use the same
    // Broadcaster type for a name.
    Broadcaster<int>::EnableListener("RefreshBoosterTime", a.Int());
    Broadcaster<std::string>::EnableListener("Text", Call<std::string>::Bind<&Listener::OnText>(a.Handle()));
    Broadcaster<int>::SendEvent("RefreshBoosterTime", 7);
    Broadcaster<std::string>::SendEvent("Text", "x", TypeOfMessage::dontRequireReceiver);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "ax"}));
}

TEST_F(BroadcasterTest, ErrorsKeepTheirTexts) {
    Listener a("a");
    // By default a send demands a listener and throws without one; dontRequireReceiver turns that
    // case into a silent no-op.
    EXPECT_EQ(ErrorOf([] { Broadcaster<>::SendEvent("OnMidnight"); }),
              "Sending message OnMidnight but no listener found.");
    EXPECT_NO_THROW(Broadcaster<>::SendEvent("OnMidnight", TypeOfMessage::dontRequireReceiver));
    // Sending must not create an entry for the name, or a later send would find a name without
    // listeners.
    EXPECT_TRUE(BroadcasterInner::tableName().empty());

    // Unregistering from an unknown name is an error, unlike unregistering a callback that is not
    // in a known name's list, which is ignored.
    EXPECT_EQ(ErrorOf([&] { Broadcaster<>::DisableListener("Never", a.Plain()); }),
              "Attempting to disable listener for type Never but Broadcaster doesn't know about this event name.");

    Broadcaster<>::EnableListener("Mixed", a.Plain());
    // The first registration fixes the signature of a name. The refused one leaves the existing
    // list as it was.
    EXPECT_EQ(ErrorOf([&] { Broadcaster<int>::EnableListener("Mixed", a.Int()); }),
              "Attempting to enable listener with inconsistent signature for event name Mixed. Current listeners "
              "have type Call and listener being added has type Call<int>");
    // A wrong payload type on unregistering is reported as a null listener, not as a signature
    // mismatch, which matters when reading logs.
    EXPECT_EQ(ErrorOf([&] { Broadcaster<int>::DisableListener("Mixed", a.Int()); }),
              "Attempting to disable listener with for event name Mixed but current listener is null.");
    // dontRequireReceiver excuses only the lack of listeners; a payload of the wrong type still
    // raises.
    EXPECT_EQ(ErrorOf([] { Broadcaster<int>::SendEvent("Mixed", 1, TypeOfMessage::dontRequireReceiver); }),
              "Sending message Mixed but listeners have a different kind of signature than the broadcaster.");
    // The plain callback is still there and still runs.
    Broadcaster<>::SendEvent("Mixed");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    Broadcaster<int>::EnableListener("Ints", a.Int());
    EXPECT_EQ(ErrorOf([&] {
                  Broadcaster<std::string>::EnableListener("Ints",
                                                           Call<std::string>::Bind<&Listener::OnText>(a.Handle()));
              }),
              "Attempting to enable listener with inconsistent signature for event name Ints. Current listeners "
              "have type Call<int> and listener being added has type Call<string>");

    // The error types are the broadcaster's own.
    EXPECT_THROW(Broadcaster<>::SendEvent("Nobody"), BroadcasterInner::MessageException);
    EXPECT_THROW(Broadcaster<>::DisableListener("Nobody", a.Plain()), BroadcasterInner::EnabledListenerException);
}

TEST_F(BroadcasterTest, TheLastUnregistrationDeletesTheEntry) {
    Listener a("a"), b("b");
    Broadcaster<>::EnableListener("GameServiceAuthRefresh", a.Plain());
    Broadcaster<>::DisableListener("GameServiceAuthRefresh", b.Plain());  // not registered: nothing changes
    EXPECT_TRUE(BroadcasterInner::tableName().contains("GameServiceAuthRefresh"));

    // The entry goes with its last callback, and from then on the name behaves as if it had never
    // been used: a send that needs a receiver throws.
    Broadcaster<>::DisableListener("GameServiceAuthRefresh", a.Plain());
    EXPECT_FALSE(BroadcasterInner::tableName().contains("GameServiceAuthRefresh"));
    EXPECT_THROW(Broadcaster<>::SendEvent("GameServiceAuthRefresh"), BroadcasterInner::MessageException);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BroadcasterTest, ADestroyedListenerIsNeverCalledAgain) {
    auto gone = std::make_unique<Listener>("gone");
    Listener stays("stays");
    Broadcaster<>::EnableListener("OnMidnight", gone->Plain());
    Broadcaster<>::EnableListener("OnMidnight", stays.Plain());
    gone.reset();  // destroyed without unregistering
    Broadcaster<>::SendEvent("OnMidnight");
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));

    // Once the only listener left is gone too, the name has no listener at all.
    Broadcaster<>::DisableListener("OnMidnight", stays.Plain());
    auto last = std::make_unique<Listener>("last");
    Broadcaster<>::EnableListener("OnMidnight", last->Plain());
    // Ends the listener's life while its memory still exists, so it is the lifetime and not the
    // pointer that decides.
    last->life.End();
    EXPECT_THROW(Broadcaster<>::SendEvent("OnMidnight"), BroadcasterInner::MessageException);
    // The failed send also cleared the entry, as it held nothing but a dead callback.
    EXPECT_FALSE(BroadcasterInner::tableName().contains("OnMidnight"));
}

TEST_F(BroadcasterTest, AListenerDestroyedDuringABroadcastIsSkippedAndAThrowStopsTheRest) {
    // Registered ahead of its victim, it ends the victim's life while the send is under way.
    // Checking lifetimes once at the start would not do; each has to be checked right before its
    // call.
    struct Killer {
        platform::Lifetime life;
        Listener* victim = nullptr;
        void OnEvent() { victim->life.End(); }
    };
    struct Thrower {
        platform::Lifetime life;
        void OnEvent() { throw std::runtime_error("listener failed"); }
    };
    Killer killer;
    Listener victim("victim"), after("after");
    killer.victim = &victim;
    Broadcaster<>::EnableListener("E", Call<>::Bind<&Killer::OnEvent>(platform::WeakRef<Killer>(&killer, killer.life)));
    Broadcaster<>::EnableListener("E", victim.Plain());
    Broadcaster<>::SendEvent("E");
    EXPECT_TRUE(calls.empty());

    Thrower thrower;
    Broadcaster<>::EnableListener("T",
                                  Call<>::Bind<&Thrower::OnEvent>(platform::WeakRef<Thrower>(&thrower, thrower.life)));
    Broadcaster<>::EnableListener("T", after.Plain());
    // The listener's exception reaches the sender unchanged, and the listener registered after it
    // is not run.
    EXPECT_THROW(Broadcaster<>::SendEvent("T"), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BroadcasterTest, ListenersAddedOrRemovedDuringABroadcastCountFromTheNextOne) {
    // Unregisters itself from inside its own callback, so the send must not walk the very list
    // that this changes.
    struct SelfRemover {
        platform::Lifetime life;
        int runs = 0;
        Call<> Self() { return Call<>::Bind<&SelfRemover::OnEvent>(platform::WeakRef<SelfRemover>(this, life)); }
        void OnEvent() {
            ++runs;
            Broadcaster<>::DisableListener("E", Self());
        }
    };
    SelfRemover remover;
    Listener after("after");
    Broadcaster<>::EnableListener("E", remover.Self());
    Broadcaster<>::EnableListener("E", after.Plain());
    Broadcaster<>::SendEvent("E");
    Broadcaster<>::SendEvent("E");
    // It runs in the first send only. The other listener runs in both, so the removal neither
    // skipped it nor cut the first send short.
    EXPECT_EQ(remover.runs, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "after"}));
}

TEST_F(BroadcasterTest, LeakReportListsEveryNameStillListenedTo) {
    Listener a("a");
    auto gone = std::make_unique<Listener>("gone");
    Broadcaster<>::EnableListener("OnMidnight", a.Plain());
    Broadcaster<>::EnableListener("OnMidnight", Call<>::Bind<&Listener::OnOther>(a.Handle()));
    Broadcaster<int>::EnableListener("RefreshBoosterTime", a.Int());
    Broadcaster<>::EnableListener("Dead", gone->Plain());
    gone.reset();

    platform::LogCapture log;
    // The report comes from the plain Broadcaster alone and covers all payload types; a typed one
    // prints nothing, so the list is not repeated for each type.
    Broadcaster<int>::PrintAllListen();
    EXPECT_TRUE(log.Lines().empty());
    Broadcaster<>::PrintAllListen();
    // Three names were registered but two are reported, as "Dead" has no living listener.
    // OnMidnight has two callbacks yet gets one line, which names the last of them.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "구독해제안된곳이 있습니다.! OnMidnight RaroroduVodize::Call OnOther");
    EXPECT_EQ(log.Lines()[1].text, "구독해제안된곳이 있습니다.! RefreshBoosterTime RaroroduVodize::Call<int> OnValue");
}

namespace {

// A widget as the screens write one: it listens while enabled.
class MidnightWidget : public platform::Component {
public:
    int heard = 0;
    void OnMidnight() { ++heard; }

protected:
    void OnEnable() override {
        // A component can be bound by its pointer directly, without a handle made by hand. There
        // is no matching OnDisable, so cleaning up rests on the component's lifetime.
        Broadcaster<>::EnableListener("OnMidnight", Call<>::Bind<&MidnightWidget::OnMidnight>(this));
    }
};

}  // namespace

TEST_F(BroadcasterTest, AComponentDestroyedWithoutUnregisteringDropsOut) {
    // The engine is created ahead of the objects and also drives the frame step that frees them.
    platform::Engine engine;
    auto* kept = platform::GameObject::Create("Kept")->AddComponent<MidnightWidget>();
    auto* gone = platform::GameObject::Create("Gone")->AddComponent<MidnightWidget>();
    Broadcaster<>::SendEvent("OnMidnight");
    EXPECT_EQ(kept->heard, 1);
    EXPECT_EQ(gone->heard, 1);

    platform::Object::Destroy(gone->gameObject());
    Broadcaster<>::SendEvent("OnMidnight");  // the memory is still there this frame; the call must not be
    EXPECT_EQ(kept->heard, 2);
    // Reading through this pointer is still possible because destroyed objects are freed at the
    // frame step; after StepFrame it must not be used.
    EXPECT_EQ(gone->heard, 1);
    engine.StepFrame();  // now the memory is gone too
    Broadcaster<>::SendEvent("OnMidnight");
    EXPECT_EQ(kept->heard, 3);
}

/*
 * Advances tweens and sequences once per engine frame and answers the calls made through their
 * handles. Handles carry an id that is looked up on each call, and a kill takes the id out of the
 * map at once, while the record itself stays in the list until the outermost pass or kill has
 * ended. Step moves the free-standing records by the frame's time and hands them to the runner,
 * which starts, renders and completes them. A sequence's children are skipped there: the sequence
 * renders them from its own time. Callbacks may start or kill tweens at nearly any point, so the
 * code checks the killed flag again after running them.
 */
#include "platform/tween/TweenRegistry.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/WeakRef.h"

namespace platform {

struct TweenRegistry::Data {
    // Holds either a tween or a callback, with the other left empty. A tween's own delay is
    // counted after `at`.
    struct Item {
        float at = 0.0f;
        Data* tween = nullptr;  // owned by the registry's list like every tween
        std::function<void()> callback;
    };

    uint64_t id = 0;
    bool isSequence = false;
    Data* owner = nullptr;  // the sequence it belongs to

    float duration = 0.0f;
    float delay = 0.0f;
    // Counted down by Step for free-standing tweens. A child in a sequence has its whole `delay`
    // subtracted from the timeline instead.
    float delayLeft = 0.0f;
    Ease ease = Ease::OutQuad;
    // Wins over `ease` while it is set.
    EaseCurve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    const void* targetKey = nullptr;
    WeakRef<Object> targetRef;
    // Tells a tween that never had an object target from one whose object is gone, as the
    // reference reads empty in both cases.
    bool hasObjectTarget = false;

    bool paused = false;
    bool started = false;
    bool complete = false;
    bool killed = false;
    float position = 0.0f;  // time run past the delay

    Hooks hooks;
    bool speedBased = false;
    float speed = 0.0f;  // units per second when speed-based
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // In the order of the calls, not sorted by time. Two callbacks passed in the same forward
    // frame run in that order.
    std::vector<Item> items;
    float lastItemAt = 0.0f;
    // -1 means no loop has been entered yet. The -1 in lastTime lies before time 0, so a callback
    // placed at 0 still counts as passed on the first frame.
    int lastLoop = -1;
    float lastTime = -1.0f;
    bool lastReversed = false;

    // The time it runs, delay excluded; infinite for endless loops.
    float Span() const {
        // A duration of 0.5 with 3 loops spans 1.5 seconds.
        if (loops < 0) return std::numeric_limits<float>::infinity();
        return duration * static_cast<float>(std::max(loops, 1));
    }
    // Its length inside a sequence: endless loops count once.
    float SpanInSequence() const { return delay + (loops < 0 ? duration : Span()); }
};

struct TweenRegistry::State {
    TweenSettings settings;
    uint64_t serial = 0;
    uint64_t nextId = 1;
    std::vector<std::unique_ptr<Data>> all;  // creation order; killed ones until the next sweep
    std::unordered_map<uint64_t, Data*> byId;
    std::vector<std::unique_ptr<Data>> pool;  // recycled records
    int busy = 0;                             // nested passes and kills; records are swept when the outermost one ends

    // Frees the records without running OnKill. nextId is left alone, so a handle from before
    // cannot match a tween made later.
    void Drop() {
        all.clear();
        byId.clear();
        pool.clear();
        settings = TweenSettings{};
    }
};

// Moves a tween to `p` seconds past its delay: renders it, runs its callbacks and completes it at its end.
class TweenRunner {
public:
    using Data = TweenRegistry::Data;

    static float Fraction(const Data& d, float x) { return d.curve ? d.curve(x) : EvaluateEase(d.ease, x); }

    // Drops the killed records, keeping some for reuse when recycling.
    static void Sweep(std::vector<std::unique_ptr<Data>>& all, std::vector<std::unique_ptr<Data>>& pool,
                      const TweenSettings& settings) {
        // Clamped before the cast, since a negative sum would turn into a huge size_t.
        const size_t room = static_cast<size_t>(std::max(0, settings.tweenersCapacity + settings.sequencesCapacity));
        auto keep = all.begin();
        for (auto it = all.begin(); it != all.end(); ++it) {
            // Survivors slide down over the gaps and keep their creation order: from A, killed B,
            // C the result is A, C. A pooled record keeps its old contents until Make wipes it.
            if (!(*it)->killed) {
                if (keep != it) *keep = std::move(*it);
                ++keep;
            } else if (settings.recycleAllByDefault && pool.size() < room) {
                pool.push_back(std::move(*it));
            }
        }
        all.erase(keep, all.end());
    }

    // Reads the start value and, for a tween run by speed, works out its duration; then OnStart. False when the
    // start killed the tween.
    static bool StartIfNeeded(Data& d) {
        if (d.started) return true;
        // Set before the hooks and OnStart run, so a callback that completes this tween does not
        // start it a second time.
        d.started = true;
        // The start value has to be read before the distance is asked for.
        if (d.hooks.capture) d.hooks.capture(false);
        if (d.speedBased) {
            // A distance of 10 at a speed of 4 gives 2.5 seconds. A speed of 0 gives a duration of
            // 0 instead of a division by zero.
            const float distance = d.hooks.distance ? d.hooks.distance() : 0.0f;
            d.duration = d.speed > 0.0f ? distance / d.speed : 0.0f;
        }
        if (d.onStart) d.onStart();
        return !d.killed;
    }

    // The tween may be killed by any callback on the way, hence the checks after each step. The
    // record can still be read then, because callers hold the sweep back.
    static void Goto(Data& d, float p) {
        if (!StartIfNeeded(d)) return;
        const float span = d.Span();
        const bool done = p >= span;
        if (done) p = span;
        Render(d, p);
        if (d.killed) return;
        if (d.onUpdate) d.onUpdate();
        if (d.killed) return;
        // OnUpdate may already have completed the tween, and OnComplete must not run twice for one
        // completion.
        if (done && !d.complete) {
            d.complete = true;
            if (d.onComplete) d.onComplete();
            // A child of a sequence is kept after completing, as a later loop or a restart of the
            // sequence renders it again.
            if (d.autoKill && !d.owner && !d.killed) TweenRegistry::KillData(d, false);
        }
    }

private:
    // Splits `p` into a loop index and a fraction of that loop. With duration 2 and Yoyo, p = 2.5
    // gives loop 1 and local 0.25, and as loop 1 runs backwards the ease is read at 0.75.
    static void Render(Data& d, float p) {
        int loop = 0;
        float local = 1.0f;
        if (d.duration > 0.0f) {
            // The exact end belongs to the last loop. With 3 loops of 2 seconds, p = 6 would
            // otherwise give loop 3 at fraction 0 and show the start again.
            if (d.loops >= 0 && p >= d.Span()) {
                loop = std::max(d.loops, 1) - 1;
            } else {
                loop = static_cast<int>(std::floor(p / d.duration));
                local = (p - static_cast<float>(loop) * d.duration) / d.duration;
            }
        } else {
            // Without a duration there is nothing to divide by, so the tween stands at the end of
            // its last loop.
            loop = std::max(d.loops, 1) - 1;
        }
        // The ease is read at the mirrored fraction, so a backward loop retraces the same curve.
        const bool reversed = d.loopType == LoopType::Yoyo && loop % 2 == 1;
        const float fraction = Fraction(d, reversed ? 1.0f - local : local);
        if (d.isSequence) {
            RenderSequence(d, loop, fraction * d.duration, reversed);
        } else if (d.hooks.apply) {
            d.hooks.apply(fraction);
        }
    }

    static void RenderSequence(Data& s, int loop, float time, bool reversed) {
        if (loop != s.lastLoop) {
            // With duration 1, a callback at 0.9 and frames at 0.8 and 1.1, the loop being left is
            // first rendered at 1.0, which fires the callback. The new loop is then rendered at
            // 0.1.
            if (s.lastLoop >= 0) {
                // Finish the loop that was left before the next one begins.
                RenderItems(s, s.lastReversed ? 0.0f : s.duration, s.lastReversed);
                if (s.killed) return;
            }
            s.lastLoop = loop;
            // A time outside the new loop, so nothing in it counts as passed yet.
            s.lastTime = reversed ? s.duration + 1.0f : -1.0f;
        }
        RenderItems(s, time, reversed);
        // Updated after the items, which compare against the previous frame's time.
        s.lastTime = time;
        s.lastReversed = reversed;
    }

    static void RenderItems(Data& s, float time, bool reversed) {
        const size_t n = s.items.size();
        for (size_t k = 0; k < n; ++k) {
            // Read in place (a copy would copy the callback every frame): a started sequence takes no new items,
            // and no record goes before the pass is over, so a callback that kills or starts tweens moves nothing.
            const Data::Item& item = s.items[reversed ? n - 1 - k : k];
            if (item.callback) {
                // Callbacks fire when the timeline passes them going forward.
                if (!reversed && s.lastTime < item.at && item.at <= time) item.callback();
            } else if (item.tween && !item.tween->killed) {
                Data& child = *item.tween;
                // An item at 2 with a delay of 0.5 stands at 0.5 of its own time when the timeline
                // is at 3.
                const float childTime = time - item.at - child.delay;
                const float childSpan = child.loops < 0 ? child.duration : child.Span();
                if (childTime < 0.0f) {
                    // The timeline went back before this child, so it returns to its start. One
                    // that has not started is left alone, which keeps its start value unread until
                    // its turn.
                    if (child.started) {
                        child.complete = false;
                        Goto(child, 0.0f);
                    }
                } else if (childTime < childSpan || !child.complete) {
                    if (childTime < childSpan) child.complete = false;
                    Goto(child, std::min(childTime, childSpan));
                }
            }
            if (s.killed) return;
        }
    }
};

// Holds record sweeps back while any pass or kill is under way, so no record goes while a caller still uses it.
struct TweenBusy {
    TweenRegistry::State& s;
    explicit TweenBusy(TweenRegistry::State& state) : s(state) { ++s.busy; }
    ~TweenBusy() {
        if (--s.busy == 0) TweenRunner::Sweep(s.all, s.pool, s.settings);
    }
    // A copy would lower the count without having raised it and let the sweep run too early.
    TweenBusy(const TweenBusy&) = delete;
    TweenBusy& operator=(const TweenBusy&) = delete;
};

// Each access compares the engine's serial, so the first use under a new engine drops the old
// records and registers Step with it.
TweenRegistry::State& TweenRegistry::state() {
    static State s;
    Engine& engine = Engine::Get();
    if (s.serial != engine.serial()) {
        // A new engine: the tweens of the old one worked on objects that are gone.
        s.Drop();
        s.serial = engine.serial();
        (void)engine.AddFrameSystem(FrameStage::Tweens, "Tweens", &TweenRegistry::Step);
    }
    return s;
}

// The capacities are a starting size for the list, which can grow past them, and the limit of the
// recycling pool. Reset or a new engine puts the settings back to their defaults.
void TweenRegistry::Init(const TweenSettings& settings) {
    State& s = state();
    s.settings = settings;
    s.all.reserve(static_cast<size_t>(std::max(0, settings.tweenersCapacity + settings.sequencesCapacity)));
}

const TweenSettings& TweenRegistry::settings() { return state().settings; }

void TweenRegistry::Reset() {
    State& s = state();
    s.Drop();
}

// The pointer holds until the next sweep. A killed record is not found even while it is still in
// the list.
TweenRegistry::Data* TweenRegistry::Find(uint64_t id) {
    if (id == 0) return nullptr;
    State& s = state();
    const auto it = s.byId.find(id);
    return it == s.byId.end() ? nullptr : it->second;
}

Tweener TweenRegistry::Make(float duration, Hooks hooks) {
    State& s = state();
    std::unique_ptr<Data> data;
    if (!s.pool.empty()) {
        data = std::move(s.pool.back());
        s.pool.pop_back();
        *data = Data{};
    } else {
        data = std::make_unique<Data>();
    }
    // A recycled record gets a fresh id too, so handles to its former tween stay inactive.
    data->id = s.nextId++;
    data->duration = std::max(0.0f, duration);
    data->hooks = std::move(hooks);
    Data* raw = data.get();
    s.all.push_back(std::move(data));
    s.byId.emplace(raw->id, raw);
    return Tweener(raw->id);
}

Sequence TweenRegistry::NewSequence() {
    const Tweener made = Make(0.0f, Hooks{});
    // Make has just registered the id, so the lookup succeeds.
    Data* data = Find(made.id());
    data->isSequence = true;
    // The ease bends the sequence's whole timeline; the default OutQuad would shift when its items
    // run.
    data->ease = Ease::Linear;
    return Sequence(made.id());
}

void TweenRegistry::KillData(Data& data, bool complete) {
    if (data.killed) return;
    TweenBusy hold(state());
    if (complete) {
        CompleteData(data);
        // Completing already kills a tween that has auto kill on.
        if (data.killed) return;
    }
    State& s = state();
    // Marked and unregistered before any callback, so a kill from inside OnKill returns at once
    // and the handle already reads as inactive.
    data.killed = true;
    s.byId.erase(data.id);
    for (const Data::Item& item : data.items) {
        if (item.tween && !item.tween->killed) {
            // Children go before the sequence's own OnKill, and lose the pointer to a record that
            // is about to be swept.
            item.tween->owner = nullptr;
            KillData(*item.tween, false);
        }
    }
    if (data.onKill) {
        // Moved to a local so that the function does not live in the record while it runs.
        const auto onKill = std::move(data.onKill);
        data.onKill = nullptr;
        onKill();
    }
}

void TweenRegistry::CompleteData(Data& data) {
    if (data.killed || data.complete) return;
    TweenBusy busy(state());
    if (data.loops < 0 && data.duration > 0.0f) {
        // Endless loops end with the loop they are in.
        data.loops = static_cast<int>(std::floor(data.position / data.duration)) + 1;
    }
    data.delayLeft = 0.0f;
    // Has to come before Span, because a tween run by speed learns its duration here.
    if (!TweenRunner::StartIfNeeded(data)) return;
    data.position = data.Span();
    TweenRunner::Goto(data, data.position);
}

void TweenRegistry::Step() {
    State& s = state();
    TweenBusy busy(s);
    const size_t count = s.all.size();  // tweens made during this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may add tweens and make the list move its pointers, so the walk goes by index;
        // the records themselves stay where they are.
        Data& d = *s.all[i];
        if (d.killed || d.owner) continue;
        // Paused and finished tweens kept for reuse go with their target too.
        if (d.hasObjectTarget && !d.targetRef) {
            // The tween is killed in both modes; safe mode leaves out the warning.
            if (!s.settings.useSafeMode) {
                Debug::LogWarning(fmt::format("A tween's target was destroyed; the tween is killed (id {})", d.id));
            }
            KillData(d, false);
            continue;
        }
        if (d.paused || d.complete) continue;
        float dt = (d.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()) * d.timeScale;
        if (d.delayLeft > 0.0f) {
            d.delayLeft -= dt;
            if (d.delayLeft > 0.0f) continue;
            // Time beyond the delay is not lost: with 0.02 left and a frame of 0.05, the tween
            // starts in this frame at 0.03.
            dt = -d.delayLeft;
            d.delayLeft = 0.0f;
        }
        d.position += dt;
        if (!s.settings.useSafeMode) {
            TweenRunner::Goto(d, d.position);
            continue;
        }
        // An exception costs this tween alone and the pass goes on. If it came from a child, the
        // whole sequence is killed, since the sequence is what Step runs.
        try {
            TweenRunner::Goto(d, d.position);
        } catch (const std::exception& e) {
            Debug::LogWarning(fmt::format("A tween threw and is killed: {}", e.what()));
            KillData(d, false);
        } catch (...) {
            Debug::LogWarning("A tween threw and is killed");
            KillData(d, false);
        }
    }
}

// A null target matches the tweens that have no target.
size_t TweenRegistry::Kill(const void* target, bool complete) {
    return KillWhere([target](const Data& d) { return d.targetKey == target; }, complete);
}

size_t TweenRegistry::KillAll(bool complete) {
    return KillWhere([](const Data&) { return true; }, complete);
}

// The free-standing tweens (not inside a sequence) that match are chosen first and killed after, so a kill
// callback that starts or kills tweens cannot disturb the walk.
size_t TweenRegistry::KillWhere(const std::function<bool(const Data&)>& matches, bool complete) {
    State& s = state();
    // Ids and not pointers, so a tween that an earlier kill's callback has already ended is not
    // found and not counted.
    std::vector<uint64_t> ids;
    for (const auto& d : s.all) {
        if (!d->killed && !d->owner && matches(*d)) ids.push_back(d->id);
    }
    TweenBusy busy(s);
    size_t killed = 0;
    for (uint64_t id : ids) {
        if (Data* d = Find(id)) {
            KillData(*d, complete);
            ++killed;
        }
    }
    return killed;
}

// Paused tweens and those still in their delay count; finished ones that were kept do not.
bool TweenRegistry::IsTweening(const void* target) {
    for (const auto& d : state().all) {
        if (!d->killed && !d->owner && d->targetKey == target && !d->complete) return true;
    }
    return false;
}

// A sequence counts as one whatever it holds, and finished tweens that were kept are included.
size_t TweenRegistry::TotalActiveTweens() {
    size_t n = 0;
    for (const auto& d : state().all) {
        if (!d->killed && !d->owner) ++n;
    }
    return n;
}

// --- handles -------------------------------------------------------------------------------------------------

bool Tween::IsActive() const { return TweenRegistry::Find(id_) != nullptr; }

// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
    const auto* d = TweenRegistry::Find(id_);
    return d && !d->paused && !d->complete;
}

bool Tween::IsComplete() const {
    const auto* d = TweenRegistry::Find(id_);
    return d && d->complete;
}

float Tween::Elapsed() const {
    const auto* d = TweenRegistry::Find(id_);
    return d ? d->position : 0.0f;
}

float Tween::timeScale() const {
    const auto* d = TweenRegistry::Find(id_);
    return d ? d->timeScale : 1.0f;
}

void Tween::timeScale(float value) const {
    // Negative rates become 0, which holds the tween still, so its time cannot run backwards.
    if (auto* d = TweenRegistry::Find(id_)) d->timeScale = std::max(0.0f, value);
}

void Tween::Kill(bool complete) const {
    auto* d = TweenRegistry::Find(id_);
    if (!d) return;
    // The sequence's items point straight at the child's record, which must therefore not be swept
    // before the sequence.
    if (d->owner) {
        Debug::LogWarning("A tween inside a sequence is killed with its sequence only");
        return;
    }
    TweenRegistry::KillData(*d, complete);
}

void Tween::Complete() const {
    auto* d = TweenRegistry::Find(id_);
    if (d && !d->owner) TweenRegistry::CompleteData(*d);
}

void Tween::Pause() const {
    // Step reads this flag and skips records owned by a sequence, so it does not hold back a
    // child.
    if (auto* d = TweenRegistry::Find(id_)) d->paused = true;
}
void Tween::Play() const {
    if (auto* d = TweenRegistry::Find(id_)) d->paused = false;
}

void Tween::Restart(bool includeDelay) const {
    auto* d = TweenRegistry::Find(id_);
    if (!d) return;
    if (d->owner) {
        Debug::LogWarning("A tween inside a sequence restarts with its sequence only");
        return;
    }
    Rewind(-1.0f);
    // After Rewind, which fills the delay up again.
    if (!includeDelay) d->delayLeft = 0.0f;
    d->paused = false;
}

void Tween::Rewind(float duration) const {
    auto* d = TweenRegistry::Find(id_);
    if (!d) return;
    if (duration >= 0.0f) {
        // For a tween run by speed the number is a new speed. A sequence ignores it, as its length
        // comes from its items.
        if (d->speedBased) {
            d->speed = duration;
        } else if (!d->isSequence) {
            d->duration = duration;
        }
    }
    d->position = 0.0f;
    d->delayLeft = d->delay;
    d->complete = false;
    // The next move goes through the start again: OnStart runs once more, a duration from speed is
    // worked out anew, and the setters refused after a start work until then.
    d->started = false;
    d->lastLoop = -1;
    d->lastTime = -1.0f;
    for (const auto& item : d->items) {
        // Lets a child render again even if the first frame after the restart lands past its end.
        if (item.tween) item.tween->complete = false;
    }
}

void* Tween::ValuesFor(const void* typeTag) const {
    auto* d = TweenRegistry::Find(id_);
    if (!d) return nullptr;
    // The tag must match before the pointer is handed out, because the Change... templates cast it
    // to their own type unchecked.
    if (!d->hooks.values || d->hooks.valueTag != typeTag) {
        Debug::LogWarning(fmt::format("A tween's values were changed with a value of another type (id {})", id_));
        return nullptr;
    }
    return d->hooks.values.get();
}

void Tween::ApplySnapStart() const {
    if (auto* d = TweenRegistry::Find(id_); d && d->hooks.capture) d->hooks.capture(true);
}

void Tween::ApplySpeedBased(bool speedBased) const {
    auto* d = TweenRegistry::Find(id_);
    // Refused after the start, when the duration may hold computed seconds. The equality check
    // keeps a needless "false" from overwriting the duration with an unused speed of 0.
    if (!d || d->isSequence || d->started || d->speedBased == speedBased) return;
    d->speedBased = speedBased;
    if (speedBased) {
        d->speed = d->duration;  // what was given as the duration is the speed
    } else {
        d->duration = d->speed;
    }
}

void Tween::ApplyDelay(float seconds) const {
    if (auto* d = TweenRegistry::Find(id_); d && !d->started) {
        d->delay = std::max(0.0f, seconds);
        d->delayLeft = d->delay;
    }
}
void Tween::ApplyEase(Ease ease) const {
    if (auto* d = TweenRegistry::Find(id_)) {
        d->ease = ease;
        // A curve left in place would still win over the new ease.
        d->curve = nullptr;
    }
}
void Tween::ApplyEaseCurve(EaseCurve curve) const {
    if (auto* d = TweenRegistry::Find(id_)) d->curve = std::move(curve);
}
void Tween::ApplyLoops(int loops, LoopType type) const {
    if (auto* d = TweenRegistry::Find(id_); d && !d->started) {
        // Any negative count means endless, and 0 becomes 1.
        d->loops = loops < 0 ? -1 : std::max(loops, 1);
        d->loopType = type;
    }
}
void Tween::ApplyIgnoreTimeScale(bool ignore) const {
    if (auto* d = TweenRegistry::Find(id_)) d->ignoreTimeScale = ignore;
}
void Tween::ApplyTarget(const void* key) const {
    if (auto* d = TweenRegistry::Find(id_)) {
        d->targetKey = key;
        // A former object target no longer ends the tween.
        d->targetRef.reset();
        d->hasObjectTarget = false;
    }
}
void Tween::ApplyTarget(const Object* object) const {
    if (auto* d = TweenRegistry::Find(id_)) {
        d->targetKey = object;
        d->targetRef = WeakRef<Object>(const_cast<Object*>(object));
        // A null object leaves this false, or Step would take the empty reference for a destroyed
        // target.
        d->hasObjectTarget = object != nullptr;
    }
}
void Tween::ApplyAutoKill(bool autoKill) const {
    // Read at the moment of completion, so turning it on for a tween that is already complete does
    // not kill it.
    if (auto* d = TweenRegistry::Find(id_)) d->autoKill = autoKill;
}
void Tween::ApplyOnStart(std::function<void()> callback) const {
    // Each event has one callback; setting another replaces it.
    if (auto* d = TweenRegistry::Find(id_)) d->onStart = std::move(callback);
}
void Tween::ApplyOnUpdate(std::function<void()> callback) const {
    if (auto* d = TweenRegistry::Find(id_)) d->onUpdate = std::move(callback);
}
void Tween::ApplyOnComplete(std::function<void()> callback) const {
    if (auto* d = TweenRegistry::Find(id_)) d->onComplete = std::move(callback);
}
void Tween::ApplyOnKill(std::function<void()> callback) const {
    if (auto* d = TweenRegistry::Find(id_)) d->onKill = std::move(callback);
}

// --- sequences -------------------------------------------------------------------------------------------------

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    TweenRegistry::Data* s = TweenRegistry::Find(id_);
    TweenRegistry::Data* child = TweenRegistry::Find(tween.id());
    if (!s || atSeconds < 0.0f || !child || child == s || child->owner || child->started || s->started) {
        Debug::LogWarning("A sequence refused a tween that is running, already placed, or the sequence itself");
        return *this;
    }
    // From here Step and the kill functions pass the child over.
    child->owner = s;
    s->items.push_back({atSeconds, child, nullptr});
    s->lastItemAt = atSeconds;
    // The child is measured once, here, so its delay, duration and loops should be set beforehand.
    // A 1 second sequence given a 1 second tween with delay 0.25 at 0.5 grows to 1.75.
    s->duration = std::max(s->duration, atSeconds + child->SpanInSequence());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    const TweenRegistry::Data* s = TweenRegistry::Find(id_);
    return Insert(s ? s->duration : 0.0f, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    const TweenRegistry::Data* s = TweenRegistry::Find(id_);
    // Only placed tweens move this point. After a tween at 0 and an interval, Join still starts at
    // 0.
    return Insert(s ? s->lastItemAt : 0.0f, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item, just length, so an interval at the end delays the sequence's completion.
    if (TweenRegistry::Data* s = TweenRegistry::Find(id_); s && !s->started) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    TweenRegistry::Data* s = TweenRegistry::Find(id_);
    if (!s || s->started || !callback) return *this;
    // A negative time is moved to 0, whereas Insert refuses one.
    s->items.push_back({std::max(0.0f, atSeconds), nullptr, std::move(callback)});
    s->duration = std::max(s->duration, atSeconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    const TweenRegistry::Data* s = TweenRegistry::Find(id_);
    // The callback takes up no time, so a tween appended next starts at the same point.
    return InsertCallback(s ? s->duration : 0.0f, std::move(callback));
}

}  // namespace platform

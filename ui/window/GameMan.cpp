/*
 * Runs a scene change as two chained coroutines: ChangeSceneCo records the scene pair and
 * announces the change, then starts LoadSceneCo, which covers the screen, loads and uncovers it.
 * UI input stays locked from the announcement until the engine's scene-loaded notice, or the
 * failure branch, releases it. Settings and counters sit in one static struct reached through
 * Current(), while the scene pair and pending parameter belong to the instance. ChangeSceneFast
 * records and announces in the same way, but loads without a fade or wait.
 */
#include "ui/window/GameMan.h"

#include <algorithm>
#include <memory>

#include "Tessary/Log/LogEx.h"
#include "Tessary/Window/AndroidBack.h"
#include "Tessary/Window/UIFader.h"
#include "core/Tools.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/StaticRegistries.h"
#include "platform/engine/Time.h"
#include "platform/engine/YieldInstruction.h"
#include "platform/tween/TweenRegistry.h"
#include "ui/window/UICanvas.h"
#include "userdata/Dic.h"

namespace {

// Durations at or below this count as no fade: the fade-out is skipped, and on the way in the
// fader is closed at once.
constexpr float FADE_EPSILON = 0.0001f;

struct Statics {
    // Serial of the engine these values belong to; Current() compares it to notice a new engine.
    uint64_t engine = 0;
    bool fadeOff = false;
    platform::Color fadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fadeOutDuration = 0.5f;
    float fadeInDuration = 0.5f;
    bool isDevMode = false;
    float lastTouchedTime = 0.0f;
    int pausedCount = 0;
    bool pausedGamePlay = false;
    int lockInputCount = 0;
    bool canvasLocked = false;
    // Created on first use by retainedData() and destroyed when the struct is reset, so a
    // reference to it must not be kept across engines.
    std::unique_ptr<UserData::Dic> retainedData;
};

Statics& Storage() {
    static Statics statics;
    return statics;
}

// Keeps the serial while restoring the defaults, so the next Current() call for the same engine
// does not reset a second time.
void ResetStatics() {
    Statics& s = Storage();
    const uint64_t engine = s.engine;
    s = Statics{};
    s.engine = engine;
}

// The settings and counters of the current engine; a new engine starts from the defaults.
Statics& Current() {
    // A static initialiser runs once, so the reset hook is enrolled a single time however often
    // the settings are read.
    static const bool enrolled = [] {
        platform::StaticRegistries::Enrol("GameMan settings", &ResetStatics, [] { return true; });
        return true;
    }();
    (void)enrolled;
    Statics& s = Storage();
    const uint64_t serial = platform::Engine::Get().serial();
    if (s.engine != serial) {
        s = Statics{};
        s.engine = serial;
    }
    return s;
}

}  // namespace

bool& GameMan::fadeOff() { return Current().fadeOff; }
platform::Color& GameMan::fadeColor() { return Current().fadeColor; }
float& GameMan::fadeOutDuration() { return Current().fadeOutDuration; }
float& GameMan::fadeInDuration() { return Current().fadeInDuration; }
bool GameMan::isDevMode() { return Current().isDevMode; }
void GameMan::SetDevMode(bool isOn) { Current().isDevMode = isOn; }
float GameMan::lastTouchedTime() { return Current().lastTouchedTime; }

UserData::Dic& GameMan::retainedData() {
    Statics& s = Current();
    if (!s.retainedData) s.retainedData = std::make_unique<UserData::Dic>();
    return *s.retainedData;
}

void GameMan::OnAwake() {
    Current().lastTouchedTime = platform::Time::realtimeSinceStartup();
    platform::Time::targetFrameRate(60);
    PrevSceneType = SceneType::None;
    const platform::Scene* active = platform::SceneManager::GetActiveScene();
    // Relies on SceneType values being equal to build indices; without an active scene the current
    // type is None.
    CurSceneType = active != nullptr ? static_cast<SceneType>(active->buildIndex()) : SceneType::None;
    _changeScene.AttachTo(this);
    // The listeners hold a weak reference, so a notice that comes after this object is gone does
    // nothing.
    platform::WeakRef<GameMan> self = this;
    _loadedListener = platform::SceneManager::AddSceneLoaded([self](platform::Scene& scene, platform::LoadSceneMode) {
        if (self) self->OnEngineSceneLoaded(scene.buildIndex());
    });
    _unloadedListener = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
        if (self) self->OnEngineSceneUnloaded(scene.buildIndex());
    });
    // Starts with one lock counted, which the first scene-loaded notice brings from 1 to 0.
    Current().lockInputCount = 1;
}

void GameMan::OnDestroy() {
    platform::SceneManager::RemoveListener(_loadedListener);
    platform::SceneManager::RemoveListener(_unloadedListener);
}

std::any GameMan::sceneParam() {
    std::any param = std::move(_sceneParam);
    // Moving from a std::any leaves its state unspecified, so the reset is what makes a second
    // read come back empty.
    _sceneParam.reset();
    return param;
}

// With current scene A, a change to B leaves A as previous and B as current. This has to run
// before ProcessBeforeChangeScene, which reads both.
void GameMan::SetSceneParam(SceneType sceneType, std::any param) {
    _sceneParam = std::move(param);
    PrevSceneType = CurSceneType;
    CurSceneType = sceneType;
}

void GameMan::ChangeScene(SceneType sceneType, std::any param) {
    GameMan* self = In();
    if (self == nullptr) return;
    (void)self->_changeScene.Start(self->ChangeSceneCo(sceneType, std::move(param)));
}

platform::Routine GameMan::ChangeSceneCo(SceneType sceneType, std::any param) {
    // Yields before touching any state, so a change stopped here by a later one is neither
    // recorded nor announced.
    co_yield nullptr;
    SetSceneParam(sceneType, std::move(param));
    ProcessBeforeChangeScene();
    // Not awaited: a later change stops this routine, never a load already under way.
    (void)StartCoroutine(LoadSceneCo(sceneType));
}

platform::Routine GameMan::LoadSceneCo(SceneType sceneType) {
    // Keeps isChanging() true after ChangeSceneCo has ended and only this routine is left.
    _loading = true;
    Tessary::Window::AndroidBack::SetLock(true);
    // Copied before the first wait, so both halves of the fade share one choice and colour.
    const bool fades = !fadeOff();
    const platform::Color color = fadeColor();
    if (fades && fadeOutDuration() > FADE_EPSILON) {
        if (Tessary::Window::UIFader* fader = Tessary::Window::UIFader::Open(color, false)) {
            (void)fader->Fade(false, fadeOutDuration(), false);
            // If the fader is destroyed during the fade, the weak reference goes empty and the
            // wait ends.
            platform::WeakRef<Tessary::Window::UIFader> watched = fader;
            const platform::WaitWhile fading([watched] { return watched && watched->isFading(); });
            co_yield fading;
        }
    }
    // The teardown follows the fade-out wait, so with a fade the windows close behind the cover.
    UICanvas::CloseAllCanvases(true);
    (void)platform::TweenRegistry::KillAll();
    (void)platform::Resources::UnloadUnusedAssets();
    (void)platform::Resources::CollectGarbage();

    std::shared_ptr<platform::AsyncOperation> load = platform::SceneManager::LoadSceneAsync(static_cast<int>(sceneType));
    if (load) {
        // Activation is held until the wait below ends: progress 0.5 keeps waiting, 0.9 goes on.
        load->allowSceneActivation(false);
        // A load that failed (an unknown build index) ends the wait rather than holding it for ever.
        const platform::WaitWhile loading([load] { return load->progress() < 0.9f && !load->isDone(); });
        co_yield loading;
        load->allowSceneActivation(true);
        const platform::WaitUntil done([load] { return load->isDone(); });
        co_yield done;
    }
    if (!load || load->failed()) {
        // No scene-loaded notice will come to release the input locked for the change.
        LogEx::E(Log::App, "GameMan could not load scene {0}", static_cast<int>(sceneType));
        ProcessAfterChangeScene();
    }
    if (fades) {
        // The fade-in is not awaited, so the back key is released while it still plays.
        if (fadeInDuration() > FADE_EPSILON) {
            if (Tessary::Window::UIFader* fader = Tessary::Window::UIFader::Open(color, true)) {
                (void)fader->Fade(true, fadeInDuration(), true);
            }
        } else {
            Tessary::Window::UIFader::Close();
        }
    }
    Tessary::Window::AndroidBack::SetLock(false);
    // Must come after fadeInDuration is read above, or the fade-in would use the default 0.5
    // seconds.
    ResetSceneFade();
    _loading = false;
}

void GameMan::ChangeSceneFast(SceneType sceneType, std::any param) {
    GameMan* self = In();
    if (self == nullptr) return;
    self->SetSceneParam(sceneType, std::move(param));
    ProcessBeforeChangeScene();
    self->LoadSceneImmediately(sceneType);
}

void GameMan::LoadSceneImmediately(SceneType sceneType) {
    if (Tessary::Window::UIFader::activated()) Tessary::Window::UIFader::Close();
    // Sent before the load, while the objects of the old scene can still receive it.
    Tools::BroadcastAll("OnGM_DestroyScene");
    (void)platform::SceneManager::LoadScene(static_cast<int>(sceneType));
    ResetSceneFade();
}

void GameMan::ProcessBeforeChangeScene() {
    SceneType prev = SceneType::None;
    SceneType cur = SceneType::None;
    if (GameMan* self = In()) {
        prev = self->PrevSceneType;
        cur = self->CurSceneType;
    }
    GameManEvents::onSceneChange().Invoke(prev, cur);
    // Zeroed and then raised, so the change holds exactly one lock: three outstanding locks become
    // 0, then 1, and the single release after loading returns to 0.
    Current().lockInputCount = 0;
    LockInputUI(true);
}

void GameMan::ProcessAfterChangeScene() { LockInputUI(false); }

void GameMan::ResetSceneFade() {
    // These repeat the defaults in Statics, so the two places have to change together.
    Statics& s = Current();
    s.fadeOff = false;
    s.fadeColor = platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
    s.fadeOutDuration = 0.5f;
    s.fadeInDuration = 0.5f;
}

void GameMan::LockInputUI(bool isOn) {
    Statics& s = Current();
    // Locks nest: two locks and one release leave 1, and the canvases stay locked. The floor at
    // zero keeps a surplus release from cancelling a later lock.
    s.lockInputCount = std::max(0, s.lockInputCount + (isOn ? 1 : -1));
    canvasLocked(s.lockInputCount > 0);
    Tessary::Window::AndroidBack::SetLock(isOn);
}

bool GameMan::canvasLocked() { return Current().canvasLocked; }

void GameMan::canvasLocked(bool value) {
    Current().canvasLocked = value;
    UICanvas::SetInteractable(!value, {});
}

int GameMan::lockInputCount() { return Current().lockInputCount; }
void GameMan::lockInputCount(int value) { Current().lockInputCount = value; }

void GameMan::PauseGamePlay(bool isOn) {
    Statics& s = Current();
    // Pauses nest too: two pauses and one resume leave the game paused, and a surplus resume is
    // clamped back to 0.
    s.pausedCount += isOn ? 1 : -1;
    if (s.pausedCount > 0) {
        s.pausedGamePlay = true;
    } else {
        s.pausedCount = 0;
        s.pausedGamePlay = false;
    }
}

void GameMan::TogglePauseGamePlay() {
    // Adds or withdraws one pause of this instance, so toggling off does not resume a game that
    // another caller still holds paused.
    _isGamePaused = !_isGamePaused;
    PauseGamePlay(_isGamePaused);
}

void GameMan::PauseGameAndLockInput(bool isOn) {
    PauseGamePlay(isOn);
    LockInputUI(isOn);
}

bool GameMan::pausedGamePlay() { return Current().pausedGamePlay; }
void GameMan::pausedGamePlay(bool value) { Current().pausedGamePlay = value; }

bool GameMan::isUserSleeping() {
    return platform::Time::realtimeSinceStartup() - Current().lastTouchedTime > static_cast<float>(USER_SLEEPING_TIME);
}

void GameMan::OnEngineSceneLoaded(int buildIndex) {
    if (buildIndex < 0) return;
    // Released before the listeners run, so a lock taken by a listener survives this notice.
    LockInputUI(false);
    GameManEvents::onSceneLoaded().Invoke(PrevSceneType, CurSceneType);
}

void GameMan::OnEngineSceneUnloaded(int buildIndex) {
    if (buildIndex < 0) return;
    GameManEvents::onSceneUnloaded().Invoke(PrevSceneType, CurSceneType);
}

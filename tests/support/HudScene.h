#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "flow/PoolName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/FreshEngineTest.h"
#include "ui/hud/HUDManager.h"
#include "ui/lobby/UIManager.h"
#include "ui/lobby/UIRootLobby.h"
#include "ui/text/TMPText.h"

namespace testsupport {

// A text of a template: a label with the game's text component, under root.
inline UI::TMPText* HudText(platform::GameObject& root, const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name, root.transform());
    object->AddComponent<platform::Label>();
    return object->AddComponent<UI::TMPText>();
}

// A lobby scene as far as the HUD and the list rows need it: the UI manager bound to a lobby root with its HUD
// holder, the scene's HUD manager (started), and the HUD, UI and row pools listing the templates a test adds with
// Template() before Build().
class HudScene : public FreshEngineTest {
protected:
    using Builder = std::function<void(platform::GameObject&)>;

    void SetUp() override {
        FreshEngineTest::SetUp();
        ui = platform::GameObject::Create("UIManager")->AddComponent<UIManager>();
        lobby = platform::GameObject::Create("UIRootLobby")->AddComponent<UIRootLobby>();
        holder = platform::GameObject::CreateWith<platform::RectTransform>("HUD", nullptr)->transform();
        lobby->hudHolder = holder;
        ui->OnChangeScene(SceneType::Lobby);
        hud = Place<HUDManager>("HUDManager");
        hud->OnEnter();
    }

    // Registers a template of `pool` under `name`; call before Build().
    void Template(const char* pool, const std::string& name, Builder builder) {
        templates.push_back({pool, "Tests/PoolItems/" + name, std::move(builder)});
        platform::Prefab::Register(templates.back().path, templates.back().builder);
    }

    void Build() {
        for (const char* pool : {PoolName::HUD, PoolName::UI, PoolName::UISlot}) {
            const std::string path = std::string(PoolManager::POOL_PATH) + "/" + pool;
            std::vector<std::string> listed;
            for (const auto& t : templates)
                if (t.pool == pool) listed.push_back(t.path);
            platform::Prefab::Register(path, [pool, listed](platform::GameObject& root) {
                auto* p = root.AddComponent<Tessary::Pool>();
                p->Name = pool;
                for (const std::string& item : listed) p->AddSpawner(platform::Prefab::Find(item));
            });
            PoolManager::Instance()->InitializePool(pool);
        }
    }

    Tessary::Pool* Pool(const char* name) const { return PoolManager::Instance()->GetPool(name); }

    UIManager* ui = nullptr;
    UIRootLobby* lobby = nullptr;
    platform::Transform* holder = nullptr;
    HUDManager* hud = nullptr;

private:
    struct Entry {
        std::string pool;
        std::string path;
        Builder builder;
    };
    std::vector<Entry> templates;
};

}  // namespace testsupport

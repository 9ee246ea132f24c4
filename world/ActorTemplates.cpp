#include "world/ActorTemplates.h"

#include <functional>
#include <string>

#include "Tessary/Pool/Pool.h"
#include "flow/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SpineRenderer.h"
#include "world/Burner.h"
#include "world/Junk.h"
#include "world/JunkView.h"
#include "world/Manager.h"
#include "world/ManagerTalkBox.h"
#include "world/ManagerView.h"
#include "world/Pet.h"
#include "world/PetView.h"
#include "world/Scrap.h"
#include "world/ScrapView.h"

namespace {

using platform::GameObject;
using platform::Transform;
using Builder = std::function<void(GameObject&)>;

Transform* Child(Transform* parent, const char* name, const platform::Vector3& at = platform::Vector3(0, 0, 0)) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->localPosition(at);
    return object->transform();
}

// The view object with a skeleton renderer; the skeleton sits on its child, where the renderer finds it.
template <class TView>
TView* SpineView(GameObject& root) {
    Transform* view = Child(root.transform(), "View");
    Child(view, "Skeleton")->gameObject()->AddComponent<platform::SkeletonAnimation>();
    view->gameObject()->AddComponent<SpineRenderer>();
    return view->gameObject()->AddComponent<TView>();
}

void BuildJunk(GameObject& root) {
    auto* junk = root.AddComponent<Junk>();
    junk->kind = Unit::Kind::Junk;
    auto* view = SpineView<JunkView>(root);
    junk->unitView(view);
    view->damageHolder = Child(view->transform(), "Damage", platform::Vector3(0, 1.5f, 0));
    view->fxSmokeOnDropLand = Child(view->transform(), "Smoke")->gameObject()->AddComponent<platform::ParticleSystem>();
}

void BuildScrap(GameObject& root) {
    auto* scrap = root.AddComponent<Scrap>();
    scrap->kind = Unit::Kind::Scrap;
    Transform* view = Child(root.transform(), "View");
    view->gameObject()->AddComponent<platform::SpriteRenderer>();
    scrap->unitView(view->gameObject()->AddComponent<ScrapView>());
}

void BuildManager(GameObject& root) {
    auto* manager = root.AddComponent<Manager>();
    manager->kind = Unit::Kind::Manager;
    manager->burner = root.AddComponent<Burner>();
    auto* view = SpineView<ManagerView>(root);
    manager->unitView(view);
    auto* talk = Child(view->transform(), "TalkBox")->gameObject()->AddComponent<ManagerTalkBox>();
    talk->talkBoxHolder = Child(talk->transform(), "Holder", platform::Vector3(0, 2.0f, 0));
    view->talkBox = talk;
    view->petHolder = Child(view->transform(), "PetHolder", platform::Vector3(0.8f, 0, 0));
}

void BuildPet(GameObject& root) {
    auto* pet = root.AddComponent<Pet>();
    pet->kind = Unit::Kind::Pet;
    pet->unitView(SpineView<PetView>(root));
}

struct Entry {
    const char* name;
    void (*build)(GameObject&);
};

constexpr Entry ENTRIES[] = {{"Junk", &BuildJunk}, {"Scrap", &BuildScrap}, {"Manager", &BuildManager}, {"Pet", &BuildPet}};

std::string PathOf(const char* name) { return std::string(ActorTemplates::FOLDER) + "/" + name; }

}  // namespace

void ActorTemplates::Register() {
    for (const Entry& e : ENTRIES) platform::Prefab::Register(PathOf(e.name), e.build);
}

void ActorTemplates::EnsureInPool() {
    PoolManager* pools = PoolManager::Instance();
    Tessary::Pool* pool = pools != nullptr ? pools->ActorPool() : nullptr;
    if (pool == nullptr) return;
    for (const Entry& e : ENTRIES) {
        if (pool->SpawnDic.contains(e.name)) continue;
        const platform::Prefab* prefab = platform::Prefab::Find(PathOf(e.name));
        if (prefab == nullptr) prefab = &platform::Prefab::Register(PathOf(e.name), e.build);
        pool->AddSpawner(prefab);
    }
    pool->Initialize();
}

#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "world/Unit.h"
#include "world/UnitSpineModel.h"
#include "world/UnitSpineView.h"

// A skeleton unit on a test scene, for checking the skeleton renderer's colour effects, skins and slots.

class SpineTestModel : public UnitSpineModel {
public:
    using UnitSpineModel::UnitSpineModel;
    std::string GetCurSkinName(bool) const override { return std::string(); }
};

class SpineTestView : public UnitSpineView {};

class SpineTestActor : public Unit {
public:
    SpineTestModel* Model() const { return static_cast<SpineTestModel*>(unitModel()); }
    SpineTestView* View() const;

    void OnHit();
    // Keys 1 to 8: tint, outline and fill tests of the renderer.
    void Update() override;
    // Events are read by their first two characters ("fx", "sf"); nothing follows them yet.
    void OnSpineEvent(const std::string& eventName) override;

protected:
    void OnCreate() override;
};

class SpineTestSceneStarter : public platform::Component {
public:
    platform::WeakRef<SpineTestActor> actor;
    // The skeleton the actor wears, given once the scene is set up (our scenes author no skeleton on the actor).
    std::string skeletonKey;

    void Start() override;
    void Update() override;
    void OnClick();
};

class SpineTestTruck : public platform::Component {
public:
    platform::WeakRef<SpineTestActor> actor;

    void Start() override;
    void Update() override;
    // The twelve money slots, Money_01 to Money_12, emptied or given the attachment "Money".
    void SetMoney(bool shown);
};

// The shared start of the skeleton scenes: pools, resources and a fresh player record.
void StartSpineTestScene();

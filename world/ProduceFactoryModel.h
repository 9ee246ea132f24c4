#pragma once

#include "platform/engine/WeakRef.h"
#include "userdata/AssetKind.h"
#include "world/FactoryModel.h"
#include "world/ProductType.h"

class DismantleFactory;
class DismantleFactoryModel;
class ProduceFactory;

// The model of the produce factory. Scrap is held in the player's asset record, not here: whenever enough is
// held, the timer runs toward the next product over the dismantle factory's production term.
class ProduceFactoryModel : public FactoryModel {
public:
    ProduceFactoryModel(Unit* unit, std::string key, std::string worldKey);

    float delayTime = 0.0f;
    // The dismantle factory's model, through the factory the registry held when this model was made.
    const DismantleFactoryModel* dismantleFacModel() const;

    ProduceFactory* factory() const;
    float reqTime() const { return GetSubStat(); }
    int reqCount() const;
    int scrapCount() const { return GetScrapCount(); }

    AssetKind GetScrapAssetKind() const;
    int GetScrapCount() const;
    void OnCollectScrap();
    bool HasEnoughScrap() const;
    bool IsProductionReady() const;
    float GetDelayTimeRatio() const;
    void OnSpawnProduct() { delayTime = 0.0f; }
    ProductType GetProductType() const;

    void Process() override;
    // The starting value of each product.
    Tessary::BigNum GetMainStat() const override { return GetStatBig(STAT::F_UpgradePower); }
    // The dismantle factory's production term; 0 without it.
    float GetSubStat() const override;

private:
    platform::WeakRef<DismantleFactory> _dismantle;
};

#pragma once

#include <optional>
#include <string>

#include "platform/engine/WeakRef.h"
#include "kinds/AssetKind.h"
#include "world/FactoryModel.h"
#include "kinds/ProductType.h"

class DismantleFactoryModel;

// The model of the produce factory. Scrap is held in the player's asset record, not here: whenever enough is
// held, the timer runs toward the next product over the dismantle factory's production term.
class ProduceFactoryModel : public FactoryModel {
public:
    ProduceFactoryModel(platform::WeakRef<Unit> unit, std::string key, std::string worldKey);

    float delayTime = 0.0f;
    // The model of the dismantle factory above, which sets it when it builds this factory.
    const DismantleFactoryModel* dismantleFacModel() const { return _dismantle.get(); }
    void dismantleFacModel(const DismantleFactoryModel* model);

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

    // Runs the timer while enough scrap is held; when it comes round, the scrap is paid and a product is due.
    void Process() override;
    // Whether the last steps made a product due, handed over once: the product's key (empty when the kind has
    // none), for the factory to put on the line.
    std::optional<std::string> TakeDueProduct();
    // The starting value of each product.
    Tessary::BigNum GetMainStat() const override { return GetStatBig(STAT::F_UpgradePower); }
    // The dismantle factory's production term; 0 without it.
    float GetSubStat() const override;

private:
    platform::WeakRef<const DismantleFactoryModel> _dismantle;
    std::optional<std::string> _dueProduct;
};

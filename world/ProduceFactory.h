#pragma once

#include <string>

#include "world/Factory.h"

class ProduceFactoryModel;
class ProduceFactoryView;

// The produce factory under the dismantle factory: it turns the world's scrap into products of its kind.
class ProduceFactory : public Factory {
public:
    ProduceFactoryModel* Model() const;
    ProduceFactoryView* View() const;
    ProduceFactoryModel* GetProduceModel() const { return Model(); }

    void Process() override;
    void OnEvent(Tessary::EventMessage* msg) override;
    // Puts a product of the key on the line, worth this factory's upgrade power.
    void GenerateProduct(const std::string& productKey);
    void SpawnProduct(const std::string& productKey);
    // One more piece of the world's scrap, shown at once.
    void OnCollectScrap();
    void RefreshScrapBar();
};

/*
 * Puts on the line what its model reports as due and keeps the view in step. Process runs the base
 * step first, then takes the due product, spawns it through the neighbouring product spawner and
 * refreshes the gauge. SpawnProduct does this on request for a given key and notifies the model.
 */
#include "world/ProduceFactory.h"

#include "Tessary/Event/EventMessage.h"
#include "Tessary/Event/EventName.h"
#include "world/IProductSpawner.h"
#include "world/ProduceFactoryModel.h"
#include "world/ProduceFactoryView.h"
#include "world/UnitNeighbours.h"

ProduceFactoryModel* ProduceFactory::Model() const { return dynamic_cast<ProduceFactoryModel*>(unitModel()); }
ProduceFactoryView* ProduceFactory::View() const { return dynamic_cast<ProduceFactoryView*>(unitView()); }

void ProduceFactory::Process() {
    Factory::Process();
    if (ProduceFactoryModel* model = Model()) {
        if (const std::optional<std::string> due = model->TakeDueProduct()) {
            // An empty key means that scrap was spent but the table had no product: nothing is
            // spawned, yet the bar still has to show the new count.
            if (!due->empty()) GenerateProduct(*due);
            RefreshScrapBar();
        }
    }
    if (ProduceFactoryView* view = View()) {
        view->RefreshGage();
        view->LightFlash();
    }
}

void ProduceFactory::OnEvent(Tessary::EventMessage* msg) {
    // Scrap is counted among the user's assets, so an asset refresh may have changed it.
    if (msg != nullptr && msg->Msg == EventName::UI::RefreshAsset) RefreshScrapBar();
    Factory::OnEvent(msg);
}

void ProduceFactory::GenerateProduct(const std::string& productKey) {
    const ProduceFactoryModel* model = Model();
    if (model == nullptr) return;
    if (IProductSpawner* spawner = UnitNeighbours::productSpawner()) spawner->SpawnProduct(*this, productKey, model->GetMainStat());
}

void ProduceFactory::SpawnProduct(const std::string& productKey) {
    GenerateProduct(productKey);
    if (ProduceFactoryModel* model = Model()) model->OnSpawnProduct();
    RefreshScrapBar();
}

void ProduceFactory::OnCollectScrap() {
    if (ProduceFactoryModel* model = Model()) model->OnCollectScrap();
    // The model adds the piece without sending a message, so the bar has to be refreshed here.
    RefreshScrapBar();
}

void ProduceFactory::RefreshScrapBar() {
    if (ProduceFactoryView* view = View()) view->RefreshScrapBar();
}

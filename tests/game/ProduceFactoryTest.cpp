/*
 * Steps the dismantle floor's producer frame by frame and checks that it turns scrap into
 * products: five pieces pay for one, and the term lasts about twenty frames. Tests set the scrap
 * asset, run frames, then read the products made, the lights, the gauge or the scrap bar.
 */
#include "world/ProduceFactory.h"

#include <gtest/gtest.h>

#include "Tessary/Event/EventName.h"
#include "Tessary/Event/EventStateManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "support/DismantleWorld.h"
#include "world/MovieConfig.h"
#include "world/ProduceFactoryView.h"

namespace {

class ProduceFactoryTest : public testsupport::DismantleWorldTest {
protected:
    void SetUp() override {
        DismantleWorldTest::SetUp();
        BuildDismantle();
        // A fatal failure here ends SetUp before produce is dereferenced, and the test body is
        // then skipped.
        ASSERT_NE(produce, nullptr);
        view = produce->View();
    }
    static void SetScrap(int n) { User::data()->asset()->Set(AssetKind::Scrap, n); }
    bool Green() const { return view->greenLight()->gameObject()->activeSelf(); }
    bool Red() const { return view->redLight()->gameObject()->activeSelf(); }
    float Gauge() const { return view->gaugeMask()->localPosition().y; }

    ProduceFactoryView* view = nullptr;
};

TEST_F(ProduceFactoryTest, TheTimerRunsOnlyWithEnoughScrapAndSpendsIt) {
    SetScrap(4);
    Frames(30);
    EXPECT_TRUE(products->made.empty());
    EXPECT_TRUE(Red());
    EXPECT_FALSE(Green());
    EXPECT_FLOAT_EQ(Gauge(), 0.0f);

    produce->OnCollectScrap();  // the fifth piece
    EXPECT_EQ(hud->scrapBar->cur, 5);
    Frames(10);
    EXPECT_TRUE(Green());
    EXPECT_FALSE(Red());
    // Ten of about twenty frames have passed, so the mask is halfway, at -0.5.
    EXPECT_NEAR(Gauge(), -0.5f, 0.06f);
    Frames(11);
    ASSERT_EQ(products->made.size(), 1u);
    EXPECT_EQ(products->made[0].substr(products->made[0].rfind(' ') + 1), "5") << "worth F_UpgradePower";
    EXPECT_EQ(Scrap(), 0);
    EXPECT_EQ(hud->scrapBar->cur, 0);
}

TEST_F(ProduceFactoryTest, ProductsComeOneTermApart) {
    // 15 scrap pays for three products: one by frame 21, two by 42 and three by 62.
    SetScrap(15);
    Frames(21);
    EXPECT_EQ(products->made.size(), 1u);
    Frames(18);
    EXPECT_EQ(products->made.size(), 1u);
    Frames(3);
    EXPECT_EQ(products->made.size(), 2u);
    Frames(20);
    EXPECT_EQ(products->made.size(), 3u);
    Frames(40);
    EXPECT_EQ(products->made.size(), 3u) << "the scrap is spent";
}

TEST_F(ProduceFactoryTest, AShorterTermClampsTheTimerAtOnce) {
    SetScrap(10);
    Frames(15);
    EXPECT_TRUE(products->made.empty());
    // Fifteen frames fall short of the old term but exceed the new one, so the next frame must
    // finish the product.
    SetStat(dismantle, STAT::F_ProduceDelay, 1);
    Frames(1);
    EXPECT_EQ(products->made.size(), 1u);
}

TEST_F(ProduceFactoryTest, RefreshAssetRedrawsTheCounter) {
    SetScrap(3);
    // The event carries no amount, so the bar has to take its 3 from the asset.
    Tessary::EventStateManager::Send(EventName::UI::RefreshAsset);
    EXPECT_EQ(hud->scrapBar->cur, 3);
}

}  // namespace

// The video settings replace the row's product line while they are on, and only then.
TEST_F(ProduceFactoryTest, TheVideoSettingsChooseTheProductLineWhileOn) {
    MovieConfig* movie = MovieConfig::Instance();
    ASSERT_NE(movie, nullptr);
    movie->productType = ProductType::Health;
    // Enough for two products; the first, made before the switch is on, shows that productType
    // alone changes nothing.
    SetScrap(10);
    Frames(21);
    ASSERT_EQ(products->made.size(), 1u);
    EXPECT_EQ(products->made[0].rfind("Product_Fan_", 0), 0u) << products->made[0];
    movie->UseMovieConfig = true;
    Frames(21);
    ASSERT_EQ(products->made.size(), 2u);
    EXPECT_EQ(products->made[1].rfind("Product_Health_", 0), 0u) << products->made[1];
}

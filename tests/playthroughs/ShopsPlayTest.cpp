#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

using testing::Contains;

namespace {

// What the player saves up for, bought with the finger and carried into the next stream.
class ShopsPlayTest : public GameTest {
protected:
    ShopsPlayTest()
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 3);
        Prefs::SetInt(CONFIG::KEY_MONEY, 6000);
    }

    // The top left of the post's photo is wall: it tells which wall it was.
    Pixel PhotoCorner(int post) const
    {
        const auto photo = Picture::Load(DataFolder() + "/Screenshots/ss_" + std::to_string(post) + ".jpg");
        return photo ? photo->At(20, 20) : Pixel{};
    }
};

TEST_F(ShopsPlayTest, ANightWallAndANewStreamerShowInTheNextStreamAndItsPhoto)
{
    GoHome();
    Tap("btnDressUp");
    Until("btnBuy");
    Tap("btnBuy");
    Tap("wallpaperToggle");
    Tap("btnBuy");
    EXPECT_EQ(Db().wallet.GetMoney(), 6000 - 3000 - 1500);
    GoHome();

    Play(PlayMode::Main);
    EXPECT_EQ(Ui().stage.bg->GetSprite()->Path(), "Background/Wall/2");
    EXPECT_THAT(Ui().characterAnim->SkinNames(), Contains("Clothes/2"));
    const Pixel corner = PhotoCorner(1);
    EXPECT_LT(corner.r, corner.b) << "the night wall is blue, the first one peach";
}

} // namespace

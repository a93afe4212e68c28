// Tests that a damaged mushroom collides with the shape of the stage it shows: the player and the
// centipedes (through kindAt) and the bullet pass where the stage has been eaten away.
#include <gtest/gtest.h>

#include "tests/field/FieldFixture.h"

namespace {

class DamageStageTest : public FieldTest {
protected:
    DamageStageTest() : staged((writeShrinkingMushroomStages(), new MushroomField)) {}
    ~DamageStageTest() override { delete staged; }

    // A bullet straight up through column col of the cell at (64, 96); the field's answer.
    ShotResult shootColumn(int col)
    {
        bullet.clear();
        bullet.fire(64 + col, 96 + 12);
        return staged->shotResult(bullet);
    }

    MushroomField* staged;
};

TEST_F(DamageStageTest, EachStageCollidesWithItsOwnShape)
{
    SolidMask dot(1, 1);
    ASSERT_TRUE(staged->plant(64, 96, Mushroom));
    for (int stage = 0; stage < 4; ++stage) {
        ASSERT_EQ(stage, staged->cells[0].image);
        for (int col : {0, 3, 4, 7, 8, 11, 12, 15}) {
            bool solid = col < stageWidth(stage);
            EXPECT_EQ(solid ? Mushroom : 0, staged->kindAt(*dot, 64 + col, 100))
                << "stage " << stage << ", column " << col;
            if (col > 0 && !solid) {
                // The 3-pixel bullet wholly over the eaten part flies on.
                EXPECT_EQ(ShotResult::Nothing, shootColumn(col > 13 ? 13 : col));
                EXPECT_TRUE(bullet.inFlight()) << "stage " << stage << ", column " << col;
                EXPECT_EQ(stage, staged->cells[0].image);
            }
        }
        if (stage < 3) {
            EXPECT_EQ(ShotResult::Nothing, shootColumn(0));  // the left edge stays: the next stage
            EXPECT_FALSE(bullet.inFlight());
        }
    }
    EXPECT_EQ(ShotResult::Mushroom, shootColumn(0));
    EXPECT_TRUE(staged->cells.empty());
}

} // namespace

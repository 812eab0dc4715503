/*
 * Checks how plrGetPerformanceMode turns three memory switches and a limit into mode 0, 1 or 2, by
 * writing combinations into a fresh configuration and reading the mode back.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "conf/Conf.h"
#include "plr/Plr.h"
#include "xpl/Xpl.h"

namespace {

TEST(PlrPerformanceMode, ClassifiesTheMemorySettings) {
    tvxtest::TempDir dir;
    ASSERT_EQ(xplInit(nullptr, dir.file("plr.log"), false), 0);
    tvxtest::writeFile(dir.file("tarvix.conf"), "");
    ASSERT_EQ(confInit(dir.file("tarvix.conf"), false, false), 0);
    EXPECT_EQ(plrGetPerformanceMode(), 0) << "the shipped defaults";
    // Mode 1 is expected with all three switches off, at limit 48 as well as 96. Mode 2 needs swap
    // and pcr on, pcd off and the limit at exactly 96; 95 and 97 already fall back to 0.
    struct Case {
        bool swap, pcd, pcr;
        int limit;
        int mode;
    } cases[] = {
        {false, false, false, 48, 1}, {false, false, false, 96, 1}, {false, false, true, 96, 0},
        {true, false, true, 96, 2},   {true, false, true, 95, 0},   {true, false, true, 97, 0},
        {true, false, false, 96, 0},  {true, true, true, 96, 0},    {false, true, false, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "swap " << c.swap << " pcd " << c.pcd << " pcr " << c.pcr << " limit "
                                        << c.limit);
        // All four settings are written for a row, so none is inherited from the row before.
        confSetBool("tvx.mem_swap_enabled", c.swap);
        confSetBool("tvx.mem_pcd_enabled", c.pcd);
        confSetBool("tvx.mem_pcr_enabled", c.pcr);
        confSetI32("tvx.mem_pcr_pclimit", c.limit);
        EXPECT_EQ(plrGetPerformanceMode(), c.mode);
    }
}

}  // namespace

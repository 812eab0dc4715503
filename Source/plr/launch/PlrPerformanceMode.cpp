/*
 * Turns four memory settings into a mode: 1 with all three switches off, 2 for swap with pcr at
 * limit 96 and no pcd, 0 for every other mix.
 */
#include "conf/Conf.h"
#include "plr/Plr.h"

int32_t plrGetPerformanceMode() {
    bool swap = confGetBool("tvx.mem_swap_enabled");
    bool pcd = confGetBool("tvx.mem_pcd_enabled");
    bool pcr = confGetBool("tvx.mem_pcr_enabled");
    int32_t pcrLimit = confGetI32("tvx.mem_pcr_pclimit");
    if (pcd) return 0;
    if (swap) return pcr && pcrLimit == 96 ? 2 : 0;
    return pcr ? 0 : 1;
}

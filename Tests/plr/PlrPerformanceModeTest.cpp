#include <gtest/gtest.h>
#include "plr/Plr.h"
TEST(Plr, Smoke) {}

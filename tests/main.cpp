#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // No test may touch the player's real save: anything that forgets to pick its own
    // folder lands in a throw-away one.
    setenv("CARRIL_DATA_DIR", "/nonexistent/carril-tests-must-set-a-data-dir", 1);
    return RUN_ALL_TESTS();
}

/*
 * Returns the test content folder from a macro expanded at compile time.
 */
#include "support/TestDataDir.h"

const char* vqz_test::TestDataDir() { return VQZ_TEST_DATA_DIR_PATH; }

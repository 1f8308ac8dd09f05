#pragma once
// The small fixture content under tests/data. Only TestDataDir.cpp knows its path, for the same reason as the
// source data folder's (see engine/content/SourceDataDir.h): object files that do not depend on where the
// checkout lies.
namespace vqz_test {
const char* TestDataDir();
}

#define VQZ_TEST_DATA_DIR (::vqz_test::TestDataDir())

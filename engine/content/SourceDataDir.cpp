/*
 * Hands out a path fixed at compile time; changing it means recompiling.
 */
#include "engine/content/SourceDataDir.h"

const char* engine::SourceDataDir() { return VQZ_SOURCE_DATA_DIR_PATH; }

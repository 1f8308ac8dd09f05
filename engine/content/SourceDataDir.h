#pragma once
// The source tree's content folder, for tests and tools that run from the build tree.
//
// Only SourceDataDir.cpp knows the path. Were it a compiler definition on every file, each checkout of the
// repository would compile different object files, and a compiler cache shared between checkouts (git
// worktrees) would miss on all of them.
namespace engine {
const char* SourceDataDir();
}

#define VQZ_SOURCE_DATA_DIR (::engine::SourceDataDir())

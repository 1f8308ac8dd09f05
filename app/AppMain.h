// The application's start-up, shared by the executable and its tests.
#pragma once

namespace vqz {
int RunApp(int argc, char** argv);
}

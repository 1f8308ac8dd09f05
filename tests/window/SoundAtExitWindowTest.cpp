// The sound device when it goes: the game's own, whose process ends next, is silenced and left for the
// exit to close (closing waits for the mixing thread's last buffer); any other is closed. Either way no
// channel plays on, so the mixing thread never reads a clip that is gone.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

using namespace engine;

namespace {
bool MixerOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}
}  // namespace

TEST(SoundAtExitWindowTest, AGoneDeviceIsSilentAndEitherLeftForTheExitOrClosed) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (bool leftOpenAtExit : {true, false}) {
        SCOPED_TRACE(leftOpenAtExit ? "left open at exit" : "closed");
        auto clip = AudioClip::ReplacementTone();
        auto device = SdlAudioDevice::Open(leftOpenAtExit);
        if (!device) GTEST_SKIP() << "no dummy audio driver in this SDL";
        device->Start(1, *clip, 1, 0, 1, true);
        device->Start(2, *clip, 1, 0.5f, 1.5f, true);  // a pitched copy, owned by its channel
        ASSERT_EQ(Mix_Playing(-1), 2);
        device.reset();
        EXPECT_EQ(MixerOpen(), leftOpenAtExit);
        if (leftOpenAtExit) {
            EXPECT_EQ(Mix_Playing(-1), 0);
            // What the process's exit does for the game; here the next case opens the device again.
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
}

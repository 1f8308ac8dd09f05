// What a window costs before the game adds anything: the platform's floor of resident memory. It opens an
// SDL window of 1280 x 720 with the GL attributes of the game's window backend (3.3 core, double buffered,
// a 24-bit depth buffer), builds one shader program, draws a few frames of one full-window quad with the
// depth test on (so the driver makes its scene, its drawing threads and the depth buffer, as a game frame
// does), and prints its own peak resident memory. Not shipped: Level0Bench runs it
// (BM_WindowFloorPeakMemory) to tell the driver's, X's and the system's share of the game's peak from ours.
//
// Built twice: vqz-window-floor links SDL and the GL dispatch only; vqz-window-floor-libs also links and
// starts the game's other SDL libraries (fonts, sounds, images) the way the game does, which is what those
// libraries add by themselves.
//
//   vqz-window-floor [--frames N] [--smaps FILE]
//     --frames N    frames to draw (default 30)
//     --smaps FILE  the process's memory map at the end, to tell its peak by mapping
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#ifdef VQZ_FLOOR_LIBS
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

long ProcStatusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n);
    return 0;
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    uv = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.5, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 uv;
uniform vec4 tint;
out vec4 colour;
void main() { colour = vec4(uv, 0.5, 1.0) * tint; }
)";

int Fail(const char* what) {
    std::fprintf(stderr, "window floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 30;
    const char* smaps = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--smaps") == 0) smaps = argv[i + 1];
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("SDL_CreateWindow");
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail("SDL_GL_CreateContext");
    SDL_GL_MakeCurrent(window, context);

#ifdef VQZ_FLOOR_LIBS
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) return Fail("TTF_Init");
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return Fail("Mix_OpenAudio");
    Mix_AllocateChannels(64);
#endif

    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) return Fail("the shaders did not compile");
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDetachShader(program, vs);
    glDetachShader(program, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return Fail("the program did not link");

    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(program);
    const GLint tint = glGetUniformLocation(program, "tint");

    glViewport(0, 0, 1280, 720);
    glEnable(GL_DEPTH_TEST);
    for (int f = 0; f < frames; ++f) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUniform4f(tint, 1.0f, 1.0f - float(f) / float(frames), 1.0f, 1.0f);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        SDL_GL_SwapWindow(window);
    }
    glFinish();

    if (smaps) {
        std::ifstream in("/proc/self/smaps");
        std::stringstream all;
        all << in.rdbuf();
        std::ofstream(smaps) << all.str();
    }
    std::printf("peak_kib %ld\nrss_kib %ld\n", ProcStatusKiB("VmHWM:"), ProcStatusKiB("VmRSS:"));
    std::fflush(stdout);

    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
#ifdef VQZ_FLOOR_LIBS
    Mix_CloseAudio();
    TTF_Quit();
    IMG_Quit();
#endif
    SDL_Quit();
    return 0;
}

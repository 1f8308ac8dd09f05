// Texture: an RGBA8 image kept on the CPU (readable headless) with a GPU slot the window backend fills.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Math.h"
#include "engine/render/GpuSlot.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Pixels of a decoded image file, rows from the top down as files store them.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

class Texture {
public:
    Texture(int width, int height, Color32 fill = Color32(255, 255, 255, 255));
    // Takes the pixels (width x height, row 0 at the bottom) without copying them: a decoded picture is then
    // held once, not twice, while it is loaded.
    Texture(int width, int height, std::vector<Color32>&& pixelsBottomUp);
    virtual ~Texture() = default;

    int width() const { return w; }
    int height() const { return h; }
    // Row 0 is the bottom row (y up), the way screen captures and GL read them.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Bilinear read at normalised coordinates (0,0 bottom-left), clamped to the edges.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    void SetPixel32(int x, int y, Color32 c);
    const std::vector<Color32>& pixels() const { return Held(); }
    // Writing the pixels makes them the texture's own: they are no longer read again from its file.
    std::vector<Color32>& MutablePixels() {
        Held();
        fileBehind.clear();
        maker = nullptr;
        return data;
    }
    void Resize(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // Marks the CPU pixels as changed: the backend uploads them again before the next draw that uses them.
    void Apply() { ++changeVersion; }
    uint64_t version() const { return changeVersion; }

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    // True for the checkered stand-in given in place of an image that could not be read.
    bool isReplacement = false;
    mutable GpuSlot gpu;

    // A texture by resource path ("Textures/Wall" is data/Textures/Wall.png), cached. A missing or unreadable
    // file is logged once with its path and gives the checkered default, so callers always get a texture.
    // Those under "Textures/Tiled/" repeat; the others are clamped at their edges.
    static std::shared_ptr<Texture> Load(std::string_view resourcePath);
    // A file outside the content root (cursor images given by path, tools); none when unreadable.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<Texture> FromBytes(const std::vector<uint8_t>& bytes, std::string name);

    // A picture read from a PNG file keeps only its size until something reads its pixels (a draw's upload,
    // a read-back): a template naming fifty icons costs their pixels only for those a screen shows.
    // Once the driver holds a copy, the window backend lets the CPU pixels go with ReleasePixels; they are
    // read from the file again if anything asks for them later. Pixels something has written are kept.
    void ReleasePixels() const;
    bool HoldsPixels() const { return pixelsMade; }
    // A PNG's size now, its pixels at their first read; none when the file is no PNG.
    static std::shared_ptr<Texture> LoadFileWhenRead(const std::filesystem::path& file);
    // Pixels a function can make again (an atlas of pictures read from their own files): like a file's,
    // they are made at their first read and may be let go once the driver holds a copy. The function must
    // give width x height pixels, row 0 at the bottom.
    using PixelMaker = std::function<std::vector<Color32>()>;
    static std::shared_ptr<Texture> MadeWhenRead(int width, int height, PixelMaker maker);
    // Shared stand-ins: plain white (an untextured material samples it) and the missing-image checker.
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> MissingTexture();

    // PNG of the pixels (8-bit RGBA, or RGB without alpha). Never fails.
    std::vector<uint8_t> EncodeToPNG(bool withAlpha = true) const;
    // Writes EncodeToPNG to a file; false (and a log line) when the file cannot be written.
    bool WritePNG(const std::filesystem::path& file, bool withAlpha = false) const;

    // The image decoder (PNG, JPEG, ...); the SDL backend installs one. Without it only our own PNGs of
    // stored blocks can be read, and other files become the checkered default.
    using Decoder = std::function<std::optional<DecodedImage>(const std::vector<uint8_t>& bytes)>;
    static void SetDecoder(Decoder decoder);

protected:
    // A texture whose CPU pixels only a later write or read-back fills (a render target): they are made,
    // all `fill`, when something first reads or writes them, not at its creation.
    struct PixelsOnFirstUse {};
    Texture(int width, int height, Color32 fill, PixelsOnFirstUse);
    struct PixelsFromFile {};
    Texture(int width, int height, std::filesystem::path file, PixelsFromFile);

private:
    std::vector<Color32>& Held() const {
        if (!pixelsMade) MakePixels();
        return data;
    }
    void MakePixels() const;

    int w, h;
    mutable std::vector<Color32> data;
    Color32 unmadeFill{};
    mutable bool pixelsMade = true;
    // The file the pixels are read from while they are as it holds them; empty once anything wrote them.
    std::filesystem::path fileBehind;
    // Makes the pixels instead of a file while nothing wrote them.
    PixelMaker maker;
    uint64_t changeVersion = 1;
};

// {"asset": "Textures/X"} or "Textures/X" in a template.
template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static bool Read(const Json& j, std::shared_ptr<Texture>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Texture>&, const RefRemap&) {}
    static constexpr bool holdsRefs = false;
};

// Reads the string or {"asset": ...} of an asset field; false (with a message) for anything else.
bool ReadAssetPath(const Json& j, std::string& out, ReadContext& ctx);

}  // namespace engine

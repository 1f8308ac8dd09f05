// Fuzz target for TrueType fonts: any font file gives a face that measures, rasterises and packs glyphs into
// the atlas, or none. The first byte picks the pixel size; the rest is the file.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/render/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    if (size == 0) return 0;
    const int pixelSize = 4 + data[0] % 60;
    const std::filesystem::path file = fuzz_support::MemoryFolder() / "Fuzz.ttf";
    fuzz_support::WriteFile(file, fuzz_support::Text(data + 1, size - 1));
    std::unique_ptr<engine::FontFace> face = engine::Font::OpenFace(file, pixelSize);
    if (!face) return 0;
    engine::Font font("Fuzz", pixelSize, std::move(face), false);
    font.MeasureString("Aa Zo\xC3\xAB\n\xE2\x82\xAC 9");
    for (uint32_t codepoint :
         {uint32_t('A'), uint32_t('g'), uint32_t(0xEB), uint32_t(0x20AC), uint32_t(0x1F600)}) {
        font.GetGlyph(codepoint);
        font.Rasterize(codepoint);
        font.AtlasEntry(codepoint);
    }
    font.GetKerning('A', 'V');
    return 0;
}

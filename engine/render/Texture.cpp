// Texture pixels, the missing-image stand-in, loading through the installed decoder and PNG writing.
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Reads image bytes into textures, makes their pixels on demand and writes them back out as PNG.
// Load goes through the asset cache to the loader registered below, which prefers a texture that
// knows only its size; the first pixel read then reaches MakePixels, which runs the maker, reads
// the file again or applies the fill. Whole files pass through FromBytes, which checks the
// declared size and the PNG chunks before calling the decoder. That decoder is shared by the whole
// program and must be installed before image bytes are read, since FromBytes gives null without
// one.
Texture::Decoder& TheDecoder() {
    static Texture::Decoder decoder;
    return decoder;
}

// The largest picture the game reads: its own are a few hundred pixels a side, and a file may declare any
// size, which a decoder would allocate whole before reading a pixel.
constexpr int kMaxImageSide = 4096;
// Both limits apply: 4096x1024 is exactly 4194304 pixels and passes, while 4096x2048 keeps within
// the side limit but fails here.
constexpr long long kMaxImagePixels = 2048LL * 2048;

// The width and height an image file declares: PNG's header chunk, a JPEG frame's header, else (the decoder
// reads anything else as TGA) the TGA header. None when the bytes are too short to say.
std::optional<std::pair<long long, long long>> DeclaredImageSize(const std::vector<uint8_t>& b) {
    auto be16 = [&](size_t i) { return (long long)(b[i] << 8 | b[i + 1]); };
    auto be32 = [&](size_t i) {
        // The bytes are widened to unsigned first, so a top byte of 0x80 or more cannot turn the
        // size negative.
        return (long long)((uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) |
                           uint32_t(b[i + 3]));
    };
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 8 && std::equal(std::begin(kPng), std::end(kPng), b.begin())) {
        // Width and height are at offsets 16 and 20, after the signature (8), the chunk length (4)
        // and its type (4), so 24 bytes are needed.
        if (b.size() < 24) return std::nullopt;
        return std::make_pair(be32(16), be32(20));
    }
    if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        size_t i = 2;
        while (i + 3 < b.size()) {
            if (b[i] != 0xFF) return std::nullopt;
            const uint8_t marker = b[i + 1];
            if (marker == 0xFF) {
                ++i;  // fill byte
                continue;
            }
            // These markers stand alone, with no length field after them, so only their two bytes
            // are skipped.
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
                i += 2;
                continue;
            }
            // C4, C8 and CC fall inside the range of frame markers but do not start a frame; they
            // are stepped over by length like other segments.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                // A frame header holds marker (2), length (2), precision (1), height (2) and width
                // (2). Height comes first, hence the swapped offsets below.
                if (i + 9 > b.size()) return std::nullopt;
                return std::make_pair(be16(i + 7), be16(i + 5));
            }
            if (marker == 0xDA) return std::nullopt;  // the scan begins before any frame header
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 puts the next marker at 20. Even a length of 0 moves on by 2, so the loop ends.
            i += 2 + size_t(be16(i + 2));
        }
        return std::nullopt;
    }
    // A TGA header is 18 bytes, with width and height stored low byte first at 12 and 14.
    if (b.size() < 18) return std::nullopt;
    return std::make_pair((long long)(b[12] | b[13] << 8), (long long)(b[14] | b[15] << 8));
}

// A PNG chunk whose length runs past the end of the bytes: the decoder reads such a chunk to its declared end
// (up to 2 GiB of nothing, for minutes), so a cut or damaged file is refused before it is handed over.
// Empty when every chunk up to the end marker lies within the bytes, or when the bytes are no PNG.
std::optional<std::string> PngChunkPastTheEnd(const std::vector<uint8_t>& b) {
    static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), b.begin()))
        return std::nullopt;
    size_t at = 8;
    while (at + 8 <= b.size()) {
        const uint64_t length = (uint64_t(b[at]) << 24) | (uint64_t(b[at + 1]) << 16) |
                                (uint64_t(b[at + 2]) << 8) | uint64_t(b[at + 3]);
        std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
        for (char& c : type)
            if (!std::isalpha(static_cast<unsigned char>(c))) c = '?';  // a damaged name stays printable
        // 12 is the chunk's length, type and checksum fields. In a file of 100 bytes, a chunk at
        // 33 declaring 60 would end at 105 and is refused. The 64-bit length keeps this sum from
        // wrapping.
        if (at + 12 + length > b.size()) return type;
        if (type == "IEND") return std::nullopt;
        at += size_t(12 + length);
    }
    return std::nullopt;  // the decoder itself reports a file that ends between chunks
}

// Each path is reported once per run, even after the asset cache is cleared by a scene change.
bool FirstReport(const std::string& key) {
    static std::set<std::string> reported;
    // MakePixels prefixes its keys with "again:", so a file that fails on a later read gets its
    // own warning besides the loader's, whose key is the bare resource path.
    return reported.insert(key).second;
}

// Squares are two pixels wide, and point filtering keeps their edges sharp when the texture is
// stretched. Callers can tell it from a real picture by isReplacement.
std::shared_ptr<Texture> MakeChecker() {
    auto t = std::make_shared<Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            t->SetPixel32(x, y, ((x / 2 + y / 2) % 2) ? Color32(255, 0, 255, 255) : Color32(20, 20, 20, 255));
    t->name = "Missing";
    t->filterMode = FilterMode::Point;
    t->wrapMode = TextureWrapMode::Repeat;
    t->isReplacement = true;
    return t;
}

// The usual reflected CRC-32, one table step per byte: "123456789" gives 0xCBF43926. Since the
// value is inverted on entry and on return, an earlier result can be passed as crc to continue
// over more bytes.
uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// The length field counts the body alone, while the checksum covers type and body, so start is
// taken after the length is written. It is an index because the inserts may move the buffer.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    PutBE32(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBE32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel for reads to clamp to. data is declared
// after w and h and so can use their corrected values.
Texture::Texture(int width, int height, Color32 fill)
    : w(std::max(width, 1)), h(std::max(height, 1)), data(size_t(w) * size_t(h), fill) {}

Texture::Texture(int width, int height, std::vector<Color32>&& pixelsBottomUp)
    : w(std::max(width, 1)), h(std::max(height, 1)), data(std::move(pixelsBottomUp)) {
    // A pixel count that does not match the size is replaced by plain white, keeping the rule that
    // data holds w x h entries once made.
    if (data.size() != size_t(w) * size_t(h)) data.assign(size_t(w) * size_t(h), Color32(255, 255, 255, 255));
}

Texture::Texture(int width, int height, Color32 fill, PixelsOnFirstUse)
    : w(std::max(width, 1)), h(std::max(height, 1)), unmadeFill(fill), pixelsMade(false) {}

Texture::Texture(int width, int height, std::filesystem::path file, PixelsFromFile)
    : w(std::max(width, 1)), h(std::max(height, 1)), pixelsMade(false), fileBehind(std::move(file)) {}

void Texture::MakePixels() const {
    // Set before the work, so a maker that reads this same texture does not enter MakePixels
    // again.
    pixelsMade = true;
    if (maker) {
        data = maker();
        if (data.size() != size_t(w) * size_t(h)) data.assign(size_t(w) * size_t(h), Color32(255, 255, 255, 255));
        return;
    }
    if (!fileBehind.empty()) {
        // The size must still match, because width() and height() have already been given out and
        // indexes are computed from them.
        if (auto read = LoadFile(fileBehind); read && read->w == w && read->h == h) {
            data = std::move(read->data);
            return;
        }
        // Changed or broken since its size was read: the checker's pattern at the size callers know.
        if (FirstReport("again:" + fileBehind.string()))
            Log::Warning("Texture '{}' could not be read ({}); showing the checkered default instead", name,
                         fileBehind.string());
        // A 64x32 texture gets squares of 4 pixels; the lower bound of 1 avoids dividing by zero
        // when a side is under 8.
        const int square = std::max(1, std::min(w, h) / 8);
        data.assign(size_t(w) * size_t(h), Color32{});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                data[size_t(y) * size_t(w) + size_t(x)] =
                    ((x / square + y / square) % 2) ? Color32(255, 0, 255, 255) : Color32(20, 20, 20, 255);
        return;
    }
    data.assign(size_t(w) * size_t(h), unmadeFill);
}

void Texture::ReleasePixels() const {
    // Only pixels that a file or maker can supply again are dropped. Writing clears both sources,
    // so written pixels stay, as do those made from a plain fill.
    if ((fileBehind.empty() && !maker) || !pixelsMade) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Color32>().swap(data);
    pixelsMade = false;
}

Color32 Texture::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return Held()[size_t(y) * size_t(w) + size_t(x)];
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With w = 4 and u = 0.5, fx is 1.5, an equal
    // mix of pixels 1 and 2. At u = 0 it is -0.5, so x0 is -1 and GetPixel32 clamps it to the
    // edge.
    float fx = Mathf::Clamp01(u) * float(w) - 0.5f, fy = Mathf::Clamp01(v) * float(h) - 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

// Writes outside the picture are ignored, whereas reads clamp. The version is not raised here, so
// call Apply once after a group of writes.
void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    MutablePixels()[size_t(y) * size_t(w) + size_t(x)] = c;
}

// Drops the file and the maker as well, so the old picture can neither be kept nor read back in at
// the wrong size.
void Texture::Resize(int width, int height, Color32 fill) {
    fileBehind.clear();
    maker = nullptr;
    w = std::max(width, 1);
    h = std::max(height, 1);
    data.assign(size_t(w) * size_t(h), fill);
    pixelsMade = true;
    Apply();
}

void Texture::SetDecoder(Decoder decoder) {
    // Textures still waiting for their pixels use whichever decoder is installed when they are
    // first read.
    TheDecoder() = std::move(decoder);
}

// One shared object: writing to it would change it for everyone who holds it.
std::shared_ptr<Texture> Texture::White() {
    static auto white = [] {
        auto t = std::make_shared<Texture>(2, 2);
        t->name = "White";
        return t;
    }();
    return white;
}

std::shared_ptr<Texture> Texture::MissingTexture() {
    static auto checker = MakeChecker();
    return checker;
}

std::shared_ptr<Texture> Texture::FromBytes(const std::vector<uint8_t>& bytes, std::string name) {
    if (!TheDecoder()) return nullptr;
    // The sides are tested before the product, so the multiplication runs only on values up to
    // 4096 and cannot overflow.
    if (auto size = DeclaredImageSize(bytes);
        size && (size->first > kMaxImageSide || size->second > kMaxImageSide ||
                 size->first * size->second > kMaxImagePixels)) {
        Log::Warning(
            "Texture '{}': the image declares {}x{} pixels, more than the game reads ({} a side, {} in "
            "all); it is not read",
            name, size->first, size->second, kMaxImageSide, kMaxImagePixels);
        return nullptr;
    }
    if (auto chunk = PngChunkPastTheEnd(bytes)) {
        Log::Warning("Texture '{}': the PNG chunk '{}' runs past the end of the file; it is not read", name,
                     *chunk);
        return nullptr;
    }
    auto img = TheDecoder()(bytes);
    // The row swap below indexes by width x height, so a decoder result with another pixel count
    // must be refused first.
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->pixels.size() != size_t(img->width) * size_t(img->height))
        return nullptr;
    // Files store rows from the top; textures from the bottom. The rows are swapped in place and the
    // pixels handed over, so a large picture is never held twice.
    const size_t row = size_t(img->width);
    // With 5 rows this swaps 0 with 4 and 1 with 3, leaving row 2 in place.
    for (int y = 0, other = img->height - 1; y < other; ++y, --other)
        std::swap_ranges(img->pixels.begin() + long(size_t(y) * row),
                         img->pixels.begin() + long(size_t(y + 1) * row),
                         img->pixels.begin() + long(size_t(other) * row));
    auto t = std::make_shared<Texture>(img->width, img->height, std::move(img->pixels));
    t->name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(bytes, file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadFileWhenRead(const std::filesystem::path& file) {
    // A PNG's size is in its first chunk: signature (8), length and "IHDR" (8), width and height (8).
    std::ifstream in(file, std::ios::binary);
    std::array<uint8_t, 24> head{};
    if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) return nullptr;
    // The last four bytes are the first chunk's length, 13, which is the fixed size of an IHDR
    // body.
    static constexpr uint8_t signature[12] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin()) ||
        !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
        return nullptr;
    auto be32 = [&](size_t at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
               uint32_t(head[at + 3]);
    };
    const uint32_t width = be32(16), height = be32(20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return nullptr;
    // make_shared cannot reach the protected constructor, hence the plain new.
    auto t = std::shared_ptr<Texture>(new Texture(int(width), int(height), file, PixelsFromFile{}));
    t->name = file.stem().string();
    return t;
}

std::shared_ptr<Texture> Texture::MadeWhenRead(int width, int height, PixelMaker pixelMaker) {
    auto t = std::shared_ptr<Texture>(new Texture(width, height, Color32{}, PixelsOnFirstUse{}));
    // The maker runs again after each ReleasePixels, so whatever it captures must stay valid as
    // long as the texture does.
    t->maker = std::move(pixelMaker);
    return t;
}

std::shared_ptr<Texture> Texture::Load(std::string_view resourcePath) {
    auto t = Assets::Get<Texture>(resourcePath);
    return t ? t : MissingTexture();
}

namespace {
// The constant exists so that its initialiser registers the loader during static initialisation.
const bool textureLoaderRegistered = [] {
    Assets::RegisterLoader(typeid(Texture), [](std::string_view path) -> std::shared_ptr<void> {
        std::string p(path);
        std::shared_ptr<Texture> t;
        std::filesystem::path file;
        if (Assets::IsSafeResourcePath(path)) {
            // The first extension that exists decides: a broken .png is not replaced by a .jpg of
            // the same name.
            for (const char* ext : {".png", ".jpg", ".tga"}) {
                if (!Assets::Exists(path, ext)) continue;
                file = *Assets::FileFor(path, ext);
                // Only a decoder reads a PNG later; without one the file is tried at once, as before.
                if (TheDecoder() && std::string_view(ext) == ".png") t = Texture::LoadFileWhenRead(file);
                // Also reached when the header check turned the PNG down, which gives the decoder
                // a try at the whole file.
                if (!t) t = Texture::LoadFile(file);
                break;
            }
        }
        if (!t) {
            std::string shown =
                file.empty() ? (Assets::ContentRoot() / (p + ".png")).string() : file.string();
            if (FirstReport(p))
                Log::Warning("Texture '{}' could not be read ({}); showing the checkered default instead", p,
                             shown);
            // Returns before the name and wrap mode are set, since this object is shared by all
            // failed paths.
            return Texture::MissingTexture();
        }
        // Replaces the bare file stem with the full resource path.
        t->name = p;
        // Pictures under "Textures/Tiled/" repeat across their surfaces (scrolling belts and bands); the
        // others stop at their edges.
        if (p.rfind("Textures/Tiled/", 0) == 0) t->wrapMode = TextureWrapMode::Repeat;
        return t;
    });
    return true;
}();
}  // namespace

std::vector<uint8_t> Texture::EncodeToPNG(bool withAlpha) const {
    // Stored (uncompressed) deflate blocks: no compression library needed, and captures stay exact.
    const int channels = withAlpha ? 4 : 3;
    const std::vector<Color32>& px = pixels();
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (size_t(w) * channels + 1));
    // PNG stores the top row first and row 0 here is the bottom one, so rows are written in
    // reverse, each after a filter byte of 0 (none).
    for (int y = h - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            Color32 c = px[size_t(y) * size_t(w) + size_t(x)];
            raw.push_back(c.r);
            raw.push_back(c.g);
            raw.push_back(c.b);
            if (withAlpha) raw.push_back(c.a);
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        // A stored block holds at most 65535 bytes, so 100000 bytes become blocks of 65535 and
        // 34465. Each starts with a last-block flag, then the length and its complement, low byte
        // first.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(uint8_t(n & 0xFF));
        z.push_back(uint8_t(n >> 8));
        z.push_back(uint8_t(~n & 0xFF));
        z.push_back(uint8_t((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes the zlib stream, high byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    PutBE32(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    PutBE32(ihdr, uint32_t(w));
    PutBE32(ihdr, uint32_t(h));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then default compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, uint8_t(withAlpha ? 6 : 2), 0, 0, 0});
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool Texture::WritePNG(const std::filesystem::path& file, bool withAlpha) const {
    auto bytes = EncodeToPNG(withAlpha);
    std::error_code ec;
    // A failure here is not reported by itself: the open below then fails and logs the error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        Log::Error("Could not write the image file '{}'", file.string());
        return false;
    }
    return true;
}

bool ReadAssetPath(const Json& j, std::string& out, ReadContext& ctx) {
    if (j.is_string()) {
        out = j.get<std::string>();
    } else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) {
        out = j["asset"].get<std::string>();
    } else {
        ctx.Error("expected {\"asset\": \"Folder/Name\"}");
        return false;
    }
    // Checks both accepted forms. A refused path is cleared so the caller is not left holding it,
    // while a value of the wrong kind leaves out untouched.
    if (!Assets::IsSafeResourcePath(out)) {
        ctx.Error("names an asset path that is not allowed: '" + out + "'");
        out.clear();
        return false;
    }
    return true;
}

bool FieldCodec<std::shared_ptr<Texture>>::Read(const Json& j, std::shared_ptr<Texture>& out,
                                                ReadContext& ctx) {
    // Null means no texture, which differs from a path that cannot be read: that one gives the
    // checker through Load.
    if (j.is_null()) {
        out.reset();
        return true;
    }
    std::string path;
    if (!ReadAssetPath(j, path, ctx)) return false;
    out = Texture::Load(path);
    return true;
}

}  // namespace engine

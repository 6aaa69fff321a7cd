// Pictures of the content folder as textures: a PNG's size is known from its header before anything is
// decoded, its pixels arrive as SDL_image would give them (opaque ones without alpha), and a file that
// is not a PNG, a cut one or a missing one is handled without a crash.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Resources.h"
#include "engine/sdl/ImageCache.h"
#include "engine/sdl/SdlOwners.h"

namespace Engine {
namespace {

class ImageCacheTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("image-cache-" + std::to_string(getpid()));
    std::string oldRoot = Resources::Root();
    SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(frame.get())};

    void SetUp() override {
        std::filesystem::create_directories(folder);
        Resources::SetRoot(folder.string());
    }
    void TearDown() override {
        Resources::SetRoot(oldRoot);
        std::filesystem::remove_all(folder);
    }
    // A picture of width x height whose pixel (x, y) is (x * 40, y * 40, 200) and alpha `alpha`.
    void Write(const std::string& name, int width, int height, Uint32 format, Uint8 alpha = 255,
               bool asBmp = false) {
        const SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(
                    s->format, static_cast<Uint8>(x * 40), static_cast<Uint8>(y * 40), 200, alpha);
        const std::string path = (folder / name).string();
        if (asBmp) {
            ASSERT_EQ(SDL_SaveBMP(s.get(), path.c_str()), 0) << SDL_GetError();
        } else if (format == SDL_PIXELFORMAT_RGB888) {
            // Saved as 24-bit colour, as the shipped backdrops are.
            const SurfacePtr rgb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGB24, 0));
            ASSERT_EQ(IMG_SavePNG(rgb.get(), path.c_str()), 0) << IMG_GetError();
        } else {
            ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
        }
    }
    // The texture's pixel (x, y) as drawn onto a cleared frame.
    SDL_Color Pixel(SDL_Texture* texture, int x, int y) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), texture, nullptr, nullptr);  // the same size as the frame
        SDL_RenderFlush(renderer.get());
        SDL_Color c{};
        SDL_GetRGBA(static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x], frame->format, &c.r, &c.g,
                    &c.b, &c.a);
        return c;
    }
};

TEST_F(ImageCacheTest, APngsSizeIsKnownBeforeItIsDecoded) {
    Write("wide.png", 12, 8, SDL_PIXELFORMAT_RGB888);
    {
        // Its pixels cut short: the headers whole, nothing a decoder could make a picture of.
        std::ifstream in(folder / "wide.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(folder / "header-only.png", std::ios::binary) << bytes.substr(0, bytes.size() - 16);
    }
    ImageCache cache(renderer.get());
    const SDL_Point header = cache.Size("header-only");
    EXPECT_EQ(header.x, 12);
    EXPECT_EQ(header.y, 8);
    EXPECT_EQ(cache.Get("header-only"), nullptr);
    // Decoded aside, asking the size starts the decoding, and the header answers meanwhile.
    cache.SetDecodeAside(true);
    const SDL_Point size = cache.Size("wide");
    EXPECT_EQ(size.x, 12);
    EXPECT_EQ(size.y, 8);
    cache.SetDecodeAside(false);
    EXPECT_NE(cache.Get("wide"), nullptr);
    EXPECT_FALSE(cache.Pending());
}

TEST_F(ImageCacheTest, PixelsArriveAsSavedAndOpaquePicturesHaveNoAlpha) {
    struct Case {
        const char* what;
        std::string file;
        Uint32 format;
        Uint8 alpha;
        bool bmp;
        bool textureHasAlpha;
    } cases[] = {
        {"24-bit colour", "opaque.png", SDL_PIXELFORMAT_RGB888, 255, false, false},
        {"with alpha", "translucent.png", SDL_PIXELFORMAT_ARGB8888, 128, false, true},
        {"not a PNG at all, under a PNG's name", "bitmap.png", SDL_PIXELFORMAT_RGB888, 255, true, false},
    };
    for (const Case& c : cases) {
        Write(c.file, 8, 8, c.format, c.alpha, c.bmp);
        ImageCache cache(renderer.get());
        const SDL_Point size = cache.Size(c.file);  // decodes nothing for a PNG; a bitmap is decoded to know
        EXPECT_EQ(size.x, 8) << c.what;
        EXPECT_EQ(size.y, 8) << c.what;
        SDL_Texture* texture = cache.Get(c.file);
        ASSERT_NE(texture, nullptr) << c.what;
        Uint32 format = 0;
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(format), c.textureHasAlpha)
            << c.what << ": " << SDL_GetPixelFormatName(format);
        const SDL_Color p = Pixel(texture, 3, 5);
        EXPECT_EQ(p.r, 120) << c.what;
        EXPECT_EQ(p.g, 200) << c.what;
        EXPECT_EQ(p.b, 200) << c.what;
        EXPECT_EQ(p.a, c.alpha) << c.what;
    }
}

TEST_F(ImageCacheTest, CutAndMissingPicturesDrawNothing) {
    Write("whole.png", 8, 8, SDL_PIXELFORMAT_RGB888);
    {
        std::ifstream in(folder / "whole.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(folder / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        std::ofstream(folder / "junk.png", std::ios::binary) << "not a picture";
    }
    ImageCache cache(renderer.get());
    for (const char* name : {"cut.png", "junk.png", "missing.png"}) {
        EXPECT_EQ(cache.Get(name), nullptr) << name;
        EXPECT_EQ(cache.Get(name), nullptr) << name << ", asked again";
    }
    EXPECT_EQ(cache.Size("junk.png").x, 0);
    EXPECT_EQ(cache.Size("missing.png").x, 0);
}

}  // namespace
}  // namespace Engine

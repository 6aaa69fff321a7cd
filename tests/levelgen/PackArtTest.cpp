/*
 * Checks the level packs' colours and names, and the background pictures drawn for their scenes.
 * Three drawing calls have to agree: Draw hands out the picture in bands of rows, Render returns
 * it as one RGB buffer, and Picture returns it as PNG bytes. The tests join the bands, or decode
 * the PNG with stb_image, whose implementation is compiled in here by the define before its
 * include, and compare the result with Render's pixels.
 */
#include <gtest/gtest.h>

#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "tools/levelgen/Background.h"
#include "tools/levelgen/CatalogueShape.h"

using namespace LevelGen;

TEST(PackColours, WhiteLettersStayReadableOnEveryPackColour) {
    struct Case {
        uint32_t rgb;
        double contrast;
    };
    // The WCAG ratio against white is 1.05 / (L + 0.05), with L the relative luminance: white has
    // L = 1 and gives 1.05 / 1.05 = 1, black has L = 0 and gives 1.05 / 0.05 = 21. The other two
    // colours pin the curve between these ends.
    const Case known[] = {{0xFFFFFF, 1.0}, {0x000000, 21.0}, {0x5FB877, 2.44}, {0x767676, 4.54}};
    for (const auto& c : known)
        EXPECT_NEAR(CatalogueShape::ContrastWithWhite(c.rgb), c.contrast, 0.01) << std::hex << c.rgb;

    auto packs = CatalogueShape::Make(5400);
    ASSERT_GE(packs.size(), 6u);
    std::set<std::string> names;
    std::set<Background::Scene> scenes;
    for (const auto& p : packs) {
        EXPECT_GE(CatalogueShape::ContrastWithWhite(p.color), CatalogueShape::kMinContrast)
            << p.packName << " " << p.ColorText();
        names.insert(p.packName);
        scenes.insert(p.scene);
    }
    EXPECT_EQ(names.size(), packs.size());
    EXPECT_EQ(scenes.size(), packs.size()) << "every pack has a picture of its own";
}

TEST(Background, EveryScenePortraitSizedDeterministicAndSmall) {
    size_t total = 0;
    std::set<std::vector<uint8_t>> seen;
    for (auto scene : {Background::Scene::Garden, Background::Scene::Ocean, Background::Scene::Desert,
                       Background::Scene::Mountains, Background::Scene::Forest, Background::Scene::Night}) {
        auto pixels = Background::Render(scene, 3);
        ASSERT_EQ(pixels.size(), size_t(Background::kWidth) * Background::kHeight * 3);
        EXPECT_EQ(pixels, Background::Render(scene, 3)) << "the same scene and seed draw the same picture";
        EXPECT_TRUE(seen.insert(pixels).second) << "each scene draws its own picture";
        auto png = Background::Picture(scene, 3);
        // A PNG opens with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte
        // type, which puts the width at byte 16 and the height at byte 20. The reads below reach
        // byte 23, so a shorter file has to stop the test here.
        ASSERT_GT(png.size(), 24u);
        auto be32 = [&](size_t at) {
            return static_cast<uint32_t>(png[at]) << 24 | static_cast<uint32_t>(png[at + 1]) << 16 |
                   static_cast<uint32_t>(png[at + 2]) << 8 | png[at + 3];
        };
        EXPECT_EQ(be32(16), 1080u);
        EXPECT_EQ(be32(20), 1920u);
        total += png.size();
    }
    // The pictures are a small part of the content: all six together well under 4 MB.
    EXPECT_LT(total, 4u << 20) << total;
    // Another seed moves the details (flowers, stars, ridges) of a scene.
    EXPECT_NE(Background::Render(Background::Scene::Night, 3, 108, 192),
              Background::Render(Background::Scene::Night, 4, 108, 192));
}

namespace {

constexpr Background::Scene kAllScenes[] = {Background::Scene::Garden, Background::Scene::Ocean,
                                            Background::Scene::Desert, Background::Scene::Mountains,
                                            Background::Scene::Forest, Background::Scene::Night};

std::vector<uint8_t> DecodePng(const std::vector<uint8_t>& png, int& width, int& height) {
    int channels = 0;
    uint8_t* rgb =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 3);
    if (!rgb) return {};
    // The decoder owns its buffer, so the pixels are copied out before it is freed.
    std::vector<uint8_t> pixels(rgb, rgb + static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    stbi_image_free(rgb);
    return pixels;
}

}  // namespace

// The pictures are drawn a band of rows at a time; every band must get the pixels one canvas gets,
// the moon's shadow too (the night scene reads its colour back from a row of another band).
TEST(Background, BandsDrawWhatOneCanvasDraws) {
    constexpr int kW = 216, kH = 384;
    for (auto scene : kAllScenes)
        for (int bandRows : {1, 100, Background::kBandRows}) {
            // Bands are appended as they arrive, so equality below also needs them handed out top
            // to bottom without gap or overlap. With 100 rows a band, the 384 rows come as 100,
            // 100, 100 and 84.
            std::vector<uint8_t> banded;
            std::vector<int> firsts;
            Background::Draw(
                scene, 5, kW, kH,
                [&](uint8_t* rows, int first, int count) {
                    firsts.push_back(first);
                    banded.insert(banded.end(), rows,
                                  rows + static_cast<size_t>(kW) * 3 * static_cast<size_t>(count));
                },
                bandRows);
            EXPECT_EQ(banded, Background::Render(scene, 5, kW, kH))
                << static_cast<int>(scene) << " in bands of " << bandRows;
            ASSERT_FALSE(firsts.empty());
            // With a single band, 1 % 1 picks index 0, whose first row is 0; otherwise index 1 is
            // the second band, which has to start at bandRows.
            EXPECT_EQ(firsts[1 % firsts.size()], bandRows < kH ? bandRows : 0);
        }
}

TEST(Background, PictureFileHoldsTheDrawnPixelsLitAndMirrored) {
    constexpr int kW = 432, kH = 768;
    struct Case {
        double timeOfDay;
        bool mirror;
    };
    for (const Case c : {Case{0.5, false}, Case{0.0, true}, Case{1.0, false}}) {
        auto expected = Background::Render(Background::Scene::Ocean, 9, kW, kH);
        // Relight changes the buffer in place, so expected then holds what Picture should have
        // encoded for the same time of day and mirroring.
        Background::Relight(expected, kW, kH, c.timeOfDay, c.mirror);
        int width = 0, height = 0;
        auto decoded = DecodePng(
            Background::Picture(Background::Scene::Ocean, 9, kW, kH, c.timeOfDay, c.mirror), width, height);
        EXPECT_EQ(width, kW);
        EXPECT_EQ(height, kH);
        EXPECT_TRUE(decoded == expected) << "time of day " << c.timeOfDay << ", mirrored " << c.mirror;
    }
}

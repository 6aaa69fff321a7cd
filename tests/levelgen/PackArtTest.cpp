/*
 * Checks the packs that the level generator lays out and the pictures it draws for them. The first
 * test pins the contrast formula to known colours, then uses it as the yardstick for every pack of
 * one generated catalogue. The second renders six scenes to raw pixels, passes them through the
 * PNG encoder and looks at both stages: buffer size, repeatability and distinctness before
 * encoding, header and total size after.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/levelgen/Background.h"
#include "tools/levelgen/CatalogueShape.h"

using namespace LevelGen;

TEST(PackColours, WhiteLettersStayReadableOnEveryPackColour) {
    struct Case {
        uint32_t rgb;
        double contrast;
    };
    // The figures follow 1.05 / (L + 0.05), where L is the relative luminance of the colour: white
    // gives 1.05 / 1.05 = 1 and black 1.05 / 0.05 = 21.
    const Case known[] = {{0xFFFFFF, 1.0}, {0x000000, 21.0}, {0x5FB877, 2.44}, {0x767676, 4.54}};
    for (const auto& c : known)
        EXPECT_NEAR(CatalogueShape::ContrastWithWhite(c.rgb), c.contrast, 0.01) << std::hex << c.rgb;

    auto packs = CatalogueShape::Make(5400);
    // Stops here on a short list, since the loop below would pass on an empty one without checking
    // anything.
    ASSERT_GE(packs.size(), 6u);
    std::set<std::string> names;
    std::set<Background::Scene> scenes;
    for (const auto& p : packs) {
        EXPECT_GE(CatalogueShape::ContrastWithWhite(p.color), CatalogueShape::MinContrast)
            << p.packName << " " << p.ColorText();
        names.insert(p.packName);
        scenes.insert(p.scene);
    }
    // A set drops duplicates, so equal sizes mean that no name or scene is used twice.
    EXPECT_EQ(names.size(), packs.size());
    EXPECT_EQ(scenes.size(), packs.size()) << "every pack has a picture of its own";
}

TEST(Background, EveryScenePortraitSizedDeterministicAndSmall) {
    size_t total = 0;
    std::set<std::vector<uint8_t>> seen;
    for (auto scene : {Background::Scene::Garden, Background::Scene::Ocean, Background::Scene::Desert,
                       Background::Scene::Mountains, Background::Scene::Forest, Background::Scene::Night}) {
        auto pixels = Background::Render(scene, 3);
        ASSERT_EQ(pixels.size(), size_t(Background::Width) * Background::Height * 3);
        EXPECT_EQ(pixels, Background::Render(scene, 3)) << "the same scene and seed draw the same picture";
        EXPECT_TRUE(seen.insert(pixels).second) << "each scene draws its own picture";
        auto png = Background::EncodePng(pixels, Background::Width, Background::Height);
        ASSERT_GT(png.size(), 24u);
        // PNG numbers are big-endian. The signature (8 bytes), chunk length (4) and chunk type (4)
        // put the width at byte 16 and the height at byte 20, hence the demand for at least 24
        // bytes above. The casts keep the shift by 24 out of signed int.
        auto be32 = [&](size_t at) {
            return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
                   png[at + 3];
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

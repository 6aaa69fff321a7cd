/*
 * Feeds lists of command-line words to CommandLine::Parse and checks what comes back. The result
 * is tested for truth first: when it holds, the options are read through the arrow, and when it
 * does not, Error() gives the reason. Options left out keep their defaults.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using ZedovIrod::CommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto cl = CommandLine::Parse({"--headless", "--content", "c", "--data-dir", "d", "--seed", "42",
                                  "--script", "s.txt", "--size", "360x640", "--verbose"});
    ASSERT_TRUE(cl) << cl.Error();
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->contentDir, "c");
    EXPECT_EQ(cl->dataDir, "d");
    EXPECT_EQ(cl->seed, 42u);
    EXPECT_EQ(cl->scriptFile, "s.txt");
    EXPECT_EQ(cl->width, 360);
    EXPECT_EQ(cl->height, 640);
    EXPECT_TRUE(cl->verbose);
}

TEST(CommandLine, DefaultsToTheWindowAndNoSeed) {
    auto cl = CommandLine::Parse({});
    ASSERT_TRUE(cl);
    EXPECT_FALSE(cl->headless);
    EXPECT_FALSE(cl->seed);
    EXPECT_EQ(cl->width, 540);
    EXPECT_EQ(cl->height, 960);
}

// The autoplay cases leave out --headless on purpose, because autoplay alone must switch it on. A
// single number stands for both ends of the range, so "8" gives first 8 and last 8.
TEST(CommandLine, AutoplayTakesARangeOrOneLevelAndRunsHeadless) {
    auto range = CommandLine::Parse({"--autoplay", "3-17"});
    ASSERT_TRUE(range) << range.Error();
    EXPECT_TRUE(range->autoplay);
    EXPECT_TRUE(range->headless);
    EXPECT_EQ(range->autoplayFirst, 3);
    EXPECT_EQ(range->autoplayLast, 17);
    auto one = CommandLine::Parse({"--autoplay", "8"});
    ASSERT_TRUE(one) << one.Error();
    EXPECT_EQ(one->autoplayFirst, 8);
    EXPECT_EQ(one->autoplayLast, 8);
}

TEST(CommandLine, RefusesBadOptionsWithAReason) {
    // The values fail as well as the option names: 5-3 runs backwards, 0-2 starts below 1, and
    // --data-dir followed by --screenshot finds an option where its folder should be.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--content"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--autoplay", "5-3"},
        {"--autoplay", "0-2"},
        {"--autoplay", "a-b"},
        {"--size", "100"},
        {"--size", "10x10"},
        {"--autoplay", "1-2", "--script", "f"},
        {"--headless", "--screenshot", "a.png"},
        {"--data-dir", "--screenshot", "a.png"},
        {"--script", "--headless"},
    };
    for (auto& args : bad) {
        auto refused = CommandLine::Parse(args);
        EXPECT_FALSE(refused) << args[0];
        const std::string& error = refused.Error();
        EXPECT_FALSE(error.empty()) << args[0];
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

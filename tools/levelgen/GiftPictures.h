#pragma once
// The pictures inside the daily gift boxes: heaps of gold coins, larger for the larger gifts, on a
// transparent ground, encoded as PNG with alpha.
#include <cstdint>
#include <string>
#include <vector>

namespace LevelGen {

class GiftPictures {
public:
    static constexpr int kSize = 256;
    static constexpr const char* kFolder = "Gifts";

    struct Picture {
        const char* name;  // file name without ".png", as the gift ids are
        int coins;         // coins in the heap
    };
    static const std::vector<Picture>& All();

    // RGBA pixels row by row.
    static std::vector<uint8_t> Render(int coins, int size = kSize);
    // Writes every picture into outDir/Gifts; throws std::runtime_error when one cannot be written.
    static void WriteAll(const std::string& outDir);
};

}  // namespace LevelGen

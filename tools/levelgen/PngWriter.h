#pragma once
// An RGB picture encoded as PNG while it is drawn: rows go in a band at a time and are filtered and
// compressed at once, so that a large picture never has to be held whole.
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace LevelGen {

class PngWriter {
public:
    // Throws std::runtime_error when the compressor cannot start.
    PngWriter(int width, int height);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The next `count` rows, RGB row by row.
    void AddRows(const uint8_t* rgb, int count);
    // The whole file; every row must have been added.
    std::vector<uint8_t> Finish();

    // A whole picture at once.
    static std::vector<uint8_t> Encode(const std::vector<uint8_t>& rgb, int width, int height);

private:
    void Deflate(const uint8_t* data, size_t size, int flush);
    void Chunk(const char type[4], const uint8_t* data, size_t size);

    int width, height, rowsAdded = 0;
    size_t stride;
    std::vector<uint8_t> previous, filtered, scratch, compressed, out;
    z_stream stream{};
};

}  // namespace LevelGen

/*
 * Encodes an RGB picture as PNG while its rows arrive, keeping compressed bytes rather than
 * pixels. The constructor starts one zlib stream and writes the signature and header chunk;
 * AddRows filters each row and feeds it to that stream; Finish ends the stream and wraps its bytes
 * in a single IDAT chunk. Rows must come top to bottom, since each is predicted from the one
 * before, which is kept between calls.
 */
#include "tools/levelgen/PngWriter.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace LevelGen {

namespace {

constexpr int kCompression = 6;       // zlib's default: nearly the smallest files at a fraction of the time
constexpr size_t kOutStep = 1 << 16;  // compressed bytes taken from the stream at a time

void Big32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Picks the neighbour nearest to left + up - upLeft; ties go to left, then up, an order the
// decoder repeats. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and up (20)
// wins.
uint8_t Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft, pa = std::abs(p - left), pb = std::abs(p - up),
              pc = std::abs(p - upLeft);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft);
}

// The row filtered by the given PNG filter type (0-4) into out, its type byte first.
void FilterRow(int type, const uint8_t* row, const uint8_t* up, size_t stride, uint8_t* out) {
    constexpr size_t kPixel = 3;
    out[0] = static_cast<uint8_t>(type);
    for (size_t i = 0; i < stride; ++i) {
        const int left = i >= kPixel ? row[i - kPixel] : 0, above = up[i],
                  upLeft = i >= kPixel ? up[i - kPixel] : 0;
        int predicted = 0;
        switch (type) {
            case 1:
                predicted = left;
                break;
            case 2:
                predicted = above;
                break;
            case 3:
                // The sum is taken as int, so 200 and 100 give 150 instead of wrapping at 256
                // first.
                predicted = (left + above) / 2;
                break;
            case 4:
                predicted = Paeth(left, above, upLeft);
                break;
            default:
                break;
        }
        // The difference wraps modulo 256 and the decoder's addition wraps back: 5 - 10 is stored
        // as 251.
        out[i + 1] = static_cast<uint8_t>(row[i] - predicted);
    }
}

// The usual choice of filter: the one whose bytes, read as signed, sum smallest.
size_t FilterCost(const uint8_t* filtered, size_t stride) {
    size_t cost = 0;
    // Starts at 1 to leave out the type byte; 251 reads as -5 and costs 5.
    for (size_t i = 1; i <= stride; ++i)
        cost += static_cast<size_t>(std::abs(static_cast<int>(static_cast<int8_t>(filtered[i]))));
    return cost;
}

}  // namespace

// The previous row starts as zeros because PNG predicts the first row from zeros. The filter
// buffer holds two rows, each with its type byte.
PngWriter::PngWriter(int w, int h)
    : width(w),
      height(h),
      stride(static_cast<size_t>(w) * 3),
      previous(stride, 0),
      filtered((stride + 1) * 2),
      scratch(kOutStep) {
    if (w <= 0 || h <= 0) throw std::runtime_error("a picture needs a size");
    if (deflateInit(&stream, kCompression) != Z_OK)
        throw std::runtime_error("cannot start the PNG compressor");
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    Big32(header, static_cast<uint32_t>(w));
    Big32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, deflate, filters, no interlace
    Chunk("IHDR", header.data(), header.size());
}

PngWriter::~PngWriter() {
    deflateEnd(&stream);
}

void PngWriter::AddRows(const uint8_t* rgb, int count) {
    if (count < 0 || rowsAdded + count > height) throw std::runtime_error("more rows than the picture has");
    for (int r = 0; r < count; ++r, ++rowsAdded) {
        const uint8_t* row = rgb + static_cast<size_t>(r) * stride;
        // Every filter is tried; the cheapest so far is kept in the first half of the buffer.
        uint8_t* best = filtered.data();
        uint8_t* trial = filtered.data() + stride + 1;
        // Any real cost is below this, so type 0 is taken first and best is filled before use; on
        // a tie the lower type stays.
        size_t bestCost = SIZE_MAX;
        for (int type = 0; type < 5; ++type) {
            FilterRow(type, row, previous.data(), stride, trial);
            const size_t cost = FilterCost(trial, stride);
            if (cost < bestCost) {
                bestCost = cost;
                // Swapping pointers saves copying the row; the next trial overwrites the loser.
                std::swap(best, trial);
            }
        }
        Deflate(best, stride + 1, Z_NO_FLUSH);
        // The unfiltered row is kept, as the filters predict from original bytes, and copied, so
        // the next call doesn't need the caller's old band.
        previous.assign(row, row + stride);
    }
}

std::vector<uint8_t> PngWriter::Finish() {
    if (rowsAdded != height) throw std::runtime_error("the picture is missing rows");
    Deflate(nullptr, 0, Z_FINISH);
    Chunk("IDAT", compressed.data(), compressed.size());
    compressed = {};
    Chunk("IEND", nullptr, 0);
    return std::move(out);
}

void PngWriter::Deflate(const uint8_t* data, size_t size, int flush) {
    stream.next_in = const_cast<Bytef*>(data);  // zlib's interface is not const; it only reads
    stream.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    // Without Z_FINISH the loop ends once the input is consumed, and zlib may hold output back for
    // a later call; with it, the loop runs until the stream's end is written.
    do {
        stream.next_out = scratch.data();
        stream.avail_out = static_cast<uInt>(scratch.size());
        status = deflate(&stream, flush);
        if (status == Z_STREAM_ERROR) throw std::runtime_error("the PNG compressor failed");
        compressed.insert(compressed.end(), scratch.data(),
                          scratch.data() + (scratch.size() - stream.avail_out));
    } while (stream.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}

void PngWriter::Chunk(const char type[4], const uint8_t* data, size_t size) {
    Big32(out, static_cast<uint32_t>(size));
    // An index, because the inserts below may move the buffer.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    // The checksum covers the four type bytes and the data, but not the length.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    Big32(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> PngWriter::Encode(const std::vector<uint8_t>& rgb, int width, int height) {
    PngWriter writer(width, height);
    writer.AddRows(rgb.data(), height);
    return writer.Finish();
}

}  // namespace LevelGen

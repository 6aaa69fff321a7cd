/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, and then puts it
 * on disk in one write. Numbers go out byte by byte, low byte first as the format requires,
 * whatever the byte order of the machine.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace SoundGen {

namespace {
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                    std::string& error) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts everything after this field: 100 samples take 200 bytes, so it holds 236 and the file
    // has 244.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * 2));
    Put16(out, 2);   // block align
    Put16(out, 16);  // bits per sample
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps a louder sample from wrapping around in 16 bits; -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    // Write next to the target and rename, so a half-written file never stands in for a sound.
    const std::string temp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
            error = "cannot write " + temp + ": " + std::strerror(errno);
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace SoundGen

#pragma once
// Writes mono 16-bit PCM WAV files.
#include <string>
#include <vector>

namespace SoundGen {

class WavFile {
public:
    // False (with the reason in error) when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace SoundGen

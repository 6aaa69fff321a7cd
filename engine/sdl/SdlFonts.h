#pragma once
// Fonts through SDL_ttf. The font ids "regular", "bold" and "icons" map to font files from the
// system's font packages (read from the installed game's share/wordgame/fonts first, where the install
// links or copies them), each with a fallback; a font is opened once per pixel size (and outline
// width) and kept. Text whose characters the chosen face lacks is set in the fallback face.
#include <SDL_ttf.h>

#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/SdlInit.h"

namespace Engine {

class SdlFonts : public IFontService {
public:
    SdlFonts();
    ~SdlFonts() override;

    Vector2 Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) override;
    float LineHeight(std::string_view font, float pixelSize) override;

    // The face that sets this text, opened at a pixel size with an outline (0 for none); nullptr when
    // no font file can be read. faceId identifies the face for caches.
    TTF_Font* Get(std::string_view font, bool bold, std::string_view text, int pixelSize, int outline,
                  int* faceId = nullptr);

    // SDL_ttf sizes are whole pixels.
    static int WholePixels(float pixelSize);

private:
    struct FaceFile {
        std::string path;
        std::vector<char> bytes;  // read once; every opened size shares them
        bool tried = false;
    };
    // Faces to try for a font id, best first.
    const std::vector<int>& Candidates(std::string_view font, bool bold);
    bool Load(int face);
    TTF_Font* Open(int face, int pixelSize, int outline);
    int PickFace(std::string_view font, bool bold, std::string_view text);

    SdlInit init;
    std::vector<FaceFile> faces;
    // The face files are read on a worker from the start (two megabytes, wanted by the first frame);
    // Load waits for it once.
    std::future<void> reading;
    std::vector<int> regular, boldFaces, icons;
    std::map<std::tuple<int, int, int>, TTF_Font*> opened;
    std::vector<std::string> warnedIds;
    std::string scratch;
    // Measured sizes by face, whole pixel size and text: layouts ask for the same labels again and again.
    std::unordered_map<std::string, std::pair<int, int>> measured;
};

}  // namespace Engine

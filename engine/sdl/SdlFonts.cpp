/*
 * Finds a font face that can draw a given text, opens it with SDL_ttf and measures text with it. A
 * worker started by the constructor reads the face files into memory, and the first Load waits for
 * it before the faces are used. Get lets PickFace choose a face for the text and hands it to Open,
 * which keeps one font per face, size and outline. Measure and LineHeight go through Get at whole
 * pixels and scale the result back to the fractional size asked for.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace Engine {

namespace {
constexpr const char* kComfortaaRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
constexpr const char* kComfortaaBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kIcons = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The values index faces, so their order must match the list in the constructor. They are also
// part of the keys for opened fonts and measured texts.
enum FaceIndex { ComfortaaRegular, ComfortaaBold, Icons, DejaVu, DejaVuBold };

// The installed game's own fonts folder (share/wordgame/fonts beside bin/ or games/): copies or links
// put there by the install; empty when the program's folder is unknown.
std::string InstalledFontFolder() {
    std::string folder;
    if (char* base = SDL_GetBasePath()) {
        folder = std::string(base) + "../share/wordgame/fonts/";
        SDL_free(base);
    }
    return folder;
}

// A file's bytes in one read (nothing when it cannot be read).
std::vector<char> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    // tellg answers -1 on failure, so this catches an error as well as an empty file.
    if (size <= 0) return {};
    std::vector<char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}
}  // namespace

SdlFonts::SdlFonts()
    : faces{{kComfortaaRegular}, {kComfortaaBold}, {kIcons}, {kDejaVu}, {kDejaVuBold}},
      regular{ComfortaaRegular, DejaVu},
      boldFaces{ComfortaaBold, DejaVuBold, DejaVu},
      icons{Icons, DejaVu} {
    // The worker fills faces without a lock. That works because the other methods reach faces only
    // after Load has waited for it.
    reading = std::async(std::launch::async, [this] {
        const std::string installed = InstalledFontFolder();
        for (FaceFile& file : faces) {
            if (!installed.empty()) {
                const std::string own = installed + std::filesystem::path(file.path).filename().string();
                file.bytes = ReadWhole(own);
                if (!file.bytes.empty()) {
                    // Later warnings then name the file the bytes really came from.
                    file.path = own;
                    continue;
                }
            }
            file.bytes = ReadWhole(file.path);
        }
    });
}

// Waits rather than gets, since get would rethrow a worker's exception inside a destructor. The
// fonts are closed in the body, while the bytes they read from and the libraries held by init are
// still alive.
SdlFonts::~SdlFonts() {
    if (reading.valid()) reading.wait();
    for (auto& [key, font] : opened)
        if (font) TTF_CloseFont(font);
}

// Rounds to the nearest pixel, then bounds it: 16.4 gives 16, 16.5 gives 17 and 0.3 gives 1, so
// callers can divide by the result.
int SdlFonts::WholePixels(float pixelSize) {
    return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 2048);
}

const std::vector<int>& SdlFonts::Candidates(std::string_view font, bool bold) {
    if (font == "icons") return icons;
    if (font == "bold" || (font == "regular" && bold)) return boldFaces;
    // An unknown id is warned about once, then treated as regular, bold flag included.
    if (font != "regular" && std::find(warnedIds.begin(), warnedIds.end(), font) == warnedIds.end()) {
        warnedIds.emplace_back(font);
        Log::Warning("[SdlFonts] Unknown font id \"" + std::string(font) + "\": using \"regular\"");
    }
    return bold ? boldFaces : regular;
}

bool SdlFonts::Load(int face) {
    // get leaves the future invalid, so only the first call waits.
    if (reading.valid()) reading.get();
    FaceFile& file = faces[face];
    if (!file.tried) {
        file.tried = true;
        if (file.bytes.empty()) Log::Warning("[SdlFonts] Cannot read the font file " + file.path);
    }
    return !file.bytes.empty();
}

TTF_Font* SdlFonts::Open(int face, int pixelSize, int outline) {
    const auto key = std::make_tuple(face, pixelSize, outline);
    // A null kept from an earlier failure is returned too, so a face that failed is not tried or
    // warned about again at this size.
    if (auto it = opened.find(key); it != opened.end()) return it->second;
    TTF_Font* font = nullptr;
    if (Load(face)) {
        // The stream does not copy the bytes: they must stay unchanged until the font is closed.
        // The 1 below makes SDL_ttf close the stream itself.
        SDL_RWops* rw =
            SDL_RWFromConstMem(faces[face].bytes.data(), static_cast<int>(faces[face].bytes.size()));
        font = TTF_OpenFontRW(rw, 1, pixelSize);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(font, outline);
        } else {
            Log::Warning("[SdlFonts] Cannot open " + faces[face].path + ": " + TTF_GetError());
        }
    }
    opened.emplace(key, font);
    return font;
}

// Takes the first candidate that has every character, else the first readable one, so the text
// still gets a font; -1 means no candidate could be read.
int SdlFonts::PickFace(std::string_view font, bool bold, std::string_view text) {
    const auto& candidates = Candidates(font, bold);
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    int firstLoaded = -1;
    for (int face : candidates) {
        if (!Load(face)) continue;
        if (firstLoaded < 0) firstLoaded = face;
        // The text faces cover ASCII; the icon face is asked about every character.
        if (ascii && face != Icons) return face;
        // Coverage does not depend on size, so one 16 pixel font per face answers for all sizes.
        TTF_Font* probe = Open(face, 16, 0);
        if (!probe) continue;
        bool all = true;
        for (size_t i = 0, bytes = 0; i < text.size() && all; i += bytes)
            all = TTF_GlyphIsProvided32(probe, Utf8::Decode(text, i, &bytes)) != 0;
        if (all) return face;
    }
    return firstLoaded;
}

TTF_Font* SdlFonts::Get(std::string_view font, bool bold, std::string_view text, int pixelSize, int outline,
                        int* faceId) {
    const int face = PickFace(font, bold, text);
    if (faceId) *faceId = face;
    return face < 0 ? nullptr : Open(face, pixelSize, outline);
}

Vector2 SdlFonts::Measure(std::string_view font, float pixelSize, bool bold, std::string_view text) {
    const int whole = WholePixels(pixelSize);
    int face = -1;
    TTF_Font* ttf = Get(font, bold, text, whole, 0, &face);
    // Without a font a rough box keeps layouts going: 10 characters at 20 pixels give 110 by 24.
    if (!ttf) return {pixelSize * 0.55f * static_cast<float>(Utf8::Length(text)), pixelSize * 1.2f};
    // Measured at whole pixels, reported for the size asked, so layouts scale smoothly.
    const float scale = pixelSize / static_cast<float>(whole);
    scratch.assign(text);  // SDL_ttf wants a terminated string; the key follows it
    const size_t textLength = scratch.size();
    scratch.push_back('\0');
    // "Play" on face 0 at 16 pixels gets the key Play, a zero byte, then 0:16. The font id and
    // bold flag matter only through the face, so they are left out.
    scratch.append(std::to_string(face)).push_back(':');
    scratch.append(std::to_string(whole));
    auto [it, isNew] = measured.try_emplace(scratch);
    if (isNew) {
        if (measured.size() > 8192) {  // a bound for texts that keep changing (counters, timers)
            // Clearing also drops the entry just added and invalidates its iterator, hence the
            // second insertion.
            measured.clear();
            it = measured.try_emplace(scratch).first;
        }
        int w = 0, h = TTF_FontHeight(ttf);
        // Reading stops at the zero byte, so the key's tail is not measured. Empty text keeps
        // width 0 and the font's height.
        if (textLength > 0) TTF_SizeUTF8(ttf, scratch.c_str(), &w, &h);
        it->second = {w, h};
    }
    // At 16.4 pixels the scale is 16.4 / 16 = 1.025, so a measured width of 100 is reported as
    // 102.5.
    return {static_cast<float>(it->second.first) * scale, static_cast<float>(it->second.second) * scale};
}

float SdlFonts::LineHeight(std::string_view font, float pixelSize) {
    // Empty text lacks no characters, so this is the height of the preferred usable face, even
    // where a given text would fall back to another.
    TTF_Font* ttf = Get(font, false, {}, WholePixels(pixelSize), 0);
    if (!ttf) return pixelSize * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(ttf)) * pixelSize / static_cast<float>(WholePixels(pixelSize));
}

}  // namespace Engine

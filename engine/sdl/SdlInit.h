#pragma once
// Keeps SDL and its image and font libraries initialised while any holder lives. Holders nest: the
// libraries are shut down when the last one goes.
#include <cstdint>

namespace Engine {

class SdlInit {
public:
    // subsystems: SDL_INIT_* flags (0 for none: software drawing needs no video device).
    explicit SdlInit(uint32_t subsystems = 0);
    ~SdlInit();
    SdlInit(const SdlInit&) = delete;
    SdlInit& operator=(const SdlInit&) = delete;

private:
    uint32_t subsystems;
};

}  // namespace Engine

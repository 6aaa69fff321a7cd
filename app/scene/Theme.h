#pragma once
// The look of the game in one place: colours, fonts, icon glyphs and the sizes of the game screen, in
// units of the 1080 x 1920 reference canvas.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace ZedovIrod {

struct Theme {
    using Color = Engine::Color;

    // Fonts (ids the backend knows).
    std::string regularFont = "regular";
    std::string boldFont = "bold";
    std::string iconFont = "icons";

    // Icon glyphs of the icon font (UTF-8).
    std::string iconShuffle = "\xef\x81\xb4";     // random
    std::string iconHint = "\xef\x83\xab";        // light bulb
    std::string iconMultiHint = "\xef\x83\x90";   // magic wand
    std::string iconTargetHint = "\xef\x81\x9b";  // crosshairs
    std::string iconDictionary = "\xef\x80\xad";  // book
    std::string iconExtraWords = "\xef\x80\x85";  // star
    std::string iconMenu = "\xef\x83\x89";        // bars
    std::string iconHand = "\xef\x89\x9a";        // pointing hand
    std::string iconTextSize = "\xef\x80\xb4";    // text height
    std::string iconMotion = "\xef\x81\x8c";      // pause
    std::string iconPlay = "\xef\x81\x8b";        // play
    std::string iconLock = "\xef\x80\xa3";        // lock
    std::string iconCheck = "\xef\x80\x8c";       // check
    std::string iconSettings = "\xef\x80\x93";    // cog
    std::string iconBack = "\xef\x81\x93";        // chevron-left
    std::string iconMore = "\xef\x81\xb8";        // chevron-down
    std::string iconLevels = "\xef\x80\x8a";      // grid of squares
    std::string iconTrophy = "\xef\x82\x91";      // trophy
    std::string iconMusic = "\xef\x80\x81";       // music note
    std::string iconSound = "\xef\x80\xa8";       // speaker
    std::string iconPrivacy = "\xef\x84\xb2";     // shield
    std::string iconRate = "\xef\x85\xa4";        // thumbs-up
    std::string iconWarning = "\xef\x81\xb1";     // warning triangle
    std::string iconHome = "\xef\x80\x95";        // house
    std::string iconClose = "\xef\x80\x8d";       // times

    // Colours.
    Color screenBackground = Color::FromBytes(0x3B, 0x35, 0x6E);  // under the pack picture
    Color titleText = Color::FromBytes(0x3F, 0x37, 0x68);         // pack pictures are light at the top
    Color titleGlow = Color(1, 1, 1, 0.55f);
    Color coinText = Color::White();
    Color subtitleText = Color(1, 1, 1, 0.8f);
    Color textShadow = Color(0.1f, 0.06f, 0.2f, 0.35f);
    Color panelShadow = Color(0.08f, 0.05f, 0.2f, 0.28f);
    Color cellTile = Color::White();  // opaque: the picture never shows through an empty cell
    Color cellLetter = Color::White();
    Color hintLetter = Color::FromBytes(0x4A, 0x41, 0x7A);
    Color wheelDisc = Color(1, 1, 1, 0.9f);
    Color wheelLetter = Color::FromBytes(0x3A, 0x33, 0x5E);
    Color wheelSelectedLetter = Color::White();
    Color buttonFace = Color(1, 1, 1, 0.95f);
    Color buttonIcon = Color::FromBytes(0x5B, 0x4B, 0x9A);
    Color coinGold = Color::FromBytes(0xFF, 0xC1, 0x2E);
    Color coinRim = Color::FromBytes(0xE8, 0x9A, 0x10);
    Color coinPill = Color(0.1f, 0.07f, 0.25f, 0.62f);  // white digits read on it over any picture
    Color badge = Color::FromBytes(0x5B, 0x4B, 0x9A);   // a count, not an alarm
    Color badgeText = Color::White();
    Color costText = Color::FromBytes(0x5A, 0x3A, 0x00);
    // A hint the player cannot afford: the price stays readable, the button steps back.
    Color buttonFaceDisabled = Color(0.86f, 0.85f, 0.9f, 0.9f);
    Color buttonIconDisabled = Color::FromBytes(0x8E, 0x8A, 0xA3);
    Color costDisabled = Color::FromBytes(0xD4, 0xD2, 0xDC);
    Color costTextDisabled = Color::FromBytes(0x4E, 0x4A, 0x5E);
    Color errorPill = Color::FromBytes(0xD6, 0x3A, 0x4A);  // an invalid word, under white letters
    // Letters on a tile or pill of a light pack colour, where white would not read.
    Color inkText = Color::FromBytes(0x07, 0x05, 0x0E);
    Color hintOverlay = Color(0.07f, 0.05f, 0.16f, 0.62f);  // under white text, over the wheel
    Color popupBackdrop = Color(0.05f, 0.03f, 0.12f, 0.6f);
    Color popupPanel = Color::White();
    Color popupTitle = Color::FromBytes(0x5B, 0x4B, 0x9A);
    Color popupText = Color::FromBytes(0x3A, 0x33, 0x5E);
    Color popupMutedText = Color::FromBytes(0x6B, 0x64, 0x90);
    Color popupChip = Color::FromBytes(0xEE, 0xEB, 0xF8);
    Color popupButtonFace = Color::FromBytes(0x5B, 0x4B, 0x9A);

    // List cards are opaque: no picture shows through them, and a locked one stays readable.
    Color listCard = Color::White();
    Color lockedCard = Color::FromBytes(0xE6, 0xE3, 0xEF);
    Color listText = Color::FromBytes(0x3A, 0x33, 0x5E);
    Color listMutedText = Color::FromBytes(0x5F, 0x58, 0x85);  // 5:1 on a locked card
    Color lockedTint = Color::FromBytes(0x6F, 0x68, 0x90);     // under a white lock
    Color solvedMark = Color::FromBytes(0x2E, 0x9E, 0x5B);     // under a white check
    Color switchOff = Color::FromBytes(0xD6, 0xD2, 0xE6);
    Color noticeBackground =
        Color(0.1f, 0.07f, 0.25f, 0.95f);  // nearly opaque: a notice reads over busy buttons
    // The keyboard's focus: a warm ring with a dark rim, which reads on the white panels and the pictures.
    Color focusRing = Color::FromBytes(0xFF, 0x9F, 0x1C);
    Color focusRingHalo = Color(0.06f, 0.04f, 0.14f, 0.85f);

    // Pictures.
    std::string homeBackground = "Backgrounds/Starlit Sky.png";
    std::string gameTitle = "Word Wheel";

    // Text sizes: the one scale of larger text over every text, and the floors no text goes below (12
    // and 16 pixels at 540 x 960). Icon glyphs are pictures and keep their sizes.
    float textFloor = 24;
    float largerTextScale = 1.25f;
    float largerTextFloor = 32;

    // Sizes and places (reference units; y measured from the bottom unless named "top").
    float topBarHeight = 180;
    float boardTopInset = 215;
    float boardTopInsetUnderReward = 280;  // a portrait board starts under the reward button
    float boardBottom = 1045;              // the board area ends this far above the bottom edge
    float boardSideInset = 40;
    float pillY = 935;
    float pillHeight = 112;
    float pillShakeAmount = 26;  // a shake the eye catches at a glance
    float wheelCenterY = 440;
    float sideButtonX = 445;  // distance of the side button columns from the centre
    float sideButtonSize = 136;
    std::vector<float> sideButtonRows{700, 460, 220};
    float cellSize = 180;  // the letter cell template; the grid board scales it
    float cellCorner = 26;
    float letterSize = 150;  // the wheel letter template
    float selectThreshold = 64;
    float lineThickness = 18;
    float popupCorner = 64;
    float popupTitleSize = 78;
    float popupButtonHeight = 150;
    float textPadding = 24;  // the least room between a label and the sides of its pill or chip

    // Wheel sizes per letter count: {letters, letter scale, wheel rectangle size}.
    struct WheelSize {
        int letterCount;
        float letterScale;
        float rectangleSize;
    };
    std::vector<WheelSize> wheelSizes{{2, 1.1f, 380},  {3, 1.1f, 420},  {4, 1.05f, 460},
                                      {5, 1.0f, 500},  {6, 0.94f, 530}, {7, 0.88f, 550},
                                      {8, 0.82f, 565}, {9, 0.76f, 575}, {10, 0.7f, 580}};

    // Animation timings of the board and coins.
    float revealDuration = 0.35f;
    float delayBetweenCells = 0.05f;
    float coinFlightDuration = 0.6f;
    float delayBetweenCoins = 0.08f;

    static const Theme& Default() {
        static const Theme theme;
        return theme;
    }
};

}  // namespace ZedovIrod

/*
 * Drives the popup, sound and screen managers through real scene frames and checks what a player
 * would see or hear, along with the lists the managers keep. Each manager has its own fixture. The
 * popup and screen fixtures build the manager on an inactive holder, fill its list, and only then
 * activate it; the sound fixture builds on request, so that a test can put a save file in place
 * first. Animations are stepped with RunFor, using durations short enough to sample before, during
 * and after. One screen test adds a popup manager to check who gets the back key.
 */
#include <any>

#include "engine/AlphaGroup.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "framework/PopupManager.h"
#include "framework/SaveManager.h"
#include "framework/ScreenManager.h"
#include "framework/SoundManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

using Engine::Log;
using FrameworkTests::SceneTest;
using Tolvik::PopupData;
using ZedovIrod::Testing::DataFolder;

// Counts initialisations and keeps a copy of the input of every showing, so tests can tell how
// often the manager called the popup and with what.
class RecordingPopup : public Tolvik::Popup {
public:
    int initialized = 0;
    std::vector<PopupData> shown;
    void Initialize() override { ++initialized; }
    void OnShowing(const PopupData& inData) override { shown.push_back(inData); }
};

class Popups : public SceneTest {
protected:
    // The holder is inactive while the component is added and its list is filled, because the
    // manager initialises the listed popups once it wakes. Activating it earlier would let it
    // start with an empty list. The third popup refuses the back key.
    Popups() {
        Engine::Object* holder = Make("popups");
        holder->SetActive(false);
        manager = holder->AddComponent<Tolvik::PopupManager>();
        for (const char* id : {"a", "b", "locked"}) {
            Engine::Object* o = Make(std::string("popup_") + id);
            o->SetActive(false);
            auto* p = o->AddComponent<RecordingPopup>();
            // With 0.2 s, RunFor(0.25f) lands safely past the end of an animation and RunFor(0.1f)
            // about halfway through it.
            p->animDuration = 0.2f;
            manager->popupInfos.push_back({id, p});
            popups.push_back(p);
        }
        popups[2]->canAndroidBackClosePopup = false;
        holder->SetActive(true);
    }
    Tolvik::PopupManager* manager;
    std::vector<RecordingPopup*> popups;
};

TEST_F(Popups, EveryPopupIsInitializedAtCreation) {
    for (RecordingPopup* p : popups) EXPECT_EQ(p->initialized, 1);
    EXPECT_EQ(manager->GetPopupById("b"), popups[1]);
    // Ids are matched with case, so "B" doesn't find "b".
    EXPECT_EQ(manager->GetPopupById("B"), nullptr);
}

TEST_F(Popups, AnUnknownIdIsLoggedAndNothingShows) {
    bool called = false;
    // An unknown id never counts as a cancelled popup: the error is logged, but the closed
    // callback stays uncalled, so callers can't rely on it firing after every Show.
    manager->Show("nope", {}, [&](bool, const PopupData&) { called = true; });
    EXPECT_EQ(log.Count(Log::Type::Error, "[PopupController] Popup with id nope does not exist"), 1);
    EXPECT_TRUE(manager->ActivePopups().empty());
    EXPECT_FALSE(called);
}

TEST_F(Popups, ShowPassesTheInputAndAnActionCloseReportsItOnce) {
    int calls = 0;
    bool wasCancelled = true;
    std::string action;
    // The action passed to HideWithAction comes back as the first output value and is held as a
    // std::string; the any_cast would throw for another type, and at(0) would throw if the list
    // were empty.
    manager->Show("a", PopupData{std::any(42)}, [&](bool cancelled, const PopupData& out) {
        ++calls;
        wasCancelled = cancelled;
        action = std::any_cast<std::string>(out.at(0));
    });
    RecordingPopup* a = popups[0];
    EXPECT_TRUE(a->GameObject().ActiveSelf());
    EXPECT_TRUE(a->IsShowing());
    ASSERT_EQ(a->shown.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(a->shown[0].at(0)), 42);
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(a->GameObject()), 0);  // a fade starts transparent
    RunFor(0.25f);
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(a->GameObject()), 1);

    a->HideWithAction("play_next");
    // The popup is already closed at this point, though still fading. A second Hide has to be
    // ignored; otherwise the callback would run twice and the last call would report a
    // cancellation.
    a->Hide(Tolvik::Popup::Cancelled::Yes);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(wasCancelled);
    EXPECT_EQ(action, "play_next");
    // Closing takes the popup off the active list at once, while its object stays active for the
    // length of the fade. Code that asks whether a popup is open must therefore use the list or
    // IsShowing, not the object's active flag.
    EXPECT_TRUE(manager->ActivePopups().empty());
    EXPECT_TRUE(a->GameObject().ActiveSelf());  // still fading out
    RunFor(0.25f);
    EXPECT_FALSE(a->GameObject().ActiveSelf());
}

TEST_F(Popups, TheBackKeyClosesTheTopPopupFirstAsCancelled) {
    std::vector<std::pair<std::string, bool>> closed;
    // The callback captures id by value, since the loop variable is gone by the time the popup
    // closes. The recorded pairs then show both the closing order, b before a, and the cancelled
    // flag that the back key sets.
    for (const char* id : {"a", "b"})
        manager->Show(id, {}, [&, id](bool cancelled, const PopupData&) {
            closed.push_back({id, cancelled});
        });
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_FALSE(manager->CloseActivePopup());
    EXPECT_EQ(closed, (std::vector<std::pair<std::string, bool>>{{"b", true}, {"a", true}}));
}

TEST_F(Popups, APopupTheBackKeyMayNotCloseStillTakesTheKey) {
    manager->Show("locked");
    // A true result means that the key was used up, not that something closed. The caller must not
    // pass the key on to the screens while a locked popup is open.
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_TRUE(popups[2]->IsShowing());
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"locked"}));
}

TEST_F(Popups, APopupShownTwiceIsListedOnceAndTheBackKeyThenReachesTheScreen) {
    RecordingPopup* a = popups[0];
    manager->Show("a");
    // A repeated Show must not add a second entry. With a listed twice, one close would leave an
    // entry for a popup that is no longer showing, and the next back key would be spent on it.
    manager->Show("a");
    EXPECT_EQ(manager->ActivePopups(), (std::vector<Tolvik::Popup*>{a}));
    manager->Show("b");
    manager->Show("a");  // still under b
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_TRUE(manager->CloseActivePopup());
    EXPECT_FALSE(a->IsShowing());
    EXPECT_FALSE(manager->CloseActivePopup());  // nothing stale is left to swallow the key
}

TEST_F(Popups, APopupOpenedFromTheClosedCallbackStaysOnTop) {
    manager->Show("a", {}, [&](bool, const PopupData&) {
        // The closed callback runs while a is still listed, so b is added above it. The manager
        // then has to remove a itself and not simply the last entry, which by now is b.
        EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"a"}));
        manager->Show("b");
    });
    popups[0]->Hide(Tolvik::Popup::Cancelled::No);
    EXPECT_EQ(manager->ActivePopupIds(), (std::vector<std::string>{"b"}));
}

TEST_F(Popups, ShowingAgainDuringTheFadeOutKeepsThePopupUp) {
    manager->Show("a");
    RunFor(0.25f);
    popups[0]->Hide(Tolvik::Popup::Cancelled::Yes);
    // The fade-out is half done when the popup is shown again. The following 0.5 s run well past
    // the moment when the old fade would have switched the object off, so showing again has to
    // cancel that pending step.
    RunFor(0.1f);
    manager->Show("a");
    RunFor(0.5f);
    EXPECT_TRUE(popups[0]->GameObject().ActiveSelf());
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(popups[0]->GameObject()), 1);
}

TEST_F(Popups, AZoomPopupGrowsFromNothingAndHidesWithAFade) {
    RecordingPopup* b = popups[1];
    Engine::Object* panel = Make("panel", &b->GameObject());
    b->animType = Tolvik::Popup::AnimType::Zoom;
    // Only this child panel is scaled, while the alpha is read on the popup object, so the two
    // parts of the animation can be checked apart.
    b->animContainer = &panel->Rect();
    // The straight curve makes scale equal to elapsed time over duration: after 0.1 s of 0.2 s the
    // panel should be at 0.5. The tolerance of 0.05 allows for time advancing in whole frames.
    b->animCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    manager->Show("b");
    EXPECT_EQ(panel->Rect().LocalScale().x, 0);
    EXPECT_EQ(panel->Rect().LocalScale().y, 0);
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(b->GameObject()), 0);
    RunFor(0.1f);
    EXPECT_NEAR(panel->Rect().LocalScale().x, 0.5f, 0.05f);
    RunFor(0.15f);
    EXPECT_EQ(panel->Rect().LocalScale().x, 1);
    EXPECT_EQ(panel->Rect().LocalScale().y, 1);
    EXPECT_EQ(Engine::AlphaGroup::EffectiveAlpha(b->GameObject()), 1);
    b->Hide(Tolvik::Popup::Cancelled::Yes);
    RunFor(0.1f);
    // Hiding doesn't run the zoom backwards. The scale stays at 1 and only the alpha goes down.
    EXPECT_EQ(panel->Rect().LocalScale().x, 1);
    EXPECT_LT(Engine::AlphaGroup::EffectiveAlpha(b->GameObject()), 1);
}

class Sounds : public SceneTest {
protected:
    // The folder is a member of this class and so is destroyed before the base fixture's scene. A
    // SaveManager writes its file when it goes, so the scene is shut down here while the folder
    // still exists.
    void TearDown() override { scene.Shutdown(); }
    // The SaveManager comes first because the sound manager takes its two switches from the saved
    // data. A test that needs certain settings writes save.json before calling this.
    Tolvik::SoundManager* Create() {
        Make("save")->AddComponent<Tolvik::SaveManager>();
        auto* sound = Make("sound")->AddComponent<Tolvik::SoundManager>();
        using Type = Tolvik::SoundManager::SoundType;
        // The music entry is the one flagged to begin by itself, at volume 0.6; the two effects
        // wait for a Play call. The frame run afterwards is what starts the music.
        sound->soundInfos = {{"music", "music-loop", Type::Music, true, 0.6f},
                             {"letter-selected", "click", Type::SoundEffect, false, 1},
                             {"word-correct", "chime", Type::SoundEffect, false, 0.8f}};
        Frames();  // Start
        return sound;
    }
    // Each sounding source lives on a child object named "sound_" plus the sound's id, so counting
    // children by name shows how many sources exist and whether finished ones were removed.
    int ChildrenNamed(Tolvik::SoundManager* sound, const std::string& name) {
        int n = 0;
        for (Engine::Object* child : sound->GameObject().Children())
            if (child->Name() == name) ++n;
        return n;
    }
    DataFolder folder;
};

TEST_F(Sounds, FirstRunHasBothSwitchesOnAndStartsTheLoopingMusic) {
    Tolvik::SoundManager* sound = Create();
    EXPECT_TRUE(sound->IsMusicOn());
    EXPECT_TRUE(sound->IsSoundEffectsOn());
    ASSERT_EQ(sound->LoopingAudioSources().size(), 1u);
    Engine::AudioSource* source = sound->LoopingAudioSources()[0].audioSource;
    EXPECT_EQ(source->GameObject().Name(), "sound_music");
    EXPECT_EQ(source->GameObject().Parent(), &sound->GameObject());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_EQ(runner.Audio().Played(), (std::vector<std::string>{"music-loop"}));
    RunFor(2);
    EXPECT_EQ(sound->LoopingAudioSources().size(), 1u);  // looping sources are never dropped by the walk
}

TEST_F(Sounds, SavedMusicOffKeepsItSilentUntilSwitchedOn) {
    folder.Write("save.json", R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
    Tolvik::SoundManager* sound = Create();
    EXPECT_FALSE(sound->IsMusicOn());
    EXPECT_TRUE(sound->LoopingAudioSources().empty());
    sound->SetSoundTypeOnOff(Tolvik::SoundManager::SoundType::Music, true);
    EXPECT_EQ(sound->LoopingAudioSources().size(), 1u);
    // Switching on a kind that is already on must not start its music again, or two copies of the
    // loop would sound together.
    sound->SetSoundTypeOnOff(Tolvik::SoundManager::SoundType::Music, true);
    EXPECT_EQ(sound->LoopingAudioSources().size(), 1u);
    EXPECT_EQ(sound->Save(), (Tolvik::SaveMap{{"is_music_on", true}, {"is_sound_effects_on", true}}));
}

TEST_F(Sounds, SwitchingEffectsOffStopsAPlayingEffectAtOnce) {
    Tolvik::SoundManager* sound = Create();
    sound->Play("word-correct");
    ASSERT_EQ(sound->PlayingAudioSources().size(), 1u);
    Engine::AudioSource* source = sound->PlayingAudioSources()[0].audioSource;
    EXPECT_TRUE(source->IsPlaying());
    sound->SetSoundTypeOnOff(Tolvik::SoundManager::SoundType::SoundEffect, false);
    EXPECT_TRUE(sound->PlayingAudioSources().empty());
    EXPECT_FALSE(source->IsPlaying());
    // The source is stopped and dropped from the list within the call, but its object is destroyed
    // later, so a frame has to pass before the children are counted.
    Frames();
    EXPECT_EQ(ChildrenNamed(sound, "sound_word-correct"), 0);
    EXPECT_EQ(sound->LoopingAudioSources().size(), 1u);  // music is another kind

    log.Clear();
    // Playing a sound of a switched-off kind is an ordinary case: nothing starts and no error is
    // logged. The log was cleared just before so that the count covers this call alone.
    sound->Play("word-correct");
    EXPECT_TRUE(sound->PlayingAudioSources().empty());
    EXPECT_EQ(log.Count(Log::Type::Error), 0);
}

TEST_F(Sounds, RapidPlaysGetTheirOwnSourcesRemovedTheFrameAfterTheyEnd) {
    Tolvik::SoundManager* sound = Create();
    sound->Play("letter-selected");
    Frames(10);
    sound->Play("letter-selected");
    EXPECT_EQ(ChildrenNamed(sound, "sound_letter-selected"), 2);
    // The second source is now 0.25 s old and still has 0.05 s to go, while the first is ten
    // frames older and past its 0.3 s. Another 0.1 s brings the second to about 0.35 s and removes
    // it too.
    RunFor(0.25f);  // the first ends (headless clips last 0.3 s)
    Frames();
    EXPECT_EQ(sound->PlayingAudioSources().size(), 1u);
    RunFor(0.1f);
    EXPECT_TRUE(sound->PlayingAudioSources().empty());
    EXPECT_EQ(ChildrenNamed(sound, "sound_letter-selected"), 0);
}

TEST_F(Sounds, DelayedStopAndUnknownSounds) {
    Tolvik::SoundManager* sound = Create();
    runner.Audio().ClearPlayed();
    // The last argument is a delay in seconds. At 0.4 s the source is already listed but nothing
    // has sounded; by 0.6 s the 0.5 s have passed and the clip is on the played list.
    sound->Play("word-correct", false, 0.5f);
    RunFor(0.4f);
    EXPECT_EQ(sound->PlayingAudioSources().size(), 1u);  // waiting counts as playing
    EXPECT_TRUE(runner.Audio().Played().empty());
    RunFor(0.2f);
    EXPECT_EQ(runner.Audio().Played(), (std::vector<std::string>{"chime"}));

    sound->Play("letter-selected", true, 0);
    // Stop goes by id and also ends looping sounds, including the music that was started without a
    // Play call from the test.
    sound->Stop("letter-selected");
    sound->Stop("music");
    EXPECT_TRUE(sound->LoopingAudioSources().empty());

    sound->Play("boom");
    EXPECT_EQ(log.Count(Log::Type::Error, "[SoundManager] There is no Sound Info with the given id: boom"),
              1);
}

TEST_F(Sounds, AButtonSoundPlaysOnClickAndIsSilentWithoutAManager) {
    Engine::Object* button = Make("button");
    button->AddComponent<Engine::Image>();
    auto* b = button->AddComponent<Engine::Button>();
    button->AddComponent<Tolvik::ButtonSound>()->soundId = "word-correct";
    // The component looks for the manager when the button is pressed and not when it is created:
    // this press finds none and stays quiet, and the same component plays its sound once a manager
    // exists.
    b->Press();  // no sound manager yet
    EXPECT_EQ(log.Count(Log::Type::Warning) + log.Count(Log::Type::Error), 0);
    Tolvik::SoundManager* sound = Create();
    runner.Audio().ClearPlayed();
    b->Press();
    EXPECT_EQ(runner.Audio().Played(), (std::vector<std::string>{"chime"}));
    EXPECT_EQ(sound->PlayingAudioSources().size(), 1u);
}

class Screens : public SceneTest {
protected:
    // The list and the subscription are both in place before the holder is activated, and the
    // frame afterwards runs Start, which shows the home screen. That first showing adds nothing to
    // switches, so tests see only the changes they cause themselves.
    Screens() {
        Engine::Object* holder = Make("screens");
        holder->SetActive(false);
        manager = holder->AddComponent<Tolvik::ScreenManager>();
        for (const char* id : {"main", "pack", "level", "game"}) {
            Engine::Object* o = Make(id);
            o->Rect().Stretch();
            auto* s = o->AddComponent<Tolvik::Screen>();
            s->id = id;
            // Both transitions of every screen get the same linear 0.2 s swipe, so half the time
            // means half the distance and positions can be worked out directly.
            for (auto* t : {&s->showTransition, &s->hideTransition}) {
                t->animate = true;
                t->animationType = Tolvik::Screen::TransitionInfo::Type::Swipe;
                t->animationDuration = 0.2f;
                t->animationStyle = Tolvik::UIAnimation::Style::Linear;
            }
            manager->screens.push_back(s);
        }
        switchingScreens = manager->OnSwitchingScreens.Subscribe(
            [this](const std::string& from, const std::string& to) { switches.push_back(from + ">" + to); });
        holder->SetActive(true);
        Frames();  // Start
    }
    Tolvik::Screen* ScreenOf(const std::string& id) { return manager->GetScreenById(id); }
    float Alpha(const std::string& id) { return ScreenOf(id)->GetComponent<Engine::AlphaGroup>()->Alpha(); }
    float X(const std::string& id) { return ScreenOf(id)->RectT()->AnchoredPosition().x; }

    Tolvik::ScreenManager* manager;
    std::vector<std::string> switches;
    Engine::Subscription switchingScreens;
};

TEST_F(Screens, StartShowsHomeAtOnceWithEveryOtherScreenHidden) {
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->BackStack().empty());
    EXPECT_EQ(Alpha("main"), 1);
    EXPECT_EQ(X("main"), 0);
    for (const char* id : {"pack", "level", "game"}) {
        auto* group = ScreenOf(id)->GetComponent<Engine::AlphaGroup>();
        EXPECT_EQ(group->Alpha(), 0) << id;
        EXPECT_FALSE(group->Interactable()) << id;
        EXPECT_FALSE(group->BlocksPointer()) << id;
        // Hidden screens stay active and are only made transparent and deaf to input through their
        // alpha group, so code must not use the active flag to find out which screen is showing.
        EXPECT_TRUE(ScreenOf(id)->GameObject().ActiveSelf()) << id;
    }
}

TEST_F(Screens, ForwardSwipesComeFromTheRightAndTheOldScreenLeavesLeft) {
    const float w = ScreenOf("pack")->RectT()->Size().x;
    manager->Show("pack");
    // Going forward, the new screen starts one full width w to the right and ends at 0, while the
    // old one goes from 0 to -w. After 0.1 s of 0.2 s they stand near w/2 and -w/2; the tolerance
    // of 10 units covers whole-frame steps.
    EXPECT_EQ(X("pack"), w);
    EXPECT_EQ(X("main"), 0);
    RunFor(0.1f);
    EXPECT_NEAR(X("pack"), w / 2, 10);
    EXPECT_NEAR(X("main"), -w / 2, 10);
    RunFor(0.15f);
    EXPECT_EQ(X("pack"), 0);
    EXPECT_EQ(X("main"), -w);
    EXPECT_EQ(Alpha("main"), 0);  // invisible once its hide ends
    manager->Back();
    // Back mirrors the movement: main enters from the left, where it had been left, and is opaque
    // from the first moment, since otherwise the slide would not be seen.
    EXPECT_EQ(X("main"), -w);
    EXPECT_EQ(Alpha("main"), 1);
    RunFor(0.25f);
    EXPECT_EQ(X("main"), 0);
    EXPECT_EQ(X("pack"), w);
}

TEST_F(Screens, BackFromTheLevelListGoesHomeAndEmptiesTheStack) {
    for (const char* id : {"pack", "level", "game"}) manager->Show(id);
    EXPECT_EQ(manager->BackStack(), (std::vector<std::string>{"main", "pack", "level"}));
    // The top of the stack is level, yet Back from game doesn't show it: it goes straight to main
    // and drops the whole stack. Elsewhere, as from level to pack, Back goes one step.
    manager->Back();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->BackStack().empty());
    EXPECT_EQ(switches, (std::vector<std::string>{"main>pack", "pack>level", "level>game", "game>main"}));
}

TEST_F(Screens, BackFromPackShowsMain) {
    manager->Show("pack");
    manager->Back();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->BackStack().empty());
    // With an empty stack, Back logs a warning and leaves the current screen as it is.
    manager->Back();
    EXPECT_EQ(log.Count(Log::Type::Warning,
                        "[ScreenController] There is no screen on the back stack to go back to."),
              1);
}

TEST_F(Screens, ShowingTheCurrentScreenByIdDoesNothingButTheFullFormReshowsIt) {
    manager->Show("game");
    switches.clear();
    manager->Show("game");
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(manager->BackStack(), (std::vector<std::string>{"main"}));
    // The form with direction and animation skips the check for the current screen. It switches
    // game to game and pushes game on the stack, so a caller who repeats it makes the stack grow.
    manager->Show("game", Tolvik::Screen::Direction::Forward, Tolvik::Screen::Animate::Yes);
    EXPECT_EQ(switches, (std::vector<std::string>{"game>game"}));
    EXPECT_EQ(manager->BackStack(), (std::vector<std::string>{"main", "game"}));
}

TEST_F(Screens, BackToPopsDownToTheScreenOrGoesHome) {
    for (const char* id : {"pack", "level", "game"}) manager->Show(id);
    // The stack is main, pack, level. Everything down to and including pack is taken off, which
    // leaves main beneath the new current screen.
    manager->BackTo("pack");
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    EXPECT_EQ(manager->BackStack(), (std::vector<std::string>{"main"}));

    manager->Show("game");
    // The stack now holds main and pack, and level isn't on it. The call then falls back to the
    // home screen and empties the stack instead of failing.
    manager->BackTo("level");
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(manager->BackStack().empty());
}

TEST_F(Screens, AnUnknownScreenLogsTwoErrorsAndChangesNothing) {
    manager->Show("shop");
    EXPECT_EQ(log.Count(Log::Type::Error, "[ScreenTransitionController] No Screen exists with the id shop"),
              1);
    EXPECT_EQ(
        log.Count(Log::Type::Error, "[ScreenController] Could not find screen with the given screenId: shop"),
        1);
    // Both errors come from one call, and the lookup fails before any state changes: the current
    // screen stays and no switching event is sent.
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_TRUE(switches.empty());
}

TEST_F(Screens, ImmediateTransitionsApplyTheirEndAtOnce) {
    // No frame runs between this call and the checks, so the end state of both screens, including
    // the blocked input of the old one, must be set within Show itself.
    manager->Show("pack", Tolvik::Screen::Direction::Forward, Tolvik::Screen::Animate::No);
    EXPECT_EQ(X("pack"), 0);
    EXPECT_EQ(Alpha("pack"), 1);
    EXPECT_EQ(Alpha("main"), 0);
    EXPECT_FALSE(ScreenOf("main")->GetComponent<Engine::AlphaGroup>()->BlocksPointer());
}

TEST_F(Screens, FadeTransitionsFadeTheScreens) {
    for (Tolvik::Screen* s : manager->screens)
        s->showTransition.animationType = s->hideTransition.animationType =
            Tolvik::Screen::TransitionInfo::Type::Fade;
    int hooks = 0;
    const Engine::Subscription transition =
        ScreenOf("pack")->showTransition.onTransition.Subscribe([&] { ++hooks; });
    manager->Show("pack");
    // The hook fires once as the transition begins, before any frame has run.
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(Alpha("pack"), 0);
    EXPECT_EQ(Alpha("main"), 1);
    RunFor(0.1f);
    EXPECT_NEAR(Alpha("pack"), 0.5f, 0.05f);
    RunFor(0.15f);
    EXPECT_EQ(Alpha("pack"), 1);
    EXPECT_EQ(Alpha("main"), 0);
}

TEST_F(Screens, TheBackKeyClosesPopupsFirstThenGoesBackThenQuitsAtHome) {
    // Set up in the same order as in the popup fixture: the list is filled while the holder is
    // inactive.
    Engine::Object* holder = Make("popups");
    holder->SetActive(false);
    auto* popups = holder->AddComponent<Tolvik::PopupManager>();
    Engine::Object* po = Make("popup");
    auto* popup = po->AddComponent<Tolvik::Popup>();
    popups->popupInfos.push_back({"p", popup});
    holder->SetActive(true);

    manager->Show("pack");
    popups->Show("p");
    // A key press is offered to the popups first and reaches the screens only when no popup is
    // open. The open popup closes here, and pack stays the current screen.
    runner.PressKey(Engine::Key::Escape);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    popup->canAndroidBackClosePopup = false;
    popups->Show("p");
    runner.PressKey(Engine::Key::Escape);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    // The flag stops only the back key; code can still close the popup. With it gone, the next
    // press goes back to main, and one more at home asks the platform to quit.
    popup->Hide(Tolvik::Popup::Cancelled::Yes);

    runner.PressKey(Engine::Key::Escape);
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    EXPECT_FALSE(runner.Platform().QuitRequested());
    runner.PressKey(Engine::Key::Escape);
    EXPECT_TRUE(runner.Platform().QuitRequested());
}

TEST_F(Screens, TheBackButtonShowsOnlyAwayFromHome) {
    Engine::Object* o = Make("back");
    o->AddComponent<Engine::Image>();
    auto* button = o->AddComponent<Engine::Button>();
    auto* back = o->AddComponent<Tolvik::ScreenBackButton>();
    back->fadeDuration = 0.2f;
    Frames();
    // The test adds no alpha group of its own, so the back button component must supply one. It
    // starts at 0 because the home screen is showing.
    auto* group = o->GetComponent<Engine::AlphaGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha(), 0);
    manager->Show("pack");
    RunFor(0.25f);
    EXPECT_EQ(group->Alpha(), 1);
    manager->Show("level");
    RunFor(0.25f);
    EXPECT_EQ(group->Alpha(), 1);
    button->Press();
    EXPECT_EQ(manager->CurrentScreenId(), "pack");
    button->Press();
    EXPECT_EQ(manager->CurrentScreenId(), "main");
    RunFor(0.25f);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(Screens, TheFadedOutBackButtonLetsTapsThroughToWhatIsUnderIt) {
    // Both buttons cover the same 200 by 200 square in the middle. The back button is made second
    // and so lies on top, which means a tap reaches the lower one only if the upper one lets it
    // through.
    Engine::Object* under = Make("under");
    under->Rect().Place({0.5f, 0.5f}, {200, 200});
    under->AddComponent<Engine::Image>();
    int underTaps = 0;
    const Engine::Subscription click =
        under->AddComponent<Engine::Button>()->OnClick.Subscribe([&] { ++underTaps; });
    Engine::Object* o = Make("back");
    o->Rect().Place({0.5f, 0.5f}, {200, 200});
    o->AddComponent<Engine::Image>();
    o->AddComponent<Engine::Button>();
    o->AddComponent<Tolvik::ScreenBackButton>()->fadeDuration = 0.2f;
    Frames();

    runner.TapObject(*o);
    EXPECT_EQ(underTaps, 1);
    EXPECT_EQ(manager->CurrentScreenId(), "main");

    manager->Show("pack");
    RunFor(0.25f);
    runner.TapObject(*o);
    EXPECT_EQ(underTaps, 1);
    EXPECT_EQ(manager->CurrentScreenId(), "main");  // the button went back

    // Going home starts the fade, and 0.25 s is enough to finish it. After that the button has to
    // let taps pass again as it did at the start.
    RunFor(0.25f);
    runner.TapObject(*o);
    EXPECT_EQ(underTaps, 2);
}

TEST_F(Screens, SafeAreaInsetsMoveTheScreensEdges) {
    // The area is given from the top: it begins 100 below the upper edge and is 1920 - 100 - 50 =
    // 1770 high, leaving 50 free below. With y pointing up, the screen's lower edge is therefore
    // at 50 and its upper edge at 1820.
    runner.Platform().SetSafeArea({0, 100, 1080, 1920 - 100 - 50});
    Tolvik::Screen* s = ScreenOf("main");
    s->AdjustScreen();
    Engine::Vector2 corners[4];
    s->RectT()->GetWorldCorners(corners);
    // The canvas scale is 1 at the reference size: world units are pixels, y up from the bottom.
    EXPECT_NEAR(corners[0].y, 50, 0.01f);
    EXPECT_NEAR(corners[1].y, 1920 - 100, 0.01f);
    EXPECT_NEAR(corners[0].x, 0, 0.01f);
    EXPECT_NEAR(corners[2].x, 1080, 0.01f);
}

}  // namespace

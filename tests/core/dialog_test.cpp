/*
 * Drives the popup, the loading overlay, the exit question and the back key through taps and key
 * presses. Each callback adds a letter to _trace, so one string shows which handlers ran and in
 * what order. A "b" or "p" means that the key or the tap got through to the screen underneath, so
 * their absence shows that a dialog held it back.
 */
#include "core/dialog_test.h"

#include <fstream>

#include "core/text/localization_manager.h"
#include "core/ui/exit_question.h"
#include "core/ui/loading_ui_controller.h"
#include "core/ui/popup_ui_controller.h"
#include "platform/audio/speaker.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"

namespace ostrela {

void DialogTest::LoadDialogs() {
    // The dialogs follow the screen in the canvas, so that they lie over it and get the presses
    // first.
    LoadScene(R"(<Node prefab="Prefab/UI/Camera"/>
                 <Node prefab="Prefab/UI/Canvas">
                     <Node id="Screen" stretch="Both"><Button/></Node>
                     <Node prefab="Prefab/Scene/Dialogs"/>
                 </Node>)");
    AudioManager::GetSharedInstance().RegisterSoundTable(Node::Create("Hero"));
    Find("#Screen").Get<Button>().clicked.Add(Trace('p'));
    // Registered first, this handler lies at the bottom of the stack, where the back key runs it
    // without removing it.
    BackKey().SetBackButtonEvent(Trace('b'));
}

Callback<> DialogTest::Trace(char letter) {
    // Bound to the screen's node, so LoadDialogs must have loaded the scene before.
    return {&Find("#Screen"), [this, letter] { _trace += letter; }};
}

void DialogTest::TapCorner() {
    // The corner lies off the popup's buttons but on the button that fills the screen.
    Press(Vec2(5, 5));
    Release();
}

namespace {

TEST_F(DialogTest, TheBackKeyPopsEveryHandlerButTheLastAndCanBeSwitchedOff) {
    LoadDialogs();
    BackKey().SetBackButtonEvent(Trace('1'));
    BackKey().SetBackButtonEvent(Trace('2'));
    // The press while switched off must neither run nor pop a handler. The four that follow then
    // run 2, 1, b and b, and after the clearing not even the last one answers.
    BackKey()._isEnabled = false;
    Back();
    BackKey()._isEnabled = true;
    Run("back\nback\nback\nback");
    BackKey().ClearBackButtonEvent();
    Back();
    EXPECT_EQ(_trace, "21bb");
}

TEST_F(DialogTest, EachAnswerToThePopupRunsItsCallbackClosesItAndFreesTheBackKey) {
    struct Case {
        bool canCancel;
        std::string answer;
        const char* trace;
    };
    // After the answer come one back key and one tap, so "bp" ends each trace. The back key counts
    // as cancelling a question, but closes a notice without running its callback.
    const Case cases[] = {
        {true, fmt::format("tap {}", kOk), "obp"},
        {true, fmt::format("tap {}", kCancel), "cbp"},
        {true, "back", "cbp"},
        {false, fmt::format("tap {}", kOk), "obp"},
        {false, "back", "bp"},
    };
    LoadDialogs();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer);
        _trace.clear();
        if (test.canCancel) {
            Popup().SetOnSelectPopupUI("Title", "Question", Trace('o'), Trace('c'));
        } else {
            Popup().SetOnOkPopupUI("Title", "Notice", Trace('o'));
        }
        Wait(0.5f);
        // The popup is still open, so this tap must not leave a "p" at the front of the trace.
        TapCorner();
        EXPECT_EQ(IsShown(kCancel), test.canCancel);
        // OK moves aside for the cancel button and stands in the middle when it is alone.
        EXPECT_EQ(Find(kOk).localPosition(), Vec3(test.canCancel ? 146 : 0, -131, 0));

        Run(test.answer);
        EXPECT_FALSE(IsShown(kPopup));
        EXPECT_TRUE(AudioManager::GetSharedInstance().GetAudioSource("Button").isPlaying());
        Back();
        TapCorner();
        EXPECT_EQ(_trace, test.trace);
    }
    // Three of the five cases press a button; the two answered by the back key do not log this
    // line.
    EXPECT_EQ(_log.Count("Removing the back handler of PopupUIController"), 3) << "one for each button pressed";
}

TEST_F(DialogTest, TheLoadingOverlayTakesThePressesWhileItIsUp) {
    LoadDialogs();
    LoadingOverlay().SetOnOffLoadingUI(true);
    TapCorner();
    EXPECT_EQ(_trace, "");
    LoadingOverlay().SetOnOffLoadingUI(false);
    TapCorner();
    EXPECT_EQ(_trace, "p");
}

// As a screen asks that passes the answers straight on.
void PauseAndAsk() {
    ExitQuestion& question = *ExitQuestion::_sharedInstance;
    question.PauseAndAsk({&question, &ExitQuestion::GoToMainOkButtonEvent},
                         {&question, &ExitQuestion::TimeTrialPauseCancelEvent});
}

TEST_F(DialogTest, TheExitQuestionHoldsTimeUntilItIsCancelled) {
    LoadDialogs();
    PauseAndAsk();
    // The second question must not stack another back handler, or the back key after the single
    // cancel would miss the screen's.
    PauseAndAsk();
    EXPECT_EQ(Time::Scale(), 0);
    Tap(kCancel);
    EXPECT_EQ(Time::Scale(), 1);
    Back();
    EXPECT_EQ(_trace, "b") << "asking twice left a handler behind";

    // Time already stands still, as under a pause menu. Ask does not pause by itself, so
    // cancelling must not set time going again.
    Time::SetScale(0);
    ExitQuestion& question = *ExitQuestion::_sharedInstance;
    question.Ask({&question, &ExitQuestion::GoToMainOkButtonEvent});
    Tap(kCancel);
    EXPECT_EQ(Time::Scale(), 0) << "the pause menu is still open";
}

TEST_F(DialogTest, OnceLeavingIsConfirmedNothingStopsTheReload) {
    WriteAsset("Scene/GameScene.xml", "<Scene/>");
    LoadDialogs();
    PauseAndAsk();
    Tap(kOk);
    EXPECT_TRUE(IsShown("LoadingUIController"));

    PauseAndAsk();
    EXPECT_FALSE(IsShown(kPopup));
    // Switches the key on by force, so that the empty trace below does not merely come from a
    // disabled key.
    BackKey()._isEnabled = true;
    Back();
    WaitFor("the reload", [] { return Scenes::Current() == "GameScene"; });
    EXPECT_EQ(_trace, "");
    // The question had stopped time, and the reloaded scene must not begin frozen.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DialogTest, ThePlayerIsToldOnceOfADamagedSavedGame) {
    ExpectErrorsInLog();
    // One short run creates the data directory and the database; the file is overwritten only
    // after Quit, when the engine no longer uses it.
    engine();
    Quit();
    std::ofstream(options().engine.dataDirectory + "/settings.db") << std::string(4096, 'x');
    LoadDialogs();
    EXPECT_EQ(TextOf("PopupUIController._scriptText"), Localized("POPUP_STORAGE_DAMAGED"));
    Tap(kOk);
    // Loading the same scene again must not bring the notice back.
    LoadDialogs();
    EXPECT_FALSE(IsShown(kPopup));
}

}  // namespace
}  // namespace ostrela

/*
 * Walks through the lobby, a run and a time trial once per language, and inspects the texts and
 * buttons on each screen reached. Inspect gathers the shown widgets from the scene tree, judges
 * them with the helpers above the class, and passes faults to Tell, which keeps the list of those
 * already told. The language is stored in the constructor, before a test launches the game. Each
 * test leads the game to a screen and waits for it to settle before it inspects.
 */
#include <set>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "lobby/chest_test.h"
#include "lobby/dungeon/instant_dungeon_select_ui_controller.h"
#include "platform/engine.h"
#include "platform/scene/scene_tree.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

// The range at the end of the file excludes its upper bound, so the codes run from 0 to 14.
constexpr int kLanguageCount = 15;
// The least size at which a player can read a label on a phone.
constexpr float kReadableSize = 20;
constexpr float kTouchTarget = 72;

// Whether some widget above the node cuts off what lies outside it, as a scrolling list does.
bool IsClipped(const Node& node) {
    // Starts at the parent: a widget that clips its own children does not count as clipped itself.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        for (const auto& component : above->components()) {
            const auto* widget = dynamic_cast<const Widget*>(component.get());
            if (widget && widget->clips()) return true;
        }
    }
    return false;
}

Box WorldBox(const Node& node, const Box& box) {
    const Vec3 low = TransformPoint(node.worldMatrix(), {box.low, 0});
    const Vec3 high = TransformPoint(node.worldMatrix(), {box.high, 0});
    // Two opposite corners are enough for a node that is not rotated. Taking the minimum and
    // maximum puts them in order again if a negative scale has swapped them.
    return {glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
}

// Whether the node is one of the labels that hang over creatures in the world, which may stand at the screen's edge.
bool FollowsTheWorld(const Node& node) {
    // Starts at the node itself, so the panel counts as well as what hangs below it.
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name() == "DynamicPanel") return true;
    }
    return false;
}

// A text that lies partly off the screen is cut off; one wholly off it is parked there, as the closed settings panel
// is.
bool IsCutOffByTheScreen(const Text& text) {
    const Canvas& canvas = Canvas::Of(text.node());
    if (!canvas.isOnScreen() || IsClipped(text.node()) || FollowsTheWorld(text.node())) return false;
    const Box screen = WorldBox(canvas.node(), canvas.rect().box());
    const Box drawn = WorldBox(text.node(), text.rect().box());
    const Box seen = drawn.Within(screen);
    // On a screen from 0 to 720, a text from 700 to 760 is seen from 700 to 720, which differs
    // from its box, so it is cut off. One from 800 to 900 leaves nothing to see and passes as
    // parked.
    return !seen.isEmpty() && seen != drawn;
}

// Every component of type T on a shown interface node.
template <class T>
void CollectShown(const Node& node, std::vector<const T*>& found) {
    // A hidden node ends the walk for its whole branch.
    if (!node.isShown()) return;
    const T* component = node.TryGet<T>();
    if (component && component->isActive() && node.layer() == Layer::Interface) found.push_back(component);
    for (const auto& child : node.children()) CollectShown(*child, found);
}

// A finger needs a target at least this wide and tall, measured from its centre.
bool IsLargeEnoughToTouch(const Button& button) {
    // Half of 72 less a hair, 35.99, so that a button of exactly the required size does not fail
    // at its very edge.
    constexpr float kHalfTarget = kTouchTarget / 2 - 0.01f;
    const Vec2 centre(TransformPoint(button.node().worldMatrix(), {button.rect().box().centre(), 0}));
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // Asks the button itself whether it covers the point, instead of measuring its box. If it
        // reaches 50 to each side but only 30 up and down, it fails at the upper point.
        if (!button.Covers(centre + way * kHalfTarget)) return false;
    }
    return true;
}

// Walks the screens a player sees most in one language, and inspects each as it stands.
class LanguagesTest : public ChestTest, public testing::WithParamInterface<int> {
protected:
    static constexpr std::string_view kShopTab = "GameUIController._menuTabButton[1]";
    static constexpr std::string_view kEquipmentTab = "GameUIController._menuTabButton[0]";

    // Written before any launch, so that the game starts in the tested language. The 0 lets the
    // first test meet the daily offer; the other tests overwrite it.
    LanguagesTest() {
        store().SetInt("SelectedLanguageCode", GetParam());
        store().SetInt(StoredKey::kIsFirstPurchase, 0);
    }

    // Holds every text shown to its box and every button to a finger's size. A fault is told once, at the first
    // screen that shows it, however many screens show the same label.
    void Inspect(std::string_view screen) {
        // The pointers are gathered anew for each inspection and used before the scene can change.
        std::vector<const Text*> texts;
        std::vector<const Button*> buttons;
        for (const auto& top : engine().tree().topNodes()) {
            CollectShown(*top, texts);
            CollectShown(*top, buttons);
        }
        // Without any text the loop below would pass without having checked a thing.
        EXPECT_FALSE(texts.empty()) << screen;
        for (const Text* text : texts) {
            if (text->text().empty()) continue;
            // The words are part of the key, so a label that later says something else is judged
            // as a new one.
            const std::string where = fmt::format("{} says \"{}\"", text->node().Path(), text->text());
            Tell(screen, where, FaultOf(*text));
        }
        for (const Button* button : buttons) {
            if (!IsLargeEnoughToTouch(*button))
                Tell(screen, button->node().Path(), ", too small a target for a finger");
        }
    }

    void Tell(std::string_view screen, const std::string& where, const std::string& fault) {
        // The key is entered only along with a fault, so a label that was fine on one screen can
        // still be told on a later one.
        if (!fault.empty() && _told.insert(where).second) ADD_FAILURE() << screen << ": " << where << fault;
    }

    static std::string FaultOf(const Text& text) {
        const Text::Outcome outcome = text.outcome();
        std::string fault;
        if (outcome.missingGlyphCount > 0) fault += fmt::format(", without {} glyphs", outcome.missingGlyphCount);
        if (outcome.overflows) fault += ", too long for its box";
        // A label designed smaller than 20 is held to its own size: one of 16 may not shrink at
        // all, while one of 32 may shrink to 20.
        if (outcome.size < std::min(kReadableSize, text.size())) fault += fmt::format(", shrunk to {}", outcome.size);
        if (IsCutOffByTheScreen(text)) fault += ", cut off by the screen's edge";
        return fault;
    }

    std::set<std::string> _told;

    // Has to start from the lobby and ends there again, so visits can follow one another.
    void Visit(std::string_view screen, std::string_view opener) {
        Open(opener);
        Inspect(screen);
        Back();
        Wait(1);
    }
};

TEST_P(LanguagesTest, EveryLobbyScreenFitsItsTexts) {
    Launch();
    ASSERT_TRUE(IsShown(kOffer));
    Inspect("daily offer");
    Back();
    Wait(1);
    Inspect("lobby");

    Open(kSettingsButton);
    Inspect("settings");
    // The same button closes the settings panel.
    Open(kSettingsButton);
    Visit("the time trial's lock", kTimeTrial);
    Visit("ticket shop", "GameUIController._masterTicketButton");
    Visit("quests", "GameUIController._questButton");
    Visit("equipment", kEquipmentTab);
    Visit("character", kCharacterTab);
    // With no screen open, the back key brings up the question to quit.
    Back();
    Wait(0.5f);
    ASSERT_TRUE(PopupSays("POPUP_ANDROID_QUIT_TEXT"));
    Inspect("the question to quit");
    Back();

    // Its texts are English in every language.
    Find("InstantDungeonSelectUIController").Get<InstantDungeonSelectUIController>().SetOnOffInstantDungeonUI(true);
    Wait(1);
    for (const std::string_view title : {"RIVER OF FLAME", "TEST RIVER OF FLAME"}) {
        // The first title is already showing; the second lies one step to the right.
        if (title != "RIVER OF FLAME") Open("InstantDungeonSelectUIController._rightButton");
        Inspect(title);
        EXPECT_EQ(TextOf("InstantDungeonSelectUIController._titleText"), title);
        for (const int page : {0, 1}) {
            EXPECT_EQ(TextOf(fmt::format("InstantDungeonSelectUIController._tapToStartButton[{}]", page)),
                      "TAP TO ENTER");
        }
    }
    Open("InstantDungeonSelectUIController._backButton");

    Open(kShopTab);
    Inspect("chest shop");
    Open("MarketUIController._chestSelectButton[2]");
    Inspect("a bundle");
    Tap("MarketUIController._buyButton");
    Wait(1.5f);
    Tap("MarketUIController._chestAnchor[2]/Chest0");
    Until("OpenChestUIController._gachaEquipmentInfoUI");
    Wait(1);
    Inspect("a chest's piece");
}

TEST_P(LanguagesTest, EveryScreenOfARunFitsItsTexts) {
    // One point short of the requirement, so that the first kill brings the level-up screen.
    store().SetInt("PlayerExp_lowBits", static_cast<int>(Constants::_requiredExp[1] - 1));
    store().SetInt(StoredKey::kIsFirstPurchase, 1);
    StartRun();
    Inspect("the run");
    Back();
    Wait(1);
    Inspect("the pause");
    Tap("QuestUIController._goToMainButton");
    Wait(0.5f);
    ASSERT_TRUE(IsShown("PopupUIController"));
    Inspect("the question to leave");
    // Declines to leave, which returns to the pause, and the run is then resumed.
    Back();
    Wait(0.5f);
    Tap("QuestUIController._resumeButton");
    Wait(0.5f);

    _pilot.Launch(Aim::Fatality);
    Until("LevelUpUIController");
    Wait(0.5f);
    Inspect("level-up");
    Tap("LevelUpUIController._getRewardButton");

    // The miss ends the run; the record, the chests and the result follow in that order.
    _pilot.Jump(Aim::Miss);
    Until("MyRecordUIController");
    Wait(1);
    Inspect("record");
    Until("OpenChestUIController._tapPrompt");
    Inspect("the run's chests");
    TapOverlayChest();
    Until("GameOverUIController");
    Wait(1);
    Inspect("result");
}

TEST_P(LanguagesTest, EveryScreenOfATimeTrialFitsItsTexts) {
    store().SetInt(StoredKey::kIsFirstPurchase, 1);
    {
        // Set up before the lobby opens and gone at the end of the block, so the stub serves the
        // ranking and not the screens after it.
        StubServer server(options());
        server.AnswerWithData(
            R"({"my_rank":"2","rank_size":"40","ranks":[{"rank":"1","nickname":"Rival","score":"912.5"},
                                  {"rank":"2","nickname":"189E-BDB7","score":"88.25"}]})",
            {{"Set-Cookie", "auth=1"}});
        OpenLobby(GameMode::TimeTrial);
        Inspect("the time trial's lobby");
        Tap("GameUIController._timeTrialRankButton");
        Until("TimeTrialRankUIController._rankingItem");
        Wait(0.5f);
        Inspect("ranking");
        Back();
        Wait(1);
    }
    Visit("season rewards", "GameUIController._timeTrialRewardButton");

    Tap(kTimeTrial);
    _pilot.WaitForTurn();
    Inspect("a time trial");
    _pilot.Jump(Aim::Miss);
    Until("MyRecordUIController._timeTrialGemRewardUI");
    Wait(1);
    Inspect("the time trial's record");
    // This screen comes between the record and the slot machine and has to be closed first.
    Until("ServiceScreen._closeButton");
    Tap("ServiceScreen._closeButton");
    Until("TimeTrialSlotUIController._spinButton");
    Wait(1);
    Inspect("slot machine");
    Tap("TimeTrialSlotUIController._spinButton");
    Until("TimeTrialSlotUIController._selectedImage[2]");
    Wait(2);
    Inspect("a spin's end");
}

// Names each run after its language code, so a failure shows the language; the names must differ
// from one another.
INSTANTIATE_TEST_SUITE_P(, LanguagesTest, testing::Range(0, kLanguageCount), [](const auto& info) {
    return std::string(LocalizationManager::LocalIndexToLocalCode(info.param));
});

}  // namespace
}  // namespace ostrela

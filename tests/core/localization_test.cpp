/*
 * Each test prepares a locale, a stored language or a scene written as markup, and then reads back
 * the text, font and colour that the nodes ended up with. Between them they follow a string from
 * the choice of its table, through the lookup by id, to the label that shows it. A lookup that
 * fails is seen in the log as well as in the label, so some checks count messages.
 */
#include "core/constants.h"
#include "core/text/localization_manager.h"
#include "core/text/plug_in_manager.h"
#include "core/ui/chest_contents_line.h"
#include "platform/base/enum_names.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace ostrela {
namespace {

using LocalizationTest = SandboxTest;

TEST_F(LocalizationTest, TheDevicesLanguageChoosesItsTable) {
    // The region decides between the Chinese tables, written with a hyphen or an underscore. A
    // bare "zh", a language with no table of its own such as "DE", and an empty locale all end at
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko"},    {"ja", "jp"}, {"zh_CN", "ch"}, {"zh_TW", "tw"}, {"zh-HK", "tw"}, {"zh", "en"},
        {"pt-BR", "br"}, {"in", "id"}, {"ms", "my"},    {"DE", "en"},    {"", "en"}};
    LoadScene("<Node><PlugInManager/></Node>");
    for (const auto& [locale, table] : cases) {
        // The locale changes after the scene has loaded, so the language code has to be read from
        // the device on each call, not kept from the start.
        engine().config().device.locale = locale;
        const int index = LocalizationManager::LocalCodeToLocalIndex(PlugInManager::_sharedInstance->GetLanguageCode());
        EXPECT_EQ(LocalizationManager::LocalIndexToLocalCode(index), table) << locale;
    }
}

TEST_F(LocalizationTest, LabelsFillThemselvesInTheStoredLanguageAndAMissingIdChangesNothing) {
    ExpectErrorsInLog();
    WriteAsset("LocalizationXML/local_ko.xml", "<text><Ostrela><HELLO>안녕</HELLO></Ostrela></text>");
    // Index 1 picks the table local_ko.xml, written just above. Both must be in place before the
    // scene loads, because the labels are checked right after it.
    store().SetInt("SelectedLanguageCode", 1);
    LoadScene(R"(<Node prefab="Prefab/UI/Canvas">
                     <Node id="Plain" prefab="Prefab/UI/Label" label="HELLO"/>
                     <Node id="Fixed" prefab="Prefab/UI/Label" label="HELLO">
                         <TextLocalizationController _isFixedFont="true"/>
                     </Node>
                     <Node id="Missing" name="Title" prefab="Prefab/UI/Label" label="NOPE"><Text text="kept"/></Node>
                     <Node id="Empty" name="Gold" prefab="Prefab/UI/Label"><Text text="12"/></Node>
                     <Node id="Filled" prefab="Prefab/UI/Label">
                         <TextLocalizationController _isDefaultSet="false"/>
                     </Node>
                 </Node>)");
    EXPECT_EQ(TextOf("#Plain"), "안녕");
    EXPECT_EQ(TextOf("#Fixed"), "안녕");
    EXPECT_EQ(Find("#Plain").Get<Text>().font(), "UI/Font/GodoB");
    EXPECT_NE(Find("#Fixed").Get<Text>().font(), "UI/Font/GodoB");
    EXPECT_EQ(TextOf("#Missing"), "kept");
    // The message joins the id and the node's name with nothing between them: NOPE and Title here,
    // and the name Gold alone where the id is empty.
    EXPECT_EQ(_log.Count("ID does not exist. : NOPETitle"), 1);

    // An empty id is looked up like any other; a label that code fills says so, and only takes the font.
    EXPECT_EQ(TextOf("#Empty"), "12");
    EXPECT_NE(Find("#Empty").Get<Text>().font(), "UI/Font/GodoB");
    EXPECT_EQ(_log.Count("ID does not exist. : Gold"), 1);
    EXPECT_EQ(Find("#Filled").Get<Text>().font(), "UI/Font/GodoB");
    EXPECT_EQ(_log.errorCount(), 2);
}

TEST_F(LocalizationTest, EnglishHasEveryStringThatTheConstantsName) {
    engine();
    const std::span<const std::string_view> tables[] = {Constants::_statStringKey, Constants::_rarityStringKey,
                                                        Constants::_monsterTypeKey, Constants::_shrineNameKey,
                                                        Constants::_tutorialScript};
    for (const auto table : tables) {
        for (const std::string_view id : table) EXPECT_NE(Localized(id), "") << id;
    }
    for (const std::string_view key : Constants::_monsterNameKey) {
        // Each monster has a name for each theme, found by the key with the theme's index
        // appended: a key K needs both K0 and K1.
        for (const BackgroundTheme theme : EnumValues<BackgroundTheme>())
            EXPECT_NE(Localized(fmt::format("{}{}", key, Index(theme))), "") << key;
    }
}

TEST_F(LocalizationTest, AChestsContentsAreNamedAndLinedUp) {
    std::string texts;
    for (const char* name : {"ChestText", "ChanceForText", "BottomRarityText", "SwungDashText", "TopRarityText"}) {
        // The labels start with a tilde and leave their text to code, so any other text below was
        // written by ShowChestContents.
        texts += fmt::format(R"(<Node name="{}" prefab="Prefab/UI/Label" pivot="Left"><Text text="~"/>{}</Node>)", name,
                             R"(<TextLocalizationController _isDefaultSet="false"/>)");
    }
    LoadScene(fmt::format(R"(<Node id="Line" prefab="Prefab/UI/Canvas">{}</Node>)", texts));
    const auto text = [this](const char* name) -> Text& { return Find("#Line").Get<Text>(name); };

    ShowChestContents(Find("#Line"), ChestType::Epic, 2);
    EXPECT_EQ(text("ChestText").text(), "Epic Chest x2");
    EXPECT_EQ(text("BottomRarityText").text(), "[Magic]");
    EXPECT_EQ(text("TopRarityText").color(), Constants::_rarityColor[Index(Rarity::Legendary)]);
    // With the pivot at the left, a label's x is where its text begins. The last label therefore
    // stands behind the widths of the three before it and 30 units of gaps; ChestText is not part
    // of the sum.
    const float widths = text("ChanceForText").preferredWidth() + text("BottomRarityText").preferredWidth() +
                         text("SwungDashText").preferredWidth();
    EXPECT_NEAR(text("TopRarityText").rect().anchoredPosition().x, widths + 30, 0.01f);
}

}  // namespace
}  // namespace ostrela

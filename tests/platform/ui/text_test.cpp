/*
 * Checks how a text is measured, fitted into its box and matched with glyphs, through the numbers
 * that it reports and without drawing it. Load builds one hidden text node from a size and
 * attributes and returns its Text. Results are read straight after loading or SetText, with no
 * frame in between, so they have to be up to date at once.
 */
#include "platform/ui/text.h"

#include "platform/ui/interface_test.h"

namespace ostrela {
namespace {

class TextTest : public InterfaceTest {
protected:
    Text& Load(std::string_view size, std::string_view attributes) {
        LoadCanvas(fmt::format(R"(<Node id="text" size="{}" shown="false"><Text {}/></Node>)", size, attributes));
        return Get<Text>("#text");
    }
};

TEST_F(TextTest, TheWidthIsRightAtOnceAndTheSameInEveryWindow) {
    Text& text = Load("10", R"(fit="Overflow" size="20" text="HHHH")");
    const float width = text.preferredWidth();
    EXPECT_NEAR(width, 56, 8);

    engine().config().screenSize = {1080, 2400};
    Step();
    text.SetText("HHHHHHHH\nHH");
    // The widest line counts: eight letters against four, not all ten. Doubling the size then
    // makes it four times the first width.
    EXPECT_NEAR(text.preferredWidth(), width * 2, 0.1f);
    text.SetSize(40);
    EXPECT_NEAR(text.preferredWidth(), width * 4, 0.1f);
    text.SetText("");
    EXPECT_EQ(text.preferredWidth(), 0);
}

TEST_F(TextTest, ALongTextWrapsOrShrinksIntoItsBoxOrSaysThatItCannot) {
    const struct {
        const char* fit;
        const char* text;
        int lineCount;
        bool shrinks;
        bool overflows;
    } cases[] = {
        {"Shrink", "Short", 1, false, false},
        {"Shrink", "Somewhat longer than that", 1, true, false},
        {"Shrink", "Far longer than any shrinking could ever make up for", 1, true, true},
        {"Wrap", "Somewhat longer than that", 2, false, false},
        {"Wrap", "Ausrüstungsgegenstände", 1, true, false},
        {"Wrap", "モンスターの真上に着地しよう", 2, false, false},
        {"Wrap", "กระโดดลงบนตัวมอนสเตอร์", 2, false, false},
    };
    for (const auto& [fit, words, lineCount, shrinks, overflows] : cases) {
        SCOPED_TRACE(words);
        const Text& text = Load("220 60", fmt::format(R"(size="24" fit="{}" text="{}")", fit, words));
        EXPECT_EQ(text.outcome().lineCount, lineCount);
        // Shrinking shows in the size used, and preferredWidth is that of the fitted text: it
        // passes the box's 220 only where even the smallest size overflows.
        EXPECT_EQ(text.outcome().size < 24, shrinks);
        EXPECT_EQ(text.outcome().overflows, overflows);
        EXPECT_EQ(text.preferredWidth() > 220, overflows);
    }
}

TEST_F(TextTest, EveryScriptFindsAFaceAndOnlyTrulyMissingGlyphsAreCounted) {
    Text& text = Load("10", R"(fit="Overflow")");
    text.SetText("Straße Русский Tiếng Việt 한국어 日本語 简体 繁體 ภาษาไทย");
    EXPECT_EQ(text.outcome().missingGlyphCount, 0);
    text.SetText("a\U0010FFF0");
    EXPECT_EQ(text.outcome().missingGlyphCount, 1);
}

TEST_F(TextTest, AStrangersNicknameIsNeitherMarkupNorAHazard) {
    Text& text = Load("10", R"(fit="Overflow" text="x")");
    const float plainWidth = text.preferredWidth();
    // The tags must show as letters, and broken UTF-8 or a zero byte must neither end the text nor
    // vanish, so each name is wider than two x's. The third needs its length given, or the view
    // would end at the zero.
    for (const std::string_view name : {std::string_view("<b>x</b>"), {"x\xff\xc3x"}, {"x\0x", 3}}) {
        text.SetText(name);
        EXPECT_GT(text.preferredWidth(), plainWidth * 2);
    }
}

}  // namespace
}  // namespace ostrela

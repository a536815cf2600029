/*
 * Presses the buttons of the ServerTest scene by their place on the screen and reads the answers
 * from the log. PressButton turns a row and column into a window position and waits on both sides
 * of the press, so an answer has to be logged within the second wait.
 */
#include <filesystem>

#include "support/game_test.h"
#include "support/stub_server.h"

namespace ostrela {
namespace {

class DeveloperScreenTest : public GameTest {
protected:
    DeveloperScreenTest() { options().firstScene = "ServerTest"; }

    // At the middle of that place in the grid.
    void PressButton(int row, int column) {
        Wait(0.1f);
        // Rows count downwards from the top while window y grows upwards: row 3, column 2 is at x
        // 330, 310 below the top.
        Press(Vec2(70 + 130 * column, options().engine.screenSize.y - 40 - 90 * row));
        Release();
        Wait(0.1f);
    }
};

TEST_F(DeveloperScreenTest, EveryButtonIsAnsweredByAServerOfItsOwn) {
    const struct {
        int row;
        int column;
        const char* answer;
    } buttons[] = {
        {0, 0, R"(Test ) received! : {"code":0)"},
        {1, 0, R"(Authorized ) received! : {"code":0)"},
        {2, 0, R"(SaveV2 ) received! : {"code":0)"},
        {3, 0, R"(AwakeTimeattack ) received! : {"code":0)"},
        {3, 1, R"(AddTimeattackRank ) received! : {"code":0)"},
        {3, 2, R"("my_rank":1)"},
        {4, 0, R"("mails":[])"},
        {4, 1, "protocol error message : NoSuchMail"},
    };
    for (const auto& [row, column, answer] : buttons) {
        PressButton(row, column);
        // Counts over the whole log so far, so no other button may bring up the same text.
        EXPECT_EQ(_log.Count(answer), 1) << answer;
    }
    EXPECT_FALSE(std::filesystem::exists(options().engine.dataDirectory + "/server.db"));
}

TEST_F(DeveloperScreenTest, FetchesOnlyWebLinks) {
    StubServer files(options());
    files.AnswerWith({"<weapons/>"});
    StubServer server(options());
    const std::string localFile = options().engine.assetDirectories.back() + "/Scene/ServerTest.xml";
    server.AnswerWithData(fmt::format(R"({{"xml":{{"armor":"file://{}","weapon":"{}"}}}})", localFile, files.url()));
    PressButton(2, 0);
    EXPECT_EQ(_log.Count("<weapons/>"), 1);
    // The web link's content in the log shows that the links were handled, so the missing scene
    // text means that the file link was not followed.
    EXPECT_EQ(_log.Count("<Scene>"), 0);
}

}  // namespace
}  // namespace ostrela

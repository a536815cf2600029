#pragma once

#include <optional>
#include <string>

#include "platform/base/setting.h"
#include "platform/scene/callback.h"
#include "platform/scene/component.h"

namespace ostrela {

// The developer's screen, opened by `ostrela --scene ServerTest`. Each button sends one message with sample values to
// the test server, and what comes back goes to the debug log. Its node needs an ImmediateGui.
class test : public Component {
public:
    // Gets nothing when the download failed or took too long.
    using OnDownloadXMLCallback = Callback<const std::optional<std::string>&>;

    // The first logs the text. Both fetch only http and https addresses.
    void DownloadXml(const std::string& url);
    void DownloadXml(const std::string& url, OnDownloadXMLCallback callback);

private:
    void OnStart() override { size /= 2; }
    void OnFrame() override;

    bool Button(std::string_view title);
    void NextLine();
    void ResetButtons();

    void SendAuthorization();
    void SendSave();
    void SendScore();
    void AskForRanking();
    void AskForMail();
    void AcceptMail();

    Vec2 begin{10, 10};
    Vec2 size{240, 120};
    Vec2 gap{10, 30};
    int buttonCount = 0;
    int buttonLineCount = 0;
    std::string _hostname = Setting("OSTRELA_TEST_SERVER_URL");
};

}  // namespace ostrela

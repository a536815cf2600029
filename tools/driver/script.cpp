/*
 * Interprets a script line by line, each a command word followed by its arguments. Run cuts off a
 * line, looks its first word up in kCommands and passes the rest on as a Line, whose views point
 * into the script's own text. The first failure ends the script.
 */
#include <map>

#include "driver/autopilot.h"
#include "driver/driver.h"
#include "platform/base/fault.h"
#include "platform/base/text.h"
#include "platform/scene/parse_value.h"
#include "platform/storage/settings_store.h"

namespace ostrela {
namespace {

// One line of a script, after its first word.
struct Line {
    Driver& driver;
    std::string_view rest;
    const std::function<void(const std::string&)>& print;

    std::string_view TakeWord() {
        // From "set Gold 5" this takes "set" and leaves "Gold 5". Without a blank the whole text
        // is the word and nothing is left.
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
};

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

void SetValue(Line line) {
    const std::string_view key = line.TakeWord();
    const std::string_view value = line.rest;
    SettingsStore& store = line.driver.store();
    // The spelling decides the type: "1.5" in quotes is text, 1.5 a float and 15 an integer. The
    // size test keeps a lone quote from counting as both ends.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        store.SetText(key, value.substr(1, value.size() - 2));
    } else if (value.find('.') != value.npos) {
        store.SetFloat(key, Parsed<float>(value));
    } else {
        store.SetInt(key, Parsed<int>(value));
    }
}

void Jump(Line line) {
    // In the order of Autopilot::Aim.
    constexpr std::string_view kAims[] = {"haymaker", "fatality", "normal", "event", "miss"};
    const int count = Parsed<int>(line.TakeWord());
    const int aim = ParseChoice(line.rest.empty() ? "fatality" : line.rest, kAims);
    // The index is cast straight to Aim. A run that ends early does not fail the line.
    Autopilot(line.driver).Jump(static_cast<Autopilot::Aim>(aim), count);
}

const std::map<std::string_view, void (*)(Line)> kCommands = {
    {"set", SetValue},
    {"until", [](Line line) { line.driver.Until(line.rest); }},
    {"tap", [](Line line) { line.driver.Tap(line.rest); }},
    {"back", [](Line line) { line.driver.Back(); }},
    {"jump", Jump},
    {"state", [](Line line) { line.print(DescribeState(line.driver)); }},
    {"show", [](Line line) { line.print(line.driver.Show(line.rest)); }},
    {"shot", [](Line line) { line.driver.Picture().SavePng(std::string(line.rest)); }},
    {"wait", [](Line line) { line.driver.Wait(Parsed<float>(line.rest)); }},
};

}  // namespace

void Driver::Run(std::string_view script, const std::function<void(const std::string&)>& print) {
    // Commands can print without a test, since calling an empty std::function would throw.
    const std::function<void(const std::string&)> printOrDrop = [&print](const std::string& text) {
        if (print) print(text);
    };
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view text = script.substr(0, script.find('\n'));
        // The last line may lack a line break: for "back" the 5 characters asked for are cut to
        // the 4 there are.
        script.remove_prefix(std::min(text.size() + 1, script.size()));
        Line line{*this, Trim(text), printOrDrop};
        // Skipped lines still count, so the number in a message matches the script.
        if (line.rest.empty() || line.rest.starts_with('#')) continue;
        try {
            const auto command = kCommands.find(line.TakeWord());
            if (command == kCommands.end()) throw Fault("there is no such command");
            command->second(line);
        } catch (const std::exception& error) {
            throw Fault("line {}: {}: {}", number, Trim(text), error.what());
        }
    }
}

}  // namespace ostrela

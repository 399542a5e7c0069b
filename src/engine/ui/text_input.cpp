/*
 * Edits a line of UTF-8 text from the keyboard while typing is on and mirrors it in the label.
 * Each frame first settles whether typing goes on, then takes the input, then refreshes the label.
 * Edits pass through SetText, so onChanged comes before onSubmit.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;

void EraseLastCharacter(std::string& utf8) {
    // Continuation bytes look like 10xxxxxx, so popping goes on until a lead byte has gone: "é",
    // stored as C3 A9, loses both bytes.
    while (!utf8.empty()) {
        const bool continuation = (static_cast<unsigned char>(utf8.back()) & 0xc0) == 0x80;
        utf8.pop_back();
        if (!continuation) return;
    }
}

}  // namespace

void TextInput::BindWidget(Binder& settings) {
    Control::BindWidget(settings);
    settings.Value("text", text);
    settings.Value("placeholder", placeholder);
}

void TextInput::CopyFrom(const Component& original) {
    Control::CopyFrom(original);
    text = static_cast<const TextInput&>(original).text;
}

void TextInput::OnFrame() {
    // A press on this field ends typing as well; OnRelease turns it on again if the press ends as
    // a click.
    if (Input::PointerPressed() || Input::KeyPressed("escape") || !interactable) typing = false;
    if (typing) Type();
    ShowText();
}

void TextInput::Type() {
    std::string edited = text + Input::TypedText();
    // Runs after this frame's characters are appended, so it may remove one of those.
    if (Input::KeyPressed("backspace")) EraseLastCharacter(edited);
    SetText(std::move(edited));
    if (!Input::KeyPressed("return")) return;
    typing = false;
    onSubmit.Raise(text);
}

void TextInput::SetText(std::string words) {
    if (words == text) return;
    text = std::move(words);
    ShowText();
    onChanged.Raise(text);
}

void TextInput::ShowText() const {
    Text& label = Self().Require("label").Require<Text>();
    const bool hinting = text.empty() && !typing;
    // The cursor bar goes into the label alone and never into the stored text.
    label.SetText(hinting ? placeholder : typing ? text + "|" : text);
    label.color.a = hinting ? kPlaceholderAlpha : 1;
}

}  // namespace Engine

/*
 * Builds a button per clip from a template and plays the chosen clip together with a vibration
 * pattern. `OnCreate` wires everything; `AddButton` ties a clip to its button, `Play` starts both
 * and locks the buttons until the clip is over, and the pattern keys edit the text that `Play`
 * prefers.
 */
#include "telemetry/haptic_panels/panel_haptic_tester.h"

#include "telemetry/haptic_controller.h"
#include "telemetry/logger.h"

namespace Vorlan {

void Read(const Data& data, ClipNPattern& entry) {
    data.AllowOnly({"audioClip", "hapticPattern"});
    entry = {data.Get<AudioClipPtr>("audioClip"), data.Get<std::string>("hapticPattern")};
}

void PanelHapticTester::Bind(Binder& settings) {
    settings.Required("cNps", cNps);
    settings.Link("buttonTemplate", buttonTemplate);
    settings.Link("inputPattern", inputPattern);
    settings.Links("patternKeys", patternKeys);
    settings.Link("btnErase", btnErase);
}

void PanelHapticTester::OnCreate() {
    audiosrc = FindComponent<AudioSource>();
    for (const ClipNPattern& entry : cNps) AddButton(entry);
    // Hidden only after the clones have been taken from it.
    buttonTemplate->Hide();

    for (const Ref<Button>& key : patternKeys) {
        key->onClick.Subscribe(this, [this, key] { AddCharacterToPattern(Ui::TextOf(key->Self())); });
    }
    btnErase->onClick.Subscribe(this, &PanelHapticTester::EraseCharacterFromPattern);
}

void PanelHapticTester::AddButton(const ClipNPattern& entry) {
    Object& button = buttonTemplate->Clone(&Self());
    button.name = entry.Name();
    button.GetInChildren<Text>()->SetText(entry.Name());
    btns.emplace_back(button.Require<Button>());
    // The entry is captured by copy, so the handler does not depend on the caller's reference.
    btns.back()->onClick.Subscribe(this, [this, entry] { Play(entry); });
}

void PanelHapticTester::Play(const ClipNPattern& entry) {
    constexpr float kRestSeconds = 0.1f;
    const float length = entry.audioClip->Length();
    Logger::Log("name: " + entry.Name());
    Logger::LogFormat("length: {}", length);
    // A 1.5 second clip keeps the buttons disabled for 1.6 seconds, so no other clip can be
    // started over it.
    SetButtonsInteractable(false);
    audiosrc->clip = entry.audioClip;
    audiosrc->Play();

    const std::string& pattern = inputPattern->GetText().empty() ? entry.hapticPattern : inputPattern->GetText();
    Logger::Log("pattern: " + pattern);
    HapticController::GenerateHapticFromPattern(pattern);
    After(length + kRestSeconds, [this] { SetButtonsInteractable(true); });
}

void PanelHapticTester::SetButtonsInteractable(bool interactable) const {
    for (const Ref<Button>& button : btns) button->interactable = interactable;
}

void PanelHapticTester::AddCharacterToPattern(const std::string& character) const {
    inputPattern->SetText(inputPattern->GetText() + character);
}

void PanelHapticTester::EraseCharacterFromPattern() const {
    std::string pattern = inputPattern->GetText();
    // In UTF-8 the bytes after a character's first have the top bits 10. These go first, then the
    // leading byte, so one erase removes a whole character: C3 A9 loses A9, then C3. Empty text
    // stays empty.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!pattern.empty() && continuesCharacter(pattern.back())) pattern.pop_back();
    if (!pattern.empty()) pattern.pop_back();
    inputPattern->SetText(pattern);
}

}  // namespace Vorlan

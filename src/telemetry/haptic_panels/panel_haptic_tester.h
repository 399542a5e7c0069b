#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace Vorlan {

/// A sound, and the vibration pattern to feel with it.
struct ClipNPattern {
    std::string Name() const { return audioClip->name.substr(audioClip->name.rfind('/') + 1); }

    AudioClipPtr audioClip;
    std::string hapticPattern;
};

void Read(const Data& data, ClipNPattern& entry);

/// For developers: a button for each sound, which plays it with its own pattern or with the one typed in.
class PanelHapticTester : public Component {
public:
    void AddCharacterToPattern(const std::string& character) const;
    void EraseCharacterFromPattern() const;

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    void AddButton(const ClipNPattern& entry);
    void Play(const ClipNPattern& entry);
    void SetButtonsInteractable(bool interactable) const;

    std::vector<ClipNPattern> cNps;
    Ref<Object> buttonTemplate;
    Ref<TextInput> inputPattern;
    std::vector<Ref<Button>> patternKeys;  ///< Each types its own label.
    Ref<Button> btnErase;
    std::vector<Ref<Button>> btns;
    Ref<AudioSource> audiosrc;
};

}  // namespace Vorlan

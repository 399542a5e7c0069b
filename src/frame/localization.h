#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

/// Where texts would be translated. The game ships in English only.
class LocalizationManager {
public:
    static LocalizationManager GetInstance() { return {}; }
    static std::string GetString(std::string text) { return text; }
};

struct LocalizationImageSet {
    std::string Name;
    TexturePtr Image;
};

void Read(const Data& data, LocalizationImageSet& set);

/// Gives its object's image the picture for the device's language.
class LocalizationReplacer : public Component {
public:
    void Bind(Binder& settings) override { settings.Required("localizationDatas", localizationDatas); }
    void OnFirstFrame() override;
    void SetData() const;

private:
    Ref<Image> MyImage;  ///< Its own.
    /// For every other language, then for Simplified and for Traditional Chinese.
    std::vector<LocalizationImageSet> localizationDatas;
};

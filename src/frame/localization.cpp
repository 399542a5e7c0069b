/*
 * Puts the picture for the device's language on the object's own image on the first frame.
 */
#include "frame/localization.h"

#include "platform/device.h"

void Read(const Data& data, LocalizationImageSet& set) {
    data.AllowOnly({"Name", "Image"});
    set = {data.Get("Name", set.Name), data.Get<TexturePtr>("Image")};
}

void LocalizationReplacer::OnFirstFrame() {
    MyImage = Self().Require<Image>();
    SetData();
}

void LocalizationReplacer::SetData() const {
    if (localizationDatas.empty() || !MyImage) return;
    const std::string language = Platform::Device::Language();
    const std::size_t index = language == "ChineseSimplified" ? 1 : language == "ChineseTraditional" ? 2 : 0;
    // A list too short for the language falls back to its first entry: with two entries, index 2
    // becomes 0.
    MyImage->sprite = localizationDatas[index < localizationDatas.size() ? index : 0].Image;
}

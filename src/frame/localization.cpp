#include "frame/localization.h"

#include "engine/ui/image.h"
#include "platform/device.h"

void Read(const Data& data, LocalizationImageSet& set) {
    data.AllowOnly({"Name", "Image"});
    set = {data.Get("Name", set.Name), data.Get<TexturePtr>("Image")};
}

void LocalizationReplacer::SetData() const {
    if (localizationDatas.empty()) return;
    const std::string language = Platform::Device::Language();
    const std::size_t index = language == "ChineseSimplified" ? 1 : language == "ChineseTraditional" ? 2 : 0;
    Self().Require<Image>().sprite = localizationDatas[index < localizationDatas.size() ? index : 0].Image;
}

// The window stands for a device: the screen layouts that tell phones from tablets take the phone's at the sizes
// that stand for phones, and the tablet's at the size that stands for one.

#include <gmock/gmock.h>

#include "frame/device_type_manager.h"
#include "support/game/game_test.h"

namespace {

struct Device {
    IVec2 size;
    MobileDeviceType type;
};

class DeviceType : public GameTest, public testing::WithParamInterface<Device> {};

TEST_P(DeviceType, OfTheWindowFollowsItsSize) {
    Start("ItemCollection", {.size = GetParam().size});
    EXPECT_EQ(DeviceTypeManager::GetDeviceTye(), GetParam().type)
        << DeviceTypeManager::DeviceDiagonalSizeInInches() << " inches";
}

INSTANTIATE_TEST_SUITE_P(Windows, DeviceType,
                         testing::Values(Device{{540, 960}, MobileDeviceType::AndroidPhone},
                                         Device{{540, 1200}, MobileDeviceType::AndroidPhone},
                                         Device{{768, 1024}, MobileDeviceType::Tablet}),
                         [](const testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y);
                         });

}  // namespace

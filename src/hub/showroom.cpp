#include "hub/showroom.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "frame/device_type_manager.h"

namespace {

// World heights of a stand's root: a tablet's wider screen shows the stand from nearer its middle.
constexpr float kPhoneStandHeight = -5;
constexpr float kTabletStandHeight = -2.5f;

}  // namespace

void FrameShowroom(float listHeight, const Showroom& room) {
    const float bottom = listHeight - room.behindList;
    const Vec2 free = Screen::Size() - Vec2(0, bottom);
    Camera& camera = *Camera::Main();
    camera.viewport = {Vec2(0, bottom) / Screen::Size(), free / Screen::Size()};
    camera.lens.fieldOfView = std::max(room.across * free.y / free.x, room.up);
}

void PlaceStand(Object& root) {
    Vec3 position = root.Position();
    position.y = DeviceTypeManager::IsTabletOrIpad() ? kTabletStandHeight : kPhoneStandHeight;
    root.SetPosition(position);
}

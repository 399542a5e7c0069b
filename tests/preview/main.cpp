// Takes a picture of one template, for whoever is making it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/driver.h"
#include "support/scratch_folder.h"

namespace {

// In degrees, over the picture's height. The camera and the distance below must use the same
// value, or the subject would no longer fit.
constexpr float kFieldOfView = 30;

/// Adds a camera that has everything shown of `subject` in view.
void Frame(Object& subject, float yaw, float pitch) {
    Bounds bounds = WorldBoundsOf(subject);
    // A subject without extent would give a distance of zero, so a box around the origin stands in
    // for it.
    if (bounds.IsEmpty()) bounds = {-kOne, kOne};
    // The picture is upright, so its width is what limits the subject.
    const float halfWidth = std::tan(Radians(kFieldOfView / 2)) * Screen::Size().x / Screen::Size().y;
    // Half the diagonal is the radius of a ball around the box, so the subject fits from every yaw
    // and pitch. At 540x960 halfWidth is about 0.268 * 0.5625 = 0.151, and a box of 2x2x2 is seen
    // from 1.732 / 0.151, about 11.5 away.
    const float distance = 0.5f * glm::length(bounds.Size()) / halfWidth;

    Object& eye = Spawn(Data::Parse(fmt::format(R"({{"camera": {{"fieldOfView": {}}}}})", kFieldOfView)));
    eye.SetEuler({pitch, yaw, 0});
    // Needs the rotation set above, since Forward() depends on it.
    eye.SetPosition(bounds.Center() - eye.Forward() * distance);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string subject;
    std::string picture;
    std::string size = "540x960";
    float seconds = 0.6f;
    float yaw = 215;
    float pitch = 20;
    CLI::App commandLine("Takes a picture of a template.", "preview");
    commandLine.add_option("template", subject, "A template's name, or a template as JSON")->required();
    commandLine.add_option("picture", picture, "The PNG to write")->required();
    commandLine.add_option("--size", size, "The picture's size (540x960)");
    commandLine.add_option("--wait", seconds, "Seconds of play before the picture");
    commandLine.add_option("--yaw", yaw, "Where the camera looks, if the template has none: 0 sees it from behind");
    commandLine.add_option("--pitch", pitch, "How far that camera looks down");
    // Returns from main on a wrong argument or a call for help, before a driver exists.
    CLI11_PARSE(commandLine, argc, argv);

    // Declared before the driver, so that it is destroyed after it.
    const ScratchFolder folder;
    Playtest::Driver driver({.dataFolder = folder.Path(), .size = App::ParseSize(size)});
    Scenes::SetList({{"Preview", [] {}}});
    driver.Frame();
    // A leading brace marks JSON; anything else is taken as a template's name.
    Object& root = subject.starts_with('{') ? Spawn(Data::Parse(subject)) : Spawn(subject);
    // A template with its own camera keeps it, and --yaw and --pitch then have no effect.
    if (!root.GetInChildren<Camera>()) Frame(root, yaw, pitch);
    driver.Wait(seconds);
    driver.Shot(picture);
    fmt::print("{} triangles\n", driver.Draw().Statistics().triangles);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "preview: {}\n", error.what());
    return 1;
}

#pragma once

#include <functional>
#include <optional>

/// The store's in-app review. It tells whether its calls worked, never what the player did.
namespace Platform::Review {

/// What the service needs to show its dialog.
struct Ticket {};

void RequestFlow(std::function<void(std::optional<Ticket>)> answer);
/// Answers when the dialog has gone.
void LaunchFlow(Ticket ticket, std::function<void(bool succeeded)> answer);

}  // namespace Platform::Review

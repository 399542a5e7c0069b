#pragma once

#include <string>
#include <string_view>

namespace Platform::Links {

/// Hands a web or store link to the system. A link of any other kind is refused with a warning.
bool Open(std::string_view url);
/// The store's page of an application.
std::string StorePage(std::string_view identifier);

}  // namespace Platform::Links

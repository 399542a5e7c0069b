#pragma once

#include "engine/prelude.h"

/// The gate for features that need a recent operating system. No system that this edition runs on is too old.
class OSVersionChecker : public Component {
public:
    static bool OSVersionGreaterOrEqual(std::string_view /*version*/) { return true; }

    void OnEnable() override { Self().Show(); }
};

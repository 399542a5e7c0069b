/*
 * Gives tests an engine in which the frame's components are registered before the test body runs.
 */
#pragma once

#include "frame/components.h"
#include "support/engine_test.h"

class FrameTest : public EngineTest {
protected:
    FrameTest() { RegisterFrameComponents(); }
};

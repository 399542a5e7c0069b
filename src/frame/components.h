#pragma once

/// Makes the frame's sound player, tools, animators and small behaviours known to templates.
void RegisterFrameComponents();

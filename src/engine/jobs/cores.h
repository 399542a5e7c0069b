#pragma once

namespace Engine {

/// Keeps the core that the calling thread runs on for it alone: every other thread of the process is kept to the
/// rest. A software rasteriser's threads and the job threads together outnumber the cores, and where they all had
/// work the game's thread, which sets the pace of a frame, waited for a core of its own. Threads made since the last
/// call may still use every core, so it is called again from time to time. Does nothing where fewer than four cores
/// are to be had, or where the system cannot say which.
void KeepCoreForThisThread();

}  // namespace Engine

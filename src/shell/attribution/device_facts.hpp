#pragma once

namespace lw {

/// How strong the machine is. What cannot be found out is zero.
struct DeviceFacts {
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    int processorCount = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

}  // namespace lw

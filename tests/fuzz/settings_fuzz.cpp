// The optional settings file as any bytes.

#include "fuzz/fuzz_folder.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::ReadSettings(Fuzz::Store("settings.json", Fuzz::Text(data, size)));
    return 0;
}

// The cross-promotion catalogue as any bytes.

#include "ads/cross_promo/ad_entry.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const Vorlan::AdEntry& entry : Vorlan::ParseCatalogue(Fuzz::Text(data, size))) {
        // Whatever the bytes, no entry may leave the parser with a negative weight.
        if (entry.clipWeight < 0) Fuzz::Broken();
        // The results don't matter here; the calls only have to survive any entry.
        entry.EventId(true);
        Vorlan::SetConversionURL(entry.storelink);
    }
    return 0;
}

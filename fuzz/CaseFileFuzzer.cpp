// The case-file reader over arbitrary bytes: ReadGeneralCase, then the writer.
//
// Properties: a text is either read or refused with TInvalidCase (never another
// exception, a crash or a hang); a case that is read writes a text that reads
// back to a case that writes the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = fluvane::GeneralCaseText(fluvane::ReadGeneralCase(text));
    } catch (const fluvane::model::TInvalidCase&) {
        return 0;
    }
    FUZZ_CHECK(fluvane::GeneralCaseText(fluvane::ReadGeneralCase(written)) == written);
    return 0;
}

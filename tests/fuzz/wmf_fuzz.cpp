// Any bytes as a skin picture in our metafile form: played back or refused, never a crash,
// and never a picture larger than a window background.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "platform/wmf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto image = vestrino::RenderWmf(bytes))
        if (image->width() > 1024 || image->height() > 768) std::abort();
    return 0;
}

#pragma once
// Plays back the Windows metafiles our skin maker writes.

#include <QByteArray>
#include <QImage>
#include <optional>

namespace vestrino {

// True when the bytes start like a placeable metafile.
bool LooksLikeWmf(const QByteArray& bytes);

// Draws the metafile at its placeable header's size. Anything outside the records we
// write, any malformed or truncated record, a canvas larger than 1024 x 768 and a file that
// asks for far more drawing than a window background needs give nothing.
std::optional<QImage> RenderWmf(const QByteArray& bytes);

}  // namespace vestrino

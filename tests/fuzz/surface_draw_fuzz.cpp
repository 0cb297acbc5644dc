// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Fuzzes drawing: an arbitrary order stream and recorded calls drawn on a small surface under
// arbitrary model and view matrices, with the matrix and fixed-point helpers on the same values.
//
// Input: an 80-byte header (below), then the order stream. Whatever it holds, nothing may read or
// write outside the buffers, no arithmetic may overflow, and a second identical draw in the
// exclusive-or mix must restore every pixel.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "render/fixed_point.h"
#include "render/matrix.h"
#include "render/segment_data.h"
#include "render/surface.h"

namespace {

struct Header {
  uint8_t width, height;  // the surface: 1..64 by 1..64 pixels
  uint8_t modelAdds;      // bit 0: the model matrix is added after a rotation and a scale
  uint8_t overpaint;      // bit 0: the recorded calls set the overpaint mix
  int32_t model[6];       // M11 M12 M21 M22 M31 M32
  int32_t view[6];
  uint32_t colour;
  int32_t angle;  // 16.16 degrees, for rotateMatrix
  int32_t scale;  // 16.16, for scaleMatrix
  Point probe;    // a device pixel and a point for the conversions
  double real;    // any double, NaN and infinities included, for the conversions
};
static_assert(sizeof(Header) == 80);

Matrix matrixOf(const int32_t v[6]) { return {v[0], v[1], 0, v[2], v[3], 0, v[4], v[5], 1}; }

// Overpaint does not undo itself, so the restore check covers only streams that never set it.
bool setsOverpaint(std::span<const uint8_t> stream) {
  SegmentData parsed;
  appendOrders(parsed, stream);
  for (const Primitive& p : parsed.primitives)
    if (p.kind == PrimitiveKind::Mix && p.value[0] == mixOverpaint) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Header h{};
  std::memcpy(&h, data, std::min(size, sizeof h));
  const std::span<const uint8_t> stream = size > sizeof h
                                              ? std::span<const uint8_t>(data + sizeof h, size - sizeof h)
                                              : std::span<const uint8_t>();

  // The helpers on their own, with every value the header can hold.
  Matrix model = matrixOf(h.model);
  const Matrix view = matrixOf(h.view);
  if (h.modelAdds & 1) {
    Matrix turned = identityMatrix;
    rotateMatrix(turned, h.angle, h.probe);
    scaleMatrix(turned, h.scale, h.scale, h.probe);
    model = combine(turned, model);
  }
  (void)transformPoint(combine(model, view), h.probe);
  (void)fx::truncate(h.real);

  Surface surface(1 + h.width % 64, 1 + h.height % 64);
  surface.setViewMatrix(view);
  (void)surface.deviceToWorld(h.probe);
  surface.setColor(h.colour);
  surface.setModelTransform(identityMatrix);
  surface.setModelTransform(model, TransformMode::Add);

  surface.openSegment(1);
  surface.putData(stream);
  surface.closeSegment();

  // The same points recorded as calls, as texts, stars and sparks are built.
  surface.openSegment(2);
  if (h.overpaint & 1) surface.setMix(mixOverpaint);
  surface.move(h.probe);
  surface.line(h.probe);
  const Point through[] = {{h.model[4], h.model[5]}, {h.view[4], h.view[5]}, h.probe};
  surface.polyLine(through);
  surface.closeSegment();

  const std::vector<uint32_t> before(surface.backBuffer());
  for (int id : {1, 2}) {
    surface.drawSegment(id);
    surface.drawSegment(id);
  }
  if (!setsOverpaint(stream) && !(h.overpaint & 1) && surface.backBuffer() != before) std::abort();
  surface.present();
  return 0;
}

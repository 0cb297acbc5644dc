// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// Turns parsed segment primitives into QPainter polylines and ellipses and draws them with XOR.
#include "bench/qpainter_replay.h"

#include "render/segment_data.h"

namespace {

// The four factors are 16.16 fixed point and get divided, while the offsets are already whole
// units. The third column is left out, since QTransform fills in 0, 0, 1.
QTransform toQt(const Matrix& m) {
  return QTransform(m.m11 / 65536.0, m.m12 / 65536.0, m.m21 / 65536.0, m.m22 / 65536.0, m.m31, m.m32);
}

}  // namespace

QPainterReplay::QPainterReplay(const std::vector<BenchSegment>& segments) {
  for (const BenchSegment& segment : segments) {
    SegmentData parsed;
    appendOrders(parsed, segment.orders);
    // Ops keep the order of the parsed primitives, which matters because colours and transforms
    // act on whatever follows them.
    std::vector<Op>& ops = segments_[segment.id];
    ops.clear();  // a segment filled again starts afresh
    for (const Primitive& p : parsed.primitives) {
      Op op;
      switch (p.kind) {
        case PrimitiveKind::Colour:
          op.colour = static_cast<QRgb>(p.value[0]) | 0xFF000000u;
          break;
        case PrimitiveKind::Mix:
          // Skips the primitive without storing an op: begin() sets exclusive-or for the whole
          // picture.
          continue;
        case PrimitiveKind::Transform:
          op.kind = Op::Transform;
          op.add = p.add != 0;
          op.transform =
              toQt(Matrix{p.value[0], p.value[1], 0, p.value[2], p.value[3], 0, p.value[4], p.value[5], 1});
          break;
        case PrimitiveKind::Figure: {
          // A figure whose points all equal its first, such as (5, 5), (5, 5), is drawn as a
          // single point instead of a line.
          bool dot = true;
          for (uint32_t i = 0; i < p.count; ++i) {
            const Point& q = parsed.points[p.first + i];
            op.points << QPointF(q.x, q.y);
            dot = dot && q == parsed.points[p.first];
          }
          op.kind = dot ? Op::Dot : Op::Polyline;
          break;
        }
        case PrimitiveKind::Arc: {
          const Point& c = parsed.points[p.first];
          op.kind = Op::Ellipse;
          // The values go in as 0, 3, 2, 1, so a circle point (r, 0) lands at the centre plus r
          // times (value 0, value 3), and (0, r) at the centre plus r times (value 2, value 1).
          // These four are used undivided; only the radius is fixed point.
          op.transform = QTransform(p.value[0], p.value[3], p.value[2], p.value[1], c.x, c.y);
          op.radius = p.value[4] / 65536.0;
          break;
        }
      }
      ops.push_back(op);
    }
  }
}

// The image must stay alive until end(). The mode and hint are set after painter_.begin(), which
// resets the painter's state.
void QPainterReplay::begin(QImage& image) {
  painter_.begin(&image);
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // World y runs up, image rows run down.
  toDevice_ = toQt(benchView()) * QTransform(1, 0, 0, -1, 0, image.height());
  // Width 0 makes a cosmetic pen, one pixel wide under any transform; otherwise scaled shapes
  // would get thicker lines.
  pen_ = QPen(QColor(0xFFFFFF), 0);
}

void QPainterReplay::end() { painter_.end(); }

// Call between begin() and end(). Colour and transform start afresh from the call, so nothing
// carries over from the segment drawn before. An id that was never loaded draws nothing.
void QPainterReplay::draw(const DrawCall& call) {
  QTransform current = toQt(call.model);
  // Qt applies the left factor first: model, then view and flip. With an image 902 rows high, the
  // world's origin lands at (450, 452).
  painter_.setTransform(current * toDevice_);
  pen_.setColor(QColor::fromRgb(call.colour));
  painter_.setPen(pen_);
  painter_.setBrush(Qt::NoBrush);
  for (const Op& op : segments_[call.segment]) {
    switch (op.kind) {
      case Op::Colour:
        pen_.setColor(QColor::fromRgb(op.colour));
        painter_.setPen(pen_);
        break;
      case Op::Transform:
        // An added transform acts after the current one, so its offset isn't scaled by the model:
        // two added steps of 50 move a letter by 100 even at scale 0.5. One that isn't added
        // replaces the model placement too.
        current = op.add ? current * op.transform : op.transform;
        painter_.setTransform(current * toDevice_);
        break;
      case Op::Polyline:
        painter_.drawPolyline(op.points);
        break;
      case Op::Dot:
        painter_.drawPoint(op.points.front());
        break;
      case Op::Ellipse:
        // The ellipse's own matrix comes first and applies to this figure alone, so the current
        // transform is put back afterwards for the ops that follow.
        painter_.setTransform(op.transform * current * toDevice_);
        painter_.drawEllipse(QPointF(0, 0), op.radius, op.radius);
        painter_.setTransform(current * toDevice_);
        break;
    }
  }
}

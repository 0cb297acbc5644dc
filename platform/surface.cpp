// The drawing surface: segments by id, transforms, replay through the rasteriser, buffers.
#include "platform/surface.h"

#include <algorithm>

#include "platform/device_map.h"
#include "platform/raster.h"
#include "platform/segment_data.h"

// Drawing is recorded first and rasterised later: between openSegment and closeSegment the drawing
// calls append to the open segment, and drawSegment replays a stored one into the back buffer.
// With no segment open, setColor and setModelTransform set the state a replay starts from, while
// the other recording calls do nothing. present copies the back buffer to the front one, which is
// read under frontLock_, so drawing can go on meanwhile. A refused call leaves its code in
// lastError_.
struct Surface::Impl {
  // Segment ids are small, so the id indexes straight into the table.
  std::vector<std::unique_ptr<SegmentData>> segments;
  // Zero exactly when `open` is null; the table keeps ownership of what `open` points to.
  int openId = 0;
  SegmentData* open = nullptr;
  FigureMarks marks;

  // Null for an id out of range and also for a gap, since opening id 5 in an empty table makes six
  // slots and fills one.
  SegmentData* find(int id) const {
    if (id <= 0 || static_cast<size_t>(id) >= segments.size()) return nullptr;
    return segments[static_cast<size_t>(id)].get();
  }
};

Surface::Surface(int width, int height) : impl_(std::make_unique<Impl>()) { resize(width, height); }
Surface::~Surface() = default;

// A negative side counts as zero. The marks must match the back buffer's size because the
// rasteriser indexes them by pixel; both buffers end up black.
void Surface::resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  back_.assign(static_cast<size_t>(width_) * height_, 0);
  impl_->marks.resize(back_.size());
  std::lock_guard guard(frontLock_);
  front_ = back_;
  frontWidth_ = width_;
  frontHeight_ = height_;
}

bool Surface::openSegment(int id) {
  if (impl_->open) {
    lastError_ = surfaceErrorSegmentOpen;
    return false;
  }
  if (id <= 0 || id > maxSegmentId) {
    lastError_ = surfaceErrorInvalidSegmentId;
    return false;
  }
  auto& table = impl_->segments;
  if (static_cast<size_t>(id) >= table.size()) table.resize(static_cast<size_t>(id) + 1);
  auto& slot = table[static_cast<size_t>(id)];
  // Reopening an id discards what it held and records afresh.
  if (slot)
    slot->clear();
  else
    slot = std::make_unique<SegmentData>();
  impl_->open = slot.get();
  impl_->openId = id;
  return true;
}

bool Surface::closeSegment() {
  if (!impl_->open) {
    lastError_ = surfaceErrorNoSegmentOpen;
    return false;
  }
  impl_->open = nullptr;
  impl_->openId = 0;
  return true;
}

void Surface::deleteSegment(int id) {
  SegmentData* segment = impl_->find(id);
  if (!segment) return;
  // Deleting the open segment also closes it; otherwise later recording calls would write through
  // a dangling pointer.
  if (segment == impl_->open) {
    impl_->open = nullptr;
    impl_->openId = 0;
  }
  impl_->segments[static_cast<size_t>(id)].reset();
}

bool Surface::segmentExists(int id) const { return impl_->find(id) != nullptr; }

void Surface::putData(std::span<const uint8_t> orders) {
  if (impl_->open) appendOrders(*impl_->open, orders);
}

void Surface::move(Point p) {
  if (impl_->open) impl_->open->moveTo(p);
}

void Surface::line(Point p) {
  if (impl_->open) impl_->open->lineTo(p);
}

void Surface::polyLine(std::span<const Point> points) {
  if (impl_->open) impl_->open->lineTo(points);
}

void Surface::setMix(int mix) {
  if (impl_->open) impl_->open->setMix(mix);
}

// Nothing is ever filled behind a line, so the background mix changes nothing.
void Surface::setBackMix(int) {}

void Surface::setColor(uint32_t rgb) {
  if (impl_->open)
    impl_->open->setColour(rgb);
  else
    colour_ = rgb & 0xFFFFFF;
}

// While a segment is open the transform becomes part of the recording and model_ stays as it was.
bool Surface::setModelTransform(const Matrix& m, TransformMode mode) {
  if (impl_->open)
    impl_->open->setTransform(m, mode == TransformMode::Add);
  else
    model_ = mode == TransformMode::Add ? combine(model_, m) : m;
  return true;
}

bool Surface::drawSegment(int id) {
  if (impl_->open) {
    lastError_ = surfaceErrorSegmentOpen;
    return false;
  }
  const SegmentData* segment = impl_->find(id);
  // A missing segment or an empty buffer draws nothing and still counts as success.
  if (!segment || back_.empty()) return true;

  const PixelTarget target{back_.data(), width_, height_, &impl_->marks};
  // The replay changes only these local copies, so a colour, mix or transform inside one segment
  // does not carry over to the next.
  DeviceMap current = DeviceMap::fromMatrix(model_);
  DeviceMap toDevice = current.then(view_);
  Pen pen{colour_, PixelMix::Xor};
  bool visible = true;
  const Point* points = segment->points.data();
  for (const Primitive& p : segment->primitives) {
    switch (p.kind) {
      case PrimitiveKind::Colour:
        pen.colour = static_cast<uint32_t>(p.value[0]);
        break;
      case PrimitiveKind::Mix:
        // Leave-alone suppresses figures and arcs until the next mix order; colours and transforms
        // in between still take effect.
        visible = p.value[0] != mixLeaveAlone;
        pen.mix = p.value[0] == mixOverpaint ? PixelMix::Overpaint : PixelMix::Xor;
        break;
      case PrimitiveKind::Transform: {
        Matrix m{p.value[0], p.value[1], 0, p.value[2], p.value[3], 0, p.value[4], p.value[5], 1};
        // An added transform applies after the current one, a plain one replaces it, model_
        // included. The view always comes last, so toDevice is rebuilt each time.
        current = p.add ? current.then(m) : DeviceMap::fromMatrix(m);
        toDevice = current.then(view_);
        break;
      }
      case PrimitiveKind::Figure:
        if (visible) rasterFigure(target, toDevice, points + p.first, p.count, pen);
        break;
      case PrimitiveKind::Arc:
        if (visible) rasterFullArc(target, toDevice, points[p.first], p.value, p.value[4], pen);
        break;
    }
  }
  return true;
}

void Surface::fillBlack() { std::fill(back_.begin(), back_.end(), 0u); }

Point Surface::deviceToWorld(Point device) const {
  // Solve device = world·A / 2^16 + t for world, in exact integers.
  const Wide a11 = view_.m11, a12 = view_.m12, a21 = view_.m21, a22 = view_.m22;
  const Wide det = a11 * a22 - a21 * a12;
  if (det == 0) {
    lastError_ = surfaceErrorSingularView;
    return {0, 0};
  }
  const Wide ex = (Wide{device.x} - view_.m31) * 0x10000;
  const Wide ey = (Wide{device.y} - view_.m32) * 0x10000;
  // A nearly singular view can give results beyond 32 bits, which are held at the limits instead
  // of wrapping.
  auto narrow = [](Wide v) { return static_cast<int32_t>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX)); };
  return {narrow((ex * a22 - ey * a21) / det), narrow((ey * a11 - ex * a12) / det)};
}

uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // y counts up but memory rows run down: at height 480, y = 0 is row 479.
  return back_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}

void Surface::present() {
  std::lock_guard guard(frontLock_);
  front_.assign(back_.begin(), back_.end());  // same size after the first time: no allocation
  frontWidth_ = width_;
  frontHeight_ = height_;
}

// `show` runs with the lock held, so a present or resize on another thread waits for it; the
// pointer is good only during the call.
void Surface::withFrontBuffer(const std::function<void(const uint32_t*, int, int)>& show) const {
  std::lock_guard guard(frontLock_);
  show(front_.data(), frontWidth_, frontHeight_);
}

Surface& gameSurface() {
  static Surface surface;
  return surface;
}

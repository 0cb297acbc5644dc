// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tibbon developers
// The drawing surface: segments by id, transforms, replay through the rasteriser, buffers.
#include "render/surface.h"

#include <algorithm>
#include <cstring>

#include "render/device_map.h"
#include "render/raster.h"
#include "render/segment_data.h"

struct Surface::Impl {
  // Segment ids are small, so the id indexes straight into the table.
  std::vector<std::unique_ptr<SegmentData>> segments;
  int openId = 0;
  SegmentData* open = nullptr;
  FigureMarks marks;
  ChangedChunks changed;
  // Per chunk: the front buffer shows a colour there. With the changed chunks these are all the
  // places a fill has to clear: a full repaint costs what the picture holds, not the frame.
  std::vector<uint8_t> coloured;

  SegmentData* find(int id) const {
    if (id <= 0 || static_cast<size_t>(id) >= segments.size()) return nullptr;
    return segments[static_cast<size_t>(id)].get();
  }
};

namespace {

using Four = uint32_t __attribute__((vector_size(16)));

enum class ChunkCopy : uint8_t { Unchanged, NowBlack, NowColoured };

// Copies one chunk where it changed anything, and tells what it holds now. Much of what a frame
// draws it draws over again (an object erased and drawn back in place): such chunks cost a read,
// not a write, and add nothing to the window's region.
ChunkCopy copyChunk(const uint32_t* from, uint32_t* to) {
  static_assert(changeChunk == 16);
  Four a, b, c, d, e, f, g, h;
  std::memcpy(&a, from, 16);
  std::memcpy(&b, from + 4, 16);
  std::memcpy(&c, from + 8, 16);
  std::memcpy(&d, from + 12, 16);
  std::memcpy(&e, to, 16);
  std::memcpy(&f, to + 4, 16);
  std::memcpy(&g, to + 8, 16);
  std::memcpy(&h, to + 12, 16);
  const Four colour = a | b | c | d;
  const Four differ = (a ^ e) | (b ^ f) | (c ^ g) | (d ^ h);
  if (!(differ[0] | differ[1] | differ[2] | differ[3])) return ChunkCopy::Unchanged;
  std::memcpy(to, &a, 16);
  std::memcpy(to + 4, &b, 16);
  std::memcpy(to + 8, &c, 16);
  std::memcpy(to + 12, &d, 16);
  return (colour[0] | colour[1] | colour[2] | colour[3]) ? ChunkCopy::NowColoured : ChunkCopy::NowBlack;
}

// The same for the short chunk at the end of a buffer whose size is no multiple of 16.
ChunkCopy copyShortChunk(const uint32_t* from, uint32_t* to, size_t count) {
  bool differ = false;
  bool colour = false;
  for (size_t i = 0; i < count; ++i) {
    differ = differ || to[i] != from[i];
    colour = colour || from[i] != 0;
  }
  if (!differ) return ChunkCopy::Unchanged;
  std::copy_n(from, count, to);
  return colour ? ChunkCopy::NowColoured : ChunkCopy::NowBlack;
}

}  // namespace

Surface::Surface(int width, int height) : impl_(std::make_unique<Impl>()) { resize(width, height); }
Surface::~Surface() = default;

void Surface::resize(int width, int height) {
  // The window reads the size with the front buffer.
  std::lock_guard guard(frontLock_);
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const size_t pixels = static_cast<size_t>(width_) * height_;
  // Mapped anew rather than resized, so that a smaller size gives its memory back.
  back_ = PixelBuffer(pixels);
  drawnSincePresent_ = false;
  impl_->marks.resize(pixels);
  impl_->changed.resize(pixels);
  impl_->coloured.assign((pixels + changeChunk - 1) / changeChunk, 0);
  front_ = PixelBuffer(pixels);
  tilesWide_ = (width_ + regionTile - 1) / regionTile;
  tilesHigh_ = (height_ + regionTile - 1) / regionTile;
  rowReciprocal_ = width_ ? ((uint64_t{1} << 40) + width_ - 1) / width_ : 0;
  // The window has all of the new size to show.
  pendingTiles_ = std::vector<uint8_t>(static_cast<size_t>(tilesWide_) * tilesHigh_, 1);
  tilesPending_ = !pendingTiles_.empty();
}

void Surface::setDeviceScale(int devicePixels, int windowPixels) {
  if (devicePixels <= 0 || windowPixels <= 0) return;
  deviceNum_ = devicePixels;
  deviceDen_ = windowPixels;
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
  if (!segment || back_.empty()) return true;

  drawnSincePresent_ = true;
  const PixelTarget target{back_.data(), width_, height_, &impl_->marks, &impl_->changed, stroke_};
  auto throughView = [this](const DeviceMap& model) {
    return model.then(view_).scaled(deviceNum_, deviceDen_);
  };
  DeviceMap current = DeviceMap::fromMatrix(model_);
  DeviceMap toDevice = throughView(current);
  Pen pen{colour_, PixelMix::Xor};
  bool visible = true;
  const Point* points = segment->points.data();
  for (const Primitive& p : segment->primitives) {
    switch (p.kind) {
      case PrimitiveKind::Colour:
        pen.colour = static_cast<uint32_t>(p.value[0]);
        break;
      case PrimitiveKind::Mix:
        visible = p.value[0] != mixLeaveAlone;
        pen.mix = p.value[0] == mixOverpaint ? PixelMix::Overpaint : PixelMix::Xor;
        break;
      case PrimitiveKind::Transform: {
        Matrix m{p.value[0], p.value[1], 0, p.value[2], p.value[3], 0, p.value[4], p.value[5], 1};
        current = p.add ? current.then(m) : DeviceMap::fromMatrix(m);
        toDevice = throughView(current);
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

void Surface::fillBlack() {
  // What is not black is what the front buffer shows in colour and what was drawn since.
  ChangedChunks& changed = impl_->changed;
  const size_t pixels = back_.size();
  auto clearChunk = [&](size_t chunk) {
    const size_t first = chunk << changeChunkShift;
    std::fill_n(back_.data() + first, std::min(changeChunk, pixels - first), 0u);
  };
  for (size_t i = 0; i < changed.chunks.count; ++i) clearChunk(changed.chunks.list[i]);
  const std::vector<uint8_t>& coloured = impl_->coloured;
  for (size_t chunk = 0; chunk < coloured.size(); ++chunk) {
    if (!coloured[chunk]) continue;
    clearChunk(chunk);
    changed.mark(chunk << changeChunkShift);
  }
  drawnSincePresent_ = true;
}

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
  auto narrow = [](Wide v) { return static_cast<int32_t>(std::clamp<Wide>(v, INT32_MIN, INT32_MAX)); };
  return {narrow((ex * a22 - ey * a21) / det), narrow((ey * a11 - ex * a12) / det)};
}

uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return back_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}

void Surface::present() {
  if (!drawnSincePresent_) return;
  drawnSincePresent_ = false;
  ListedBits& changed = impl_->changed.chunks;
  std::vector<uint8_t>& coloured = impl_->coloured;
  std::lock_guard guard(frontLock_);
  const size_t pixels = back_.size();
  const size_t width = static_cast<size_t>(width_);
  // The chunks come in the order they were drawn, scattered over the frame: asking for the ones
  // a few places ahead lets their cache lines arrive while this one is copied.
  constexpr size_t ahead = 8;
  for (size_t i = 0; i < changed.count; ++i) {
    if (i + ahead < changed.count) {
      const size_t next = size_t{changed.list[i + ahead]} << changeChunkShift;
      __builtin_prefetch(back_.data() + next);
      __builtin_prefetch(front_.data() + next, 1);
    }
    const size_t chunk = changed.list[i];
    changed.remove(chunk);
    const size_t first = chunk << changeChunkShift;
    const size_t count = std::min(changeChunk, pixels - first);
    const ChunkCopy copied = count == changeChunk
                                 ? copyChunk(back_.data() + first, front_.data() + first)
                                 : copyShortChunk(back_.data() + first, front_.data() + first, count);
    if (copied == ChunkCopy::Unchanged) continue;
    coloured[chunk] = copied == ChunkCopy::NowColoured;
    // Exact for every pixel index times the width below 2^40, far beyond any screen.
    size_t row = static_cast<size_t>((first * rowReciprocal_) >> 40);
    size_t x0 = first - row * width;
    size_t remaining = count;
    // A chunk reaches one row, or the end of one and the start of the next.
    while (remaining > 0) {
      const size_t n = std::min(remaining, width - x0);
      uint8_t* tiles = pendingTiles_.data() + (row / regionTile) * static_cast<size_t>(tilesWide_);
      tiles[x0 / regionTile] = 1;
      tiles[(x0 + n - 1) / regionTile] = 1;
      remaining -= n;
      ++row;
      x0 = 0;
    }
    tilesPending_ = true;
  }
  changed.count = 0;
}

std::vector<PixelRect> Surface::takeChangedRegion() {
  std::lock_guard guard(frontLock_);
  std::vector<PixelRect> region;
  if (!tilesPending_) return region;
  tilesPending_ = false;
  for (int ty = 0; ty < tilesHigh_; ++ty) {
    uint8_t* tiles = pendingTiles_.data() + static_cast<size_t>(ty) * tilesWide_;
    const int y = ty * regionTile;
    const int height = std::min(regionTile, height_ - y);
    for (int tx = 0; tx < tilesWide_;) {
      if (!tiles[tx]) {
        ++tx;
        continue;
      }
      int end = tx + 1;
      while (end < tilesWide_ && tiles[end]) ++end;
      std::fill(tiles + tx, tiles + end, uint8_t{0});
      const int x = tx * regionTile;
      region.push_back({x, y, std::min(end * regionTile, width_) - x, height});
      tx = end;
    }
  }
  return region;
}

bool Surface::hasChangedRegion() const {
  std::lock_guard guard(frontLock_);
  return tilesPending_;
}

void Surface::withFrontBuffer(const std::function<void(const uint32_t*, int, int)>& show) const {
  std::lock_guard guard(frontLock_);
  show(front_.data(), width_, height_);
}

// Placeholder surface: keeps buffers and transforms; drawing comes with the rasteriser.
#include "platform/surface.h"

#include <algorithm>

struct Surface::Impl {};

Surface::Surface(int width, int height) : impl_(std::make_unique<Impl>()) { resize(width, height); }
Surface::~Surface() = default;

void Surface::resize(int width, int height) {
  width_ = width;
  height_ = height;
  back_.assign(static_cast<size_t>(width) * height, 0);
  std::lock_guard guard(frontLock_);
  front_ = back_;
}

bool Surface::openSegment(int) { return true; }
bool Surface::closeSegment() { return true; }
void Surface::deleteSegment(int) {}
bool Surface::segmentExists(int) const { return false; }
void Surface::putData(std::span<const uint8_t>) {}
void Surface::move(Point) {}
void Surface::line(Point) {}
void Surface::polyLine(std::span<const Point>) {}
void Surface::setMix(int) {}
void Surface::setBackMix(int) {}
void Surface::setColor(uint32_t rgb) { colour_ = rgb; }
bool Surface::setModelTransform(const Matrix& m, TransformMode) {
  model_ = m;
  return true;
}
bool Surface::drawSegment(int) { return true; }
void Surface::fillBlack() { std::fill(back_.begin(), back_.end(), 0u); }
Point Surface::deviceToWorld(Point device) const { return device; }
uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return back_[static_cast<size_t>(height_ - 1 - y) * width_ + x];
}
void Surface::present() {
  std::lock_guard guard(frontLock_);
  front_ = back_;
}
void Surface::withFrontBuffer(const std::function<void(const uint32_t*, int, int)>& show) const {
  std::lock_guard guard(frontLock_);
  show(front_.data(), width_, height_);
}

Surface& gameSurface() {
  static Surface surface;
  return surface;
}
